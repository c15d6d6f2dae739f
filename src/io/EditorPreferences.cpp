#include "io/EditorPreferences.h"

#include <algorithm>

#include "io/FolderFiles.h"
#include "io/SavedContent.h"
#include "io/SettingsFiles.h"

namespace EditorPreferences {

namespace {

const char kFileName[] = "carvpf.ini";

// A saved size below this on either side counts as no saved size.
constexpr int64_t kUsableSide = 500;
// The option entries and the values a new preferences file starts with:
// the wheel turned up raises a value, a knob follows a vertical drag.
constexpr size_t kWheelEntry = 0;
constexpr size_t kKnobEntry = 1;
constexpr int64_t kWheelUpRaises = -1;
constexpr int64_t kKnobVertical = 1;
QString Path() { return FolderFiles::AppAppPath() + kFileName; }

}  // namespace

carvelle::Status ReadWritePref(Preferences& prefs, bool read) {
  using carvelle::PreferenceValues;
  static_assert(carvelle::kPrefControlCount ==
                std::tuple_size_v<decltype(Preferences::preference_values)>);
  if (read) {
    QStringList lines;
    carvelle::SettingsRead found;
    const carvelle::Status status =
        carvelle::ReadSettingsLines(Path(), carvelle::kPrefCapacity, &lines, &found, &prefs.saved);
    if (!status.ok()) return status;
    prefs.file_found = found != carvelle::SettingsRead::kMissing;
    if (found == carvelle::SettingsRead::kMissing) {
      // A first start: the choices a new file is written with.
      prefs.preference_values[kWheelEntry] = kWheelUpRaises;
      prefs.preference_values[kKnobEntry] = kKnobVertical;
      return carvelle::Status::Ok();
    }
    const PreferenceValues values = carvelle::PreferenceValuesFromLines(lines);
    for (int i = 0; i < carvelle::kPrefColorLines; ++i) prefs.colour[i] = values.colors[i];
    prefs.preference_values = values.control;
    prefs.window_left = values.win_left;
    prefs.window_top = values.win_top;
    prefs.window_width = values.win_width;
    prefs.window_height = values.win_height;
    prefs.window_state = static_cast<WindowState>(values.win_state);  // range-checked as read
    prefs.shown_view = values.view;
    prefs.shown_page = values.page;
    return carvelle::Status::Ok();
  }
  PreferenceValues values;
  for (int i = 0; i < carvelle::kPrefColorLines; ++i) values.colors[i] = prefs.colour[i];
  values.control = prefs.preference_values;
  values.win_left = prefs.window_left;
  values.win_top = prefs.window_top;
  values.win_width = prefs.window_width;
  values.win_height = prefs.window_height;
  values.win_state = static_cast<int64_t>(prefs.window_state);
  values.view = prefs.shown_view;
  values.page = prefs.shown_page;
  return carvelle::WriteSettingsLines(Path(), carvelle::PreferenceLines(values), &prefs.saved);
}

bool HasSavedSize(const Preferences& prefs) {
  return prefs.window_width >= kUsableSide && prefs.window_height >= kUsableSide;
}

QRect SavedPlace(const Preferences& prefs) {
  // Every value was limited to the widget range when it was read.
  return QRect(static_cast<int>(prefs.window_left), static_cast<int>(prefs.window_top),
               static_cast<int>(prefs.window_width), static_cast<int>(prefs.window_height));
}

QRect FirstWindowPlace(const QRect& available, const QSize& wanted, const QMargins& frame) {
  const QRect room = available.marginsRemoved(frame);
  QRect inner(QPoint(0, 0), wanted.boundedTo(room.size()));
  inner.moveCenter(room.center());
  return inner;
}

namespace {

// The index of the screen whose free area holds `window`'s centre, else of
// the one it overlaps most, else 0 (the main screen); -1 without screens.
int ScreenOf(const QRect& window, const QList<QRect>& screens) {
  const QPoint centre = window.center();
  for (int i = 0; i < screens.size(); ++i) {
    if (screens[i].contains(centre)) return i;
  }
  if (screens.isEmpty()) return -1;
  int best = 0;
  int64_t best_area = 0;
  for (int i = 0; i < screens.size(); ++i) {
    const QRect common = screens[i].intersected(window);
    const int64_t area = int64_t{common.width()} * common.height();
    if (area > best_area) {
      best = i;
      best_area = area;
    }
  }
  return best;
}

// Whether the title bar above `window` can be reached: its top edge lies in
// a free area that spans part of it. A frameless window at a screen's top
// edge counts as reachable; a framed one is never left there by a window
// manager.
bool TitleBarReachable(const QRect& window, const QList<QRect>& screens) {
  return std::any_of(screens.begin(), screens.end(), [&window](const QRect& screen) {
    return screen.top() <= window.top() && window.top() <= screen.bottom() &&
           screen.left() <= window.right() && window.left() <= screen.right();
  });
}

}  // namespace

RestoredWindow RestoredPlace(const QRect& saved, WindowState state, const QList<QRect>& screens,
                             const QMargins& frame) {
  RestoredWindow restored{saved, state, ScreenOf(saved, screens)};
  if (restored.screen < 0) return restored;
  const QRect& screen = screens[restored.screen];
  if (screen.contains(saved.center())) {
    if (!TitleBarReachable(saved, screens)) restored.normal.moveTop(screen.top() + frame.top());
    return restored;
  }
  const QRect room = screen.marginsRemoved(frame);
  QRect inner(saved.topLeft(), saved.size().boundedTo(room.size()));
  if (inner.right() > room.right()) inner.moveRight(room.right());
  if (inner.bottom() > room.bottom()) inner.moveBottom(room.bottom());
  if (inner.left() < room.left()) inner.moveLeft(room.left());
  if (inner.top() < room.top()) inner.moveTop(room.top());
  restored.normal = inner;
  return restored;
}

}  // namespace EditorPreferences
