#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Carvelle needs.
# Idempotent: does nothing (and prints nothing) when everything is present.
# With the argument "fuzz" it also installs what `make fuzz` needs: clang and
# its runtime libraries (libFuzzer, the sanitizers).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  librtmidi-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fontconfig
  # The start-up benchmark's X display and window manager.
  xvfb openbox
  # The launch tests: a headless Wayland compositor with its screenshot
  # client and Qt's Wayland plugin, xwd for pictures on X, and ImageMagick
  # to read the pictures.
  weston qt6-wayland x11-apps imagemagick
)
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
