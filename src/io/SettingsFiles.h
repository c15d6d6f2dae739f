#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

#include "format/Status.h"
#include "io/EditorView.h"

namespace carvelle {
class SavedContent;
}

// The three small settings files of the application folder share one shape:
// text, one value per line, lines numbered from 0. This header holds the
// line reader and writer they share and the codecs of each file. Values
// travel through plain structs here; the modules that own the globals
// (SettingsStore, EditorPreferences) copy them in and out.
namespace carvelle {

// What a successful read found.
enum class SettingsRead {
  kMissing,  // no file: nothing read, nothing may change
  kTooLong,  // more lines than the reader holds: only the first ones kept
  kRead,     // every line read
};

// Reads the text lines of `path` (UTF-8; "\n" or "\r\n" line ends) into
// *lines, at most `capacity` of them, and stores in *found what it found.
// An empty file gives one empty line. *lines is written only for kRead and
// kTooLong. Fails, with nothing written, when the file exists but cannot
// be read. A read file is noted in *saved when given.
Status ReadSettingsLines(const QString& path, int capacity, QStringList* lines,
                         SettingsRead* found, SavedContent* saved = nullptr);

// Writes each line followed by "\n", through the atomic writer: a failed
// write leaves the old file as it was. Line breaks inside a line are turned
// into blanks, so a value can never shift the numbered lines after it.
// With `saved`, a file that already holds these lines is not written again.
Status WriteSettingsLines(const QString& path, const QStringList& lines,
                          SavedContent* saved = nullptr);

// The number that `text` begins with: optional blanks, an optional sign,
// digits; a fraction is dropped toward zero; empty or non-numeric text
// gives 0. Values beyond the 64-bit range saturate.
int64_t TextToNumber(const QString& text);

// Line `index` of `lines`, or empty text when the file did not reach it.
QString LineAt(const QStringList& lines, int index);

// The values a numbered line may hold, and what it reads as otherwise. Each
// number is limited to what its use allows when it is read, so nothing
// downstream can overflow on a hand-edited or damaged file.
struct SettingsRange {
  int64_t min;
  int64_t max;
  int64_t fallback;  // what a value outside min..max reads as
};
// A port index: -1 means no port; no system lists more ports than this.
inline constexpr SettingsRange kPortIndexRange{-1, 65535, 0};
// A MIDI channel goes into a status byte: 0..15 only.
inline constexpr SettingsRange kChannelRange{0, 15, 0};
// The keyboards' note velocity is a data byte. 100 is also its start value.
inline constexpr int64_t kDefaultVelocity = 100;
inline constexpr SettingsRange kVelocityRange{0, 127, kDefaultVelocity};
// The wheel step: 1 (scrolling down raises), -1 (the reverse), 0 (inert).
// 1 is also its start value.
inline constexpr SettingsRange kWheelStepRange{-1, 1, 1};
// The other editor options are stored and written back; int is their type.
inline constexpr SettingsRange kOptionRange{INT32_MIN, INT32_MAX, 0};
// A window coordinate or side; Qt allows no widget larger than this.
inline constexpr SettingsRange kWindowRange{-16777215, 16777215, 0};
// The main window's editor view (an EditorView number; 0 none kept) and the
// voice view's page 0..8.
inline constexpr SettingsRange kEditorViewRange{kFirstEditorViewNumber, kLastEditorViewNumber,
                                                EditorViewNumber(EditorView::kNone)};
inline constexpr SettingsRange kEditorPageRange{0, 8, 0};
// The main window's state: 0 normal, 1 maximised, 2 full screen.
inline constexpr SettingsRange kWindowStateRange{0, 2, 0};

// The number of `text` (as TextToNumber) when it lies in range.min..max,
// else range.fallback.
int64_t NumberInRange(const QString& text, const SettingsRange& range);

// zezid.ini: 50 lines. Lines 0, 1 and 48 are carried through untouched.
inline constexpr int kIniLineCount = 50;
inline constexpr int kIniCapacity = 101;
struct IniValues {
  int64_t midi_in_number = 0;   // line 2
  int64_t midi_out_number = 0;  // line 3
  int64_t midi_kbd_number = 0;  // line 4
  int64_t midi_ch = 0;          // line 29
  int64_t midi_volume = 0;      // line 32
  QString default_path;         // line 49, whole
};
// Takes the values of a fully read file (kRead); `lines` as read.
IniValues IniValuesFromLines(const QStringList& lines);
// The 50 lines of the file; `kept` supplies lines 0, 1 and 48.
QStringList IniLines(const std::array<QString, kIniCapacity>& kept, const IniValues& values);

// kvoulmpx.ini: 10 lines.
inline constexpr int kMidiPortLineCount = 10;
inline constexpr int kMidiPortCapacity = 41;
struct MidiPortValues {
  int64_t midi_in_number = 0;   // line 0
  int64_t midi_out_number = 0;  // line 1
  int64_t midi_kbd_number = 0;  // line 2
  QString midi_in_string;       // line 3
  QString midi_kbd_string;      // line 4 (names come input, keyboard, output)
  QString midi_out_string;      // line 5
  bool clock_on = false;        // line 6
  bool real_tm_cnt = false;     // line 7
  bool vsysex_on = false;       // line 8
  bool xp_on = false;           // line 9
};
// Applies a fully read file to *values. The flags keep their historical,
// uneven rules: line 6 can only switch clock_on on, line 7 is on unless it
// reads "off", lines 8 and 9 are on only when they read "on" (any case).
void ApplyMidiPortLines(const QStringList& lines, MidiPortValues* values);
QStringList MidiPortLines(const MidiPortValues& values);

// carvpf.ini: 34 lines.
inline constexpr int kPrefLineCount = 34;
inline constexpr int kPrefCapacity = 101;
inline constexpr int kPrefColorLines = 6;
inline constexpr int kPrefControlCount = 21;
struct PreferenceValues {
  std::array<QString, kPrefColorLines> colors;                       // lines 0..5, unchanged text
  std::array<int64_t, kPrefControlCount> control = {};               // lines 6..26
  int64_t win_state = 0;                                             // line 27
  int64_t view = 0, page = 0;                                        // lines 28, 29
  int64_t win_left = 0, win_top = 0, win_width = 0, win_height = 0;  // lines 30..33
};
PreferenceValues PreferenceValuesFromLines(const QStringList& lines);
QStringList PreferenceLines(const PreferenceValues& values);

}  // namespace carvelle
