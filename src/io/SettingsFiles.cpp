/*
 * Converts between plain text files and typed settings, where a value's meaning comes from its
 * line number alone. Loading goes through ReadSettingsLines and then IniValuesFromLines,
 * ApplyMidiPortLines or PreferenceValuesFromLines; saving builds the lines with the matching
 * function and hands them to WriteSettingsLines. Each such pair must agree on the order of lines.
 * Unusable numbers do not fail a load: they are replaced by the fallback of their range. A
 * SavedContent passed to both reading and writing lets an unchanged file go unwritten.
 */
#include "io/SettingsFiles.h"

#include <QFile>

#include <limits>

#include "io/SafeWrite.h"
#include "io/SavedContent.h"

namespace carvelle {

namespace {

// Line numbers of the files; changing them breaks every stored settings file.
constexpr int kIniInLine = 2, kIniOutLine = 3, kIniKbdLine = 4;
constexpr int kIniChannelLine = 29, kIniVolumeLine = 32, kIniPathLine = 49;
// IniValues has no fields for these lines, so IniLines copies them from the kept lines to carry
// them through a save.
constexpr int kIniKeptLines[] = {0, 1, 48};

constexpr int kPrefControlFirstLine = 6;
constexpr int kPrefBoundsFirstLine = 30;
// The main window's state, view and page sit in the three lines before the
// bounds, which earlier versions wrote empty and never read: their files
// read as a normal window showing the voice view on its first page, and
// they ignore these lines. DO NOT MOVE: files written since hold them here.
constexpr int kPrefWindowStateLine = 27;
constexpr int kPrefViewLine = 28;
constexpr int kPrefPageLine = 29;
static_assert(kPrefControlFirstLine == kPrefColorLines);
static_assert(kPrefControlFirstLine + kPrefControlCount + 3 == kPrefBoundsFirstLine);
static_assert(kPrefControlFirstLine + kPrefControlCount == kPrefWindowStateLine);
static_assert(kPrefWindowStateLine + 1 == kPrefViewLine);
static_assert(kPrefViewLine + 1 == kPrefPageLine && kPrefPageLine + 1 == kPrefBoundsFirstLine);
static_assert(kPrefBoundsFirstLine + 4 == kPrefLineCount);

QString OnOff(bool on) { return on ? QStringLiteral("on") : QStringLiteral("off"); }

// The whole line must match apart from case; spaces around the word are not trimmed, so "on " does
// not read as "on".
bool Reads(const QString& line, const char* word) {
  return line.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

// A missing file is a success with kMissing, and a file with too many lines is a success with
// kTooLong and its first `capacity` lines, so callers must look at `found` as well as the status.
// When reading fails, `lines` is left as it was.
Status ReadSettingsLines(const QString& path, int capacity, QStringList* lines,
                         SettingsRead* found, SavedContent* saved) {
  *found = SettingsRead::kMissing;
  if (!QFile::exists(path)) return Status::Ok();
  QByteArray bytes;
  if (Status read = carvelle::SafeWrite::ReadFile(path, &bytes); !read.ok()) return read;
  // The raw bytes are noted before decoding, so a later save is compared with what the disk really
  // holds: a file with "\r\n" line ends differs from the text written here and is written again.
  if (saved) saved->Note(path, bytes);
  // An empty file gives one empty line, the same as a file holding a single line end.
  QStringList read = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
  // A final line end closes the last line; it does not open another one.
  if (read.size() > 1 && read.last().isEmpty()) read.removeLast();
  for (QString& line : read) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
  }
  if (read.size() > capacity) {
    *lines = read.mid(0, capacity);
    *found = SettingsRead::kTooLong;
    return Status::Ok();
  }
  *lines = read;
  *found = SettingsRead::kRead;
  return Status::Ok();
}

// Every line gets a line end, the last one too, so that the reader can drop exactly one empty
// piece: "a" and an empty line become "a\n\n" and read back as the same two lines.
Status WriteSettingsLines(const QString& path, const QStringList& lines, SavedContent* saved) {
  QString text;
  for (QString line : lines) {
    // A line break inside a value would push all later values to wrong line numbers. The pair
    // "\r\n" goes first so that it becomes one space, not two.
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text += line;
    text += QLatin1Char('\n');
  }
  if (saved) return carvelle::SafeWrite::WriteChanged(path, text.toUtf8(), saved);
  return carvelle::SafeWrite::WriteText(path, text);
}

// Reads leading blanks, one sign and then digits up to the first other character: " -12abc" gives
// -12, and text without a leading number gives 0. Numbers too large for 64 bits stop at the
// nearest limit.
int64_t TextToNumber(const QString& text) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t'))) ++i;
  bool negative = false;
  if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) {
    negative = text[i] == QLatin1Char('-');
    ++i;
  }
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t value = 0;
  bool saturated = false;
  for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
    const int digit = text[i].unicode() - '0';
    // Tests before multiplying, so the sum cannot overflow. At 922337203685477580 a digit 7 still
    // fits and gives the maximum, while 8 saturates. The flag then keeps further digits from being
    // added to the value.
    if (value > (kMax - digit) / 10) {
      saturated = true;
    } else if (!saturated) {
      value = value * 10 + digit;
    }
  }
  if (saturated) return negative ? std::numeric_limits<int64_t>::min() : kMax;
  return negative ? -value : value;
}

QString LineAt(const QStringList& lines, int index) {
  return index >= 0 && index < lines.size() ? lines[index] : QString();
}

// An empty or missing line counts as 0, so it gives the fallback only when 0 lies outside the
// range.
int64_t NumberInRange(const QString& text, const SettingsRange& range) {
  const int64_t value = TextToNumber(text);
  return value >= range.min && value <= range.max ? value : range.fallback;
}

IniValues IniValuesFromLines(const QStringList& lines) {
  IniValues values;
  values.midi_in_number = NumberInRange(LineAt(lines, kIniInLine), kPortIndexRange);
  values.midi_out_number = NumberInRange(LineAt(lines, kIniOutLine), kPortIndexRange);
  values.midi_kbd_number = NumberInRange(LineAt(lines, kIniKbdLine), kPortIndexRange);
  values.midi_ch = NumberInRange(LineAt(lines, kIniChannelLine), kChannelRange);
  values.midi_volume = NumberInRange(LineAt(lines, kIniVolumeLine), kVelocityRange);
  values.default_path = LineAt(lines, kIniPathLine);
  return values;
}

// Lines that are neither kept nor given a value are written empty, which holds every value at its
// fixed line number. Line numbers used here must stay below kIniLineCount, and the kept ones below
// kIniCapacity too.
QStringList IniLines(const std::array<QString, kIniCapacity>& kept, const IniValues& values) {
  QStringList lines;
  for (int i = 0; i < kIniLineCount; ++i) lines.append(QString());
  for (int i : kIniKeptLines) lines[i] = kept[i];
  lines[kIniInLine] = QString::number(values.midi_in_number);
  lines[kIniOutLine] = QString::number(values.midi_out_number);
  lines[kIniKbdLine] = QString::number(values.midi_kbd_number);
  lines[kIniChannelLine] = QString::number(values.midi_ch);
  lines[kIniVolumeLine] = QString::number(values.midi_volume);
  lines[kIniPathLine] = values.default_path;
  return lines;
}

// The numbers stand in the order in, out, keyboard, but the names in the order in, keyboard, out;
// MidiPortLines writes them the same way.
void ApplyMidiPortLines(const QStringList& lines, MidiPortValues* values) {
  values->midi_in_number = NumberInRange(LineAt(lines, 0), kPortIndexRange);
  values->midi_out_number = NumberInRange(LineAt(lines, 1), kPortIndexRange);
  values->midi_kbd_number = NumberInRange(LineAt(lines, 2), kPortIndexRange);
  values->midi_in_string = LineAt(lines, 3);
  values->midi_kbd_string = LineAt(lines, 4);
  values->midi_out_string = LineAt(lines, 5);
  // Only "on" changes clock_on; with other text or no line the caller's value stays. The switches
  // below are set either way: real_tm_cnt is on unless the line says "off", the other two are off
  // unless it says "on".
  if (Reads(LineAt(lines, 6), "on")) values->clock_on = true;
  values->real_tm_cnt = !Reads(LineAt(lines, 7), "off");
  values->vsysex_on = Reads(LineAt(lines, 8), "on");
  values->xp_on = Reads(LineAt(lines, 9), "on");
}

QStringList MidiPortLines(const MidiPortValues& values) {
  return {QString::number(values.midi_in_number),
          QString::number(values.midi_out_number),
          QString::number(values.midi_kbd_number),
          values.midi_in_string,
          values.midi_kbd_string,
          values.midi_out_string,
          OnOff(values.clock_on),
          OnOff(values.real_tm_cnt),
          OnOff(values.vsysex_on),
          OnOff(values.xp_on)};
}

PreferenceValues PreferenceValuesFromLines(const QStringList& lines) {
  PreferenceValues values;
  for (int i = 0; i < kPrefColorLines; ++i) values.colors[i] = LineAt(lines, i);
  for (int i = 0; i < kPrefControlCount; ++i) {
    // The first control has a range of its own; the other 20 share kOptionRange.
    values.control[i] = NumberInRange(LineAt(lines, kPrefControlFirstLine + i),
                                      i == 0 ? kWheelStepRange : kOptionRange);
  }
  values.win_left = NumberInRange(LineAt(lines, kPrefBoundsFirstLine), kWindowRange);
  values.win_top = NumberInRange(LineAt(lines, kPrefBoundsFirstLine + 1), kWindowRange);
  values.win_width = NumberInRange(LineAt(lines, kPrefBoundsFirstLine + 2), kWindowRange);
  values.win_height = NumberInRange(LineAt(lines, kPrefBoundsFirstLine + 3), kWindowRange);
  values.win_state = NumberInRange(LineAt(lines, kPrefWindowStateLine), kWindowStateRange);
  values.view = NumberInRange(LineAt(lines, kPrefViewLine), kEditorViewRange);
  values.page = NumberInRange(LineAt(lines, kPrefPageLine), kEditorPageRange);
  return values;
}

// The order of the appends is the file layout: a value added or left out here moves everything
// after it.
QStringList PreferenceLines(const PreferenceValues& values) {
  QStringList lines;
  for (const QString& color : values.colors) lines.append(color);
  for (int64_t option : values.control) lines.append(QString::number(option));
  lines << QString::number(values.win_state) << QString::number(values.view)
        << QString::number(values.page);
  lines << QString::number(values.win_left) << QString::number(values.win_top)
        << QString::number(values.win_width) << QString::number(values.win_height);
  return lines;
}

}  // namespace carvelle
