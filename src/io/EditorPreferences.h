#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

#include "format/Status.h"
#include "io/SavedContent.h"

// The editor's preferences: option values the controls read at every use,
// colour entries carried through unchanged, and the main window's bounds,
// view and page at the last quit. Kept in carvpf.ini; read once at
// start-up, written at quit.
namespace EditorPreferences {

// How the main window was shown at the last quit. DO NOT CHANGE the values:
// carvpf.ini holds them.
enum class WindowState : int64_t { kNormal = 0, kMaximized = 1, kFullScreen = 2 };

struct Preferences {
  // Editor options. Entry 0: the value step of one mouse-wheel notch
  // (1: scrolling down raises values, -1: the reverse, 0: the wheel does
  // nothing). Entry 1: knob dragging (0 circular, 1 vertical, 2 vertical and
  // horizontal). Entries 2..20 are stored and written back.
  std::array<int64_t, 21> preference_values = {};

  // Entries 0..5 hold the six colour lines of the file as text.
  std::array<QString, 21> colour;

  // The main window's left, top, width and height when neither maximised
  // nor full screen (what leaving either returns to), and its state.
  int64_t window_left = 0;
  int64_t window_top = 0;
  int64_t window_width = 0;
  int64_t window_height = 0;
  WindowState window_state = WindowState::kNormal;
  // The editor view shown in the main window (an EditorView number; 0 when
  // none was kept) and the voice view's page 0..8.
  int64_t shown_view = 0;
  int64_t shown_page = 0;

  // carvpf.ini was there when it was read: the program has run here before.
  bool file_found = false;

  // What carvpf.ini holds on the disk; ReadWritePref keeps it.
  carvelle::SavedContent saved;
};

// read == true reads carvpf.ini: a missing file (a first start) sets the
// wheel to raise values when turned up and knobs to vertical dragging and
// changes nothing else; a file
// that cannot be read changes nothing and fails with the reason. A file read
// sets file_found. read == false writes the 34 lines; on failure the old
// file stays.
carvelle::Status ReadWritePref(Preferences& prefs, bool read);

// Whether window_width and window_height hold a usable saved size (neither under
// 500); without one the window opens at its first-start place.
bool HasSavedSize(const Preferences& prefs);

// The main window's inner rectangle at the last quit: window_left,
// window_top, window_width, window_height.
QRect SavedPlace(const Preferences& prefs);

// The main window's inner rectangle (without its frame) at a first start:
// `wanted` where the free area `available` allows, never larger than the
// area less the frame, centred in it, with the frame (title bar and
// borders around the inner rectangle) inside the area.
QRect FirstWindowPlace(const QRect& available, const QSize& wanted, const QMargins& frame);

// Where the main window opens again, and how.
struct RestoredWindow {
  QRect normal;  // its inner rectangle when neither maximised nor full screen
  WindowState state = WindowState::kNormal;
  int screen = -1;  // the index of its screen in the list given; -1 without screens
};

// Where the main window saved as `saved` (its normal inner rectangle) in
// `state` opens again, given `screens`, the free areas of the screens with
// the main screen's first, and `frame`, a guess at the title bar and borders
// the window manager draws (the real ones are known only once it shows).
// Its screen is the one whose free area holds the centre of `saved`, else
// the one it overlaps most, else the main one.
// - A window whose centre lies on a screen keeps its place and size: a
//   frame thinner than the guess, a window snapped to a screen's edge or one
//   across two screens stays where it was. It moves only when its title bar
//   cannot be reached, its top lying above every free area across it: it
//   then comes down to the top of its screen's free area plus the guessed
//   title bar.
// - A window whose centre lies on no screen (its screen unplugged) comes
//   wholly, frame included, onto its screen, as near its old place as that
//   allows and shrunk where needed.
// The state is kept. Without screens `saved` stands.
RestoredWindow RestoredPlace(const QRect& saved, WindowState state, const QList<QRect>& screens,
                             const QMargins& frame);

}  // namespace EditorPreferences
