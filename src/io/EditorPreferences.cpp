#include "io/EditorPreferences.h"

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

QRect OnScreenPlace(const QRect& window, const QMargins& frame, const QList<QRect>& screens,
                    const QRect& fallback) {
  const QRect outer = window.marginsAdded(frame);
  for (const QRect& screen : screens) {
    if (screen.contains(outer)) return window;
  }
  const QRect room = fallback.marginsRemoved(frame);
  QRect inner(window.topLeft(), window.size().boundedTo(room.size()));
  if (inner.right() > room.right()) inner.moveRight(room.right());
  if (inner.bottom() > room.bottom()) inner.moveBottom(room.bottom());
  if (inner.left() < room.left()) inner.moveLeft(room.left());
  if (inner.top() < room.top()) inner.moveTop(room.top());
  return inner;
}

}  // namespace EditorPreferences
