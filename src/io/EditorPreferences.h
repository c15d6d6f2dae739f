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

struct Preferences {
  // Editor options. Entry 0: the value step of one mouse-wheel notch
  // (1: scrolling down raises values, -1: the reverse, 0: the wheel does
  // nothing). Entry 1: knob dragging (0 circular, 1 vertical, 2 vertical and
  // horizontal). Entries 2..20 are stored and written back.
  std::array<int64_t, 21> preference_values = {};

  // Entries 0..5 hold the six colour lines of the file as text.
  std::array<QString, 21> colour;

  // The main window's left, top, width and height.
  int64_t window_left = 0;
  int64_t window_top = 0;
  int64_t window_width = 0;
  int64_t window_height = 0;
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

// `window` (an inner rectangle) unchanged when its frame lies wholly in one
// of the screens' free areas; otherwise moved, and shrunk where needed, so
// that its frame lies in `fallback` (the main screen's free area), as near
// its old place as that allows.
QRect OnScreenPlace(const QRect& window, const QMargins& frame, const QList<QRect>& screens,
                    const QRect& fallback);

}  // namespace EditorPreferences
