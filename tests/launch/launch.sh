#!/usr/bin/env bash
# Launches the real program on a desktop of its own, as a user starts it:
#
#   launch.sh wayland <program>   under a headless weston (Qt's Wayland plugin)
#   launch.sh x11 <program>       under Xvfb with the openbox window manager
#
# Twice over one home: first from an empty home, then from the files the
# first run left when it quit. Each run must reach its first frame and show
# the editor (a picture of the screen with more than a few colours in it:
# weston-screenshooter on weston, xwd on X) and then quit cleanly when asked
# (SIGTERM, which the program takes as File > Quit): exit status 0 and no
# sanitizer report. The display is one of its own (a free X display number,
# found by scanning; a weston socket in a runtime folder of its own), and so
# are the settings, data, cache and runtime folders. Every wait is bounded;
# whatever the script started is stopped when it ends, however it ends.
#
# A missing tool fails the test: scripts/install-deps.sh installs them all.
# The program's output of each run is printed when the test fails, and
# always with CARVELLE_LAUNCH_VERBOSE set. With CARVELLE_LAUNCH_SHOTS set to
# a folder, the first-frame pictures are kept there as PNG files.
set -u

system=${1:-}
program=${2:-}
case "$system" in
  wayland | x11) ;;
  *)
    echo "usage: $0 wayland|x11 <program>" >&2
    exit 2
    ;;
esac
if [ ! -x "$program" ]; then
  echo "FAIL: no program at '$program'" >&2
  exit 1
fi
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

# Seconds: the first frame (a sanitizer build on a busy machine is slow to
# start), the quit (the leak check at exit included), a display to serve.
readonly kFrameSeconds=120
readonly kQuitSeconds=60
readonly kDisplaySeconds=20
# A blank screen has one colour, an unpainted window two or three; the
# editor's panels have thousands.
readonly kLeastColours=200

if [ "$system" = wayland ]; then
  tools=(weston weston-screenshooter convert)
else
  tools=(Xvfb openbox xwd convert)
fi
for tool in "${tools[@]}"; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: '$tool' is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/carvelle-launch-$system.XXXXXX")
started=()  # the process ids this script started, the display's last
program_pid=""

stop() {  # stop <pid>: asks, then makes sure
  local pid=$1
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 1 30); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

clean_up() {
  if [ -n "$program_pid" ]; then
    kill -KILL "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
  fi
  local i
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do stop "${started[i]}"; done
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 1' INT TERM HUP

home=$work/home
runtime=$work/runtime
mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$runtime" "$work/shots"
chmod 700 "$runtime"

# Waits up to `seconds` for `condition` (a command) to hold; false if it
# never did or the process `pid` ended meanwhile.
wait_for() {
  local seconds=$1 pid=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  while [ $SECONDS -lt "$deadline" ]; do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# ---- The display ----

display_env=()  # what a client needs to reach the display

start_weston() {
  # The runtime folder is this script's own, so no other compositor's
  # socket is in it; the scan only makes sure.
  local n=0
  while [ -e "$runtime/carvelle-$n" ]; do n=$((n + 1)); done
  local socket=carvelle-$n
  # A black desktop without the panel, so that an empty screen has one
  # colour, never dimmed or locked while the test runs.
  printf '%s\n' '[core]' 'idle-time=0' '[shell]' 'background-color=0xff000000' \
    'panel-position=none' 'locking=false' >"$work/weston.ini"
  env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --use-pixman --debug --socket="$socket" \
    --width=1920 --height=1200 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
  local pid=$!
  started+=("$pid")
  if ! wait_for "$kDisplaySeconds" "$pid" test -S "$runtime/$socket"; then
    echo "FAIL: weston did not start; its log:" >&2
    cat "$work/weston.log" >&2
    return 1
  fi
  display_env=(XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland)
  echo "weston on socket $socket"
}

start_x() {
  # The first display number from 50 up with no server, nor one starting:
  # clear of a developer's own display and of other runs of this test.
  local n pid
  for n in $(seq 50 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1920x1200x24 -nolisten tcp -br >"$work/xvfb.log" 2>&1 &
    pid=$!
    if wait_for "$kDisplaySeconds" "$pid" xwd -display ":$n" -root -silent -out /dev/null 2>/dev/null; then
      started+=("$pid")
      break
    fi
    # Another server took the number first: the next one.
    stop "$pid"
    pid=""
  done
  if [ -z "$pid" ]; then
    echo "FAIL: Xvfb did not start on any display from :50 to :199; its last log:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  env DISPLAY=":$n" openbox --startup "touch $work/managing" >"$work/openbox.log" 2>&1 &
  pid=$!
  started+=("$pid")
  if ! wait_for "$kDisplaySeconds" "$pid" test -e "$work/managing"; then
    echo "FAIL: openbox did not start; its log:" >&2
    cat "$work/openbox.log" >&2
    return 1
  fi
  display_env=(DISPLAY=":$n" QT_QPA_PLATFORM=xcb)
  echo "Xvfb with openbox on display :$n"
}

# Writes a picture of the whole screen to $1 (PNG).
take_picture() {
  local out=$1
  if [ "$system" = wayland ]; then
    rm -f "$work/shots"/wayland-screenshot-*.png
    (cd "$work/shots" && env -u DISPLAY "${display_env[@]}" timeout 10 weston-screenshooter) \
      >/dev/null 2>&1 || return 1
    local shot
    shot=$(ls "$work/shots"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
    [ -n "$shot" ] && mv "$shot" "$out"
  else
    timeout 10 xwd -display "${display_env[0]#DISPLAY=}" -root -silent -out "$work/shots/screen.xwd" \
      2>/dev/null && convert "xwd:$work/shots/screen.xwd" "png:$out" 2>/dev/null
  fi
}

colours() { convert "$1" -format %k info: 2>/dev/null || echo 0; }

# True once the screen shows the editor; the picture is then $work/shots/frame.png.
editor_shown() {
  take_picture "$work/shots/frame.png" || return 1
  local count
  count=$(colours "$work/shots/frame.png")
  [ "${count:-0}" -ge "$kLeastColours" ]
}

# ---- One run ----

failed=0

fail() {  # fail <run> <why>
  echo "FAIL ($1): $2" >&2
  echo "---- the program's output ($1) ----" >&2
  cat "$work/$1.log" >&2
  echo "---- end of output ($1) ----" >&2
  failed=1
}

run_once() {  # run_once <name>
  local name=$1
  local log=$work/$name.log
  # The bus is kept out: nothing started for it outlives the test.
  env -u DISPLAY -u WAYLAND_DISPLAY -u SESSION_MANAGER "${display_env[@]}" \
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
    "$program" >"$log" 2>&1 &
  program_pid=$!
  if ! wait_for "$kFrameSeconds" "$program_pid" editor_shown; then
    if kill -0 "$program_pid" 2>/dev/null; then
      fail "$name" "no picture of the editor on the screen within $kFrameSeconds s"
    else
      wait "$program_pid"
      fail "$name" "the program ended (status $?) before it showed the editor"
    fi
    kill -KILL "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
    return 1
  fi
  echo "$name: the editor is on the screen ($(colours "$work/shots/frame.png") colours)"
  if [ -n "${CARVELLE_LAUNCH_SHOTS:-}" ]; then
    mkdir -p "$CARVELLE_LAUNCH_SHOTS"
    cp "$work/shots/frame.png" "$CARVELLE_LAUNCH_SHOTS/$system-$name.png"
  fi
  kill -TERM "$program_pid"
  local deadline=$((SECONDS + kQuitSeconds))
  while kill -0 "$program_pid" 2>/dev/null && [ $SECONDS -lt "$deadline" ]; do sleep 0.2; done
  if kill -0 "$program_pid" 2>/dev/null; then
    fail "$name" "still running $kQuitSeconds s after it was asked to quit"
    kill -KILL "$program_pid" 2>/dev/null
    wait "$program_pid" 2>/dev/null
    program_pid=""
    return 1
  fi
  wait "$program_pid"
  local status=$?
  program_pid=""
  if [ "$status" -ne 0 ]; then
    fail "$name" "quit with exit status $status"
    return 1
  fi
  if grep -q -E "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: [A-Za-z]*Sanitizer" "$log"; then
    fail "$name" "a sanitizer report"
    return 1
  fi
  echo "$name: quit with status 0"
  if [ -n "${CARVELLE_LAUNCH_VERBOSE:-}" ] && [ -s "$log" ]; then
    echo "---- the program's output ($name) ----"
    cat "$log"
  fi
}

if [ "$system" = wayland ]; then
  start_weston || exit 1
else
  start_x || exit 1
fi

run_once first-start || exit 1
# What the quit left is what the next start reads.
if [ -z "$(ls -A "$home/.config/Carvelle" 2>/dev/null)" ]; then
  fail first-start "the quit left no settings in $home/.config/Carvelle"
  exit 1
fi
run_once after-quit || exit 1
exit "$failed"
