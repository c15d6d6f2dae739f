/*
 * Checks how three settings files are read and written, and how a saved window place is fitted to
 * the screens present. A value in these files is known by its line number alone, so the tests
 * build files of numbered lines, read them into the current session and compare its state or the
 * bytes written back. ReadWriteIni and ReadWriteMIDI take "R" or "W", while ReadWritePref takes
 * true to read and false to write. The fixture removes the files before each of its tests; the
 * placement tests work on rectangles and need no files.
 */
#include "io/SettingsFiles.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "midi/MidiState.h"
#include "model/SysexProtocol.h"
#include "services/SettingsStore.h"
#include "support/SessionForTest.h"

namespace {

using carvelle::IniValues;

// The session's settings files, which the tests read and write.
SettingsStore::Files& Settings() { return carvelle_test::CurrentSession().settings(); }

// The file is opened without text translation, so the line ends reach the disk exactly as given,
// which the CRLF row below relies on. A failed assertion here returns from this helper only; the
// calling test is marked as failed but runs on.
void WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray ReadRaw(const QString& path) {
  QFile file(path);
  // A file that cannot be opened gives the same empty result as an empty one, so callers check the
  // number of lines or the content.
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

// Lines "L0".."L<n-1>" with the given lines replaced.
QByteArray NumberedLines(int n, const std::map<int, QByteArray>& replaced = {}) {
  QByteArray text;
  // Each line gets a closing line end, so n lines split back into n. A line that is not replaced
  // holds text such as "L5", which is neither a number nor a flag word. Keys of n or more are
  // ignored.
  for (int i = 0; i < n; ++i) {
    const auto it = replaced.find(i);
    text += (it != replaced.end() ? it->second : "L" + QByteArray::number(i)) + "\n";
  }
  return text;
}

QList<QByteArray> Lines(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  // Splitting leaves an empty item after the closing line end: "a\nb\n" gives a, b and an empty
  // text. Just that one is removed, so a blank last line of the file still counts. An empty text
  // gives an empty list.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// Each test starts with no settings files (and, as every test, the
// start-up values).
class SettingsFileTest : public ::testing::Test {
 protected:
  // Besides running before each test, this is called directly by the range test, which needs a
  // clean folder for each value it tries.
  void SetUp() override {
    for (const QString& name : {QString("zezid.ini"), QString("kvoulmpx.ini"), QString("carvpf.ini")}) {
      QFile::remove(Path(name));
    }
  }
  static QString Path(const QString& name) { return FolderFiles::AppAppPath() + name; }
};

// Leading spaces and a sign are accepted, then digits are read up to the first other character, so
// "-3.9" gives -3 without rounding. Text without a leading number gives 0, and a number too large
// for 64 bits stops at the nearest limit.
TEST(SettingsText, TextToNumberTakesTheLeadingInteger) {
  struct Case {
    const char* text;
    int64_t value;
  } const cases[] = {
      {"", 0},          {"abc", 0},     {"42", 42},       {"-1", -1},     {"  7", 7},
      {"12abc", 12},    {"3.9", 3},     {"-3.9", -3},     {"+5", 5},      {"-", 0},
      {"99999999999999999999", std::numeric_limits<int64_t>::max()},
      {"-99999999999999999999", std::numeric_limits<int64_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(carvelle::TextToNumber(c.text), c.value);
  }
}

// A closing line end finishes the last line and does not start another, so "a\nb\n" and "a\nb"
// read alike. The line numbers depend on this, and on blank lines in the middle being kept. The
// carriage return of a CRLF pair is not part of the line.
TEST(SettingsText, ReaderCountsLinesAsTheyWereWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath("lines.txt");
  struct Case {
    const char* name;
    QByteArray bytes;
    QStringList lines;
  } const cases[] = {
      {"empty file is one empty line", "", {""}},
      {"closing line end opens no line", "a\nb\n", {"a", "b"}},
      {"no closing line end", "a\nb", {"a", "b"}},
      {"CRLF line ends", "a\r\n\r\nb\r\n", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteRaw(path, c.bytes);
    QStringList lines;
    carvelle::SettingsRead found;
    EXPECT_TRUE(carvelle::ReadSettingsLines(path, 10, &lines, &found).ok());
    EXPECT_EQ(found, carvelle::SettingsRead::kRead);
    EXPECT_EQ(lines, c.lines);
  }
  // A missing file is not an error either: the call succeeds, leaves the list as it was and
  // reports the absence through the last argument.
  QStringList untouched = {"kept"};
  carvelle::SettingsRead found;
  EXPECT_TRUE(carvelle::ReadSettingsLines(dir.filePath("none"), 10, &untouched, &found).ok());
  EXPECT_EQ(found, carvelle::SettingsRead::kMissing);
  EXPECT_EQ(untouched, QStringList{"kept"});
}

TEST_F(SettingsFileTest, IniRoundTripKeepsFreeLinesAndDropsUnusedOnes) {
  WriteRaw(Path("zezid.ini"),
           NumberedLines(52, {{2, "3"}, {3, "-1"}, {4, "2"}, {29, "9"}, {32, "77"},
                              {49, "  /home/ä user/sounds  "}}));
  ASSERT_TRUE(Settings().ReadWriteIni("R", carvelle_test::SessionMidi()));
  const IniValues read = Settings().OwnIniValues();
  EXPECT_EQ(read.midi_in_number, 3);
  EXPECT_EQ(read.midi_out_number, -1);
  EXPECT_EQ(read.midi_kbd_number, 2);
  EXPECT_EQ(read.midi_ch, 9);
  EXPECT_EQ(read.midi_volume, 77);
  EXPECT_EQ(read.default_path, "  /home/ä user/sounds  ");

  ASSERT_TRUE(Settings().ReadWriteIni("W", carvelle_test::SessionMidi()));
  const QList<QByteArray> lines = Lines(ReadRaw(Path("zezid.ini")));
  ASSERT_EQ(lines.size(), 50);
  for (int i = 0; i < 50; ++i) {
    SCOPED_TRACE(i);
    if (i == 0 || i == 1 || i == 48) {
      EXPECT_EQ(lines[i], "L" + QByteArray::number(i));
    } else if (i == 3) {
      EXPECT_EQ(lines[i], "-1");
    } else if (i == 49) {
      EXPECT_EQ(QString::fromUtf8(lines[i]), "  /home/ä user/sounds  ");
    } else if (i != 2 && i != 4 && i != 29 && i != 32) {
      EXPECT_TRUE(lines[i].isEmpty());
    }
  }
}

TEST_F(SettingsFileTest, IniShortMissingAndOverlongFiles) {
  // These differ from the start-up values, so a read that reset them without a file would be
  // noticed.
  carvelle_test::SessionMidi().keyboard.midi_volume = 90;
  Settings().OwnIniValues().default_path = "/before";
  ASSERT_TRUE(
      Settings().ReadWriteIni("R", carvelle_test::SessionMidi()));  // no file: nothing changes
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, 90);
  EXPECT_EQ(Settings().OwnIniValues().default_path, "/before");

  WriteRaw(Path("zezid.ini"), NumberedLines(150, {{2, "5"}, {32, "64"}}));
  EXPECT_TRUE(
      Settings().ReadWriteIni("R", carvelle_test::SessionMidi()));  // too long: no value applied
  EXPECT_EQ(Settings().OwnIniValues().midi_in_number, 0);
  EXPECT_EQ(carvelle_test::SessionMidi().ports.in_port, 0);
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, 90);
  ASSERT_TRUE(Settings().ReadWriteIni("W", carvelle_test::SessionMidi()));
  const QList<QByteArray> lines = Lines(ReadRaw(Path("zezid.ini")));
  ASSERT_EQ(lines.size(), 50);
  EXPECT_EQ(lines[0], "L0");
  EXPECT_EQ(lines[48], "L48");
  EXPECT_EQ(lines[32], "90");

  WriteRaw(Path("zezid.ini"), NumberedLines(10, {{2, "4"}, {3, "5"}, {4, "6"}}));
  ASSERT_TRUE(Settings().ReadWriteIni("R", carvelle_test::SessionMidi()));
  const IniValues read = Settings().OwnIniValues();
  EXPECT_EQ(read.midi_in_number, 4);
  EXPECT_EQ(read.midi_out_number, 5);
  EXPECT_EQ(read.midi_kbd_number, 6);
  EXPECT_EQ(read.midi_ch, 0);
  EXPECT_EQ(read.midi_volume, 0);
  EXPECT_EQ(read.default_path, "");
}

// Written as it stands, "Port\n7" would take two lines and push the flags below it down by one, so
// the virtual sysex flag would be read from the wrong line. The break becomes a space instead, and
// the files keep their 50 and 10 lines.
TEST_F(SettingsFileTest, LineBreakInASavedTextCannotShiftLaterLines) {
  Settings().OwnIniValues().default_path = "/a\nb\r\nc";
  carvelle_test::SessionMidi().ports.in_port_name = "Port\n7";
  carvelle_test::SessionMidi().options.virtual_sysex_on = true;
  ASSERT_TRUE(Settings().ReadWriteIni("W", carvelle_test::SessionMidi()));
  ASSERT_TRUE(Settings().ReadWriteMIDI("W", carvelle_test::SessionMidi()));
  EXPECT_EQ(Lines(ReadRaw(Path("zezid.ini"))).size(), 50);
  EXPECT_EQ(Lines(ReadRaw(Path("kvoulmpx.ini"))).size(), 10);

  // The session is renewed so that the values checked next can come from the file alone.
  carvelle_test::RenewSession();
  ASSERT_TRUE(Settings().ReadWriteMIDI("R", carvelle_test::SessionMidi()));
  EXPECT_EQ(carvelle_test::SessionMidi().ports.in_port_name, "Port 7");
  EXPECT_TRUE(carvelle_test::SessionMidi().options.virtual_sysex_on);
}

TEST_F(SettingsFileTest, MidiPortFileRoundTripsNamesAndFlags) {
  carvelle::MidiState& midi = carvelle_test::SessionMidi();
  midi.ports.in_port = 2;
  midi.ports.out_port = -1;
  midi.ports.keyboard_port = 4;
  midi.ports.in_port_name = "Zizirar I: Port 1 ü";
  midi.ports.keyboard_port_name = "Keys";
  midi.ports.out_port_name = "Zizirar I: Out";
  midi.transport.SetPassKeyboardClock(true);
  midi.options.real_time_count = false;
  midi.options.virtual_sysex_on = true;
  midi.options.xp_option = false;
  ASSERT_TRUE(Settings().ReadWriteMIDI("W", midi));
  // The numbers and the names do not share an order: the ports are numbered input, output,
  // keyboard, but named input, keyboard, output. The four flags follow as keyboard clock,
  // real-time count, virtual sysex and the xp option. The input name is stored as UTF-8, so its
  // last letter takes two bytes.
  EXPECT_EQ(ReadRaw(Path("kvoulmpx.ini")),
            "2\n-1\n4\nZizirar I: Port 1 \xC3\xBC\nKeys\nZizirar I: Out\non\noff\non\noff\n");
  // Renewing resets the MIDI state in place, so the reference taken at the top stays valid and now
  // shows start-up values.
  carvelle_test::RenewSession();
  ASSERT_TRUE(Settings().ReadWriteMIDI("R", midi));
  EXPECT_EQ(midi.ports.in_port_name, "Zizirar I: Port 1 ü");
  EXPECT_EQ(midi.ports.out_port, -1);
  EXPECT_EQ(midi.ports.keyboard_port, 4);
  EXPECT_TRUE(midi.transport.options().pass_keyboard_clock);
  EXPECT_FALSE(midi.options.real_time_count);
  EXPECT_TRUE(midi.options.virtual_sysex_on);
}

// The flags are not read alike. The clock line can switch the keyboard clock on but never off. The
// real-time count is on unless its line says off, so an empty or absent line leaves it on. The
// other two are on only when their line says on. Upper and lower case count the same.
TEST_F(SettingsFileTest, MidiPortFlagsFollowTheirOwnRules) {
  struct Case {
    const char* name;
    QByteArray file;
    // The clock setting before the read matters because the file can only add to it; the fields
    // after this one are the values expected once the file is read.
    bool clock_before;
    bool clock, real_tm, vsysex, xp;
  } const cases[] = {
      {"six lines: real-time update on, others off", "1\n2\n3\nin\nkbd\nout\n", false,
       false, true, false, false},
      {"upper case counts", "0\n0\n0\n\n\n\nON\nOFF\nON\nOn\n", false, true, false, true, true},
      {"clock line cannot switch clock off", "0\n0\n0\n\n\n\noff\n\n\n\n", true, true, true,
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from start-up values, so an earlier row cannot supply a result. The clock is
    // set after the renewal, which would otherwise undo it.
    carvelle_test::RenewSession();
    carvelle::MidiState& midi = carvelle_test::SessionMidi();
    midi.transport.SetPassKeyboardClock(c.clock_before);
    WriteRaw(Path("kvoulmpx.ini"), c.file);
    ASSERT_TRUE(Settings().ReadWriteMIDI("R", midi));
    EXPECT_EQ(midi.transport.options().pass_keyboard_clock, c.clock);
    EXPECT_EQ(midi.options.real_time_count, c.real_tm);
    EXPECT_EQ(midi.options.virtual_sysex_on, c.vsysex);
    EXPECT_EQ(midi.options.xp_option, c.xp);
  }
  carvelle_test::RenewSession();
  carvelle::MidiState& midi = carvelle_test::SessionMidi();
  WriteRaw(Path("kvoulmpx.ini"), "1\n2\n3\nin\nkbd\nout\n");
  ASSERT_TRUE(Settings().ReadWriteMIDI("R", midi));
  EXPECT_EQ(midi.ports.keyboard_port, 3);
  EXPECT_EQ(midi.ports.keyboard_port_name, "kbd");
  EXPECT_EQ(midi.ports.out_port_name, "out");

  carvelle_test::RenewSession();
  WriteRaw(Path("kvoulmpx.ini"), NumberedLines(50, {{0, "7"}, {6, "on"}}));
  ASSERT_TRUE(Settings().ReadWriteMIDI("R", midi));  // too long: nothing set
  EXPECT_EQ(midi.ports.in_port, 0);
  EXPECT_FALSE(midi.transport.options().pass_keyboard_clock);
}

TEST_F(SettingsFileTest, PreferencesRoundTripAndShortFiles) {
  // This refers to a member of the session's preferences, so it stays valid when the whole
  // structure is assigned a new value further down.
  auto& preference_values = carvelle_test::SessionIo().preferences.preference_values;
  // No file (a first start): the wheel turned up raises, knobs drag
  // vertically; nothing else changes.
  preference_values[0] = 1;
  // A read without a file succeeds and still replaces the wheel step 1 set above with -1; the flag
  // file_found is what tells a first start from later ones.
  ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, true));
  EXPECT_EQ(preference_values[0], -1);
  EXPECT_EQ(preference_values[1], 1);
  EXPECT_EQ(preference_values[2], 0);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_width, 0);
  EXPECT_FALSE(carvelle_test::SessionIo().preferences.file_found);

  carvelle_test::SessionIo().preferences.colour[0] = "#FF0000 and some text";
  carvelle_test::SessionIo().preferences.colour[5] = "5";
  preference_values[0] = -1;
  preference_values[1] = 2;
  preference_values[20] = 1234;
  carvelle_test::SessionIo().preferences.window_left = -5;
  carvelle_test::SessionIo().preferences.window_height = 800;
  carvelle_test::SessionIo().preferences.shown_view = 6;
  carvelle_test::SessionIo().preferences.shown_page = 8;
  carvelle_test::SessionIo().preferences.window_state = EditorPreferences::WindowState::kFullScreen;
  ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, false));
  const QList<QByteArray> lines = Lines(ReadRaw(Path("carvpf.ini")));
  ASSERT_EQ(lines.size(), 34);
  EXPECT_EQ(lines[27], "2");  // the main window's state
  EXPECT_EQ(lines[28], "6");  // the main window's view and page
  EXPECT_EQ(lines[29], "8");
  EXPECT_EQ(lines[6], "-1");
  EXPECT_EQ(lines[30], "-5");

  // Memory is cleared before reading back, so what is found afterwards was stored in the file.
  carvelle_test::SessionIo().preferences = EditorPreferences::Preferences{};
  ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, true));
  EXPECT_EQ(carvelle_test::SessionIo().preferences.colour[0], "#FF0000 and some text");
  EXPECT_EQ(carvelle_test::SessionIo().preferences.colour[5], "5");
  EXPECT_EQ(preference_values[0], -1);
  EXPECT_EQ(preference_values[1], 2);
  EXPECT_EQ(preference_values[20], 1234);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_left, -5);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_height, 800);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.shown_view, 6);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.shown_page, 8);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_state,
            EditorPreferences::WindowState::kFullScreen);
  EXPECT_TRUE(carvelle_test::SessionIo().preferences.file_found);

  // A file of an earlier version leaves lines 27..29 empty: a normal window
  // showing the voice view on its first page, the bounds as they were.
  WriteRaw(Path("carvpf.ini"), NumberedLines(34, {{27, ""}, {28, ""}, {29, ""}, {30, "12"},
                                                {31, "34"}, {32, "1100"}, {33, "700"}}));
  ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, true));
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_state,
            EditorPreferences::WindowState::kNormal);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.shown_view, 0);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.shown_page, 0);
  EXPECT_EQ(EditorPreferences::SavedPlace(carvelle_test::SessionIo().preferences),
            QRect(12, 34, 1100, 700));

  // Line 6 empty: the wheel step becomes 0; a short file zeroes the bounds.
  WriteRaw(Path("carvpf.ini"), "a\nb\nc\nd\ne\nf\n\n1\n");
  preference_values[0] = 1;
  ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, true));
  // Three cases give three wheel steps: no file gives -1, an empty line gives 0, and a number out
  // of range gives 1, as the range test below shows.
  EXPECT_EQ(preference_values[0], 0);
  EXPECT_EQ(preference_values[1], 1);
  EXPECT_EQ(carvelle_test::SessionIo().preferences.window_height, 0);
}

// The page is cut to the free area less the frame, each direction by itself. For 1366 x 768 the
// height is 768 - 30 - 4 = 734, while the width 1352 fits within 1366 - 8 = 1358 and stays. At
// 1024 x 600 both shrink, to 1016 and 566.
TEST(PreferencesPlacement, FirstStartShowsTheWholePageCentredOnTheFreeArea) {
  const QSize page(1352, 737);
  const QMargins frame(4, 30, 4, 4);
  struct Case {
    const char* name;
    QRect available;
    QSize expected;
  } const cases[] = {
      {"1920 x 1200", {0, 0, 1920, 1200}, page},
      {"1366 x 768: as tall as the screen allows", {0, 0, 1366, 768}, {1352, 734}},
      {"1024 x 600", {0, 0, 1024, 600}, {1016, 566}},
      {"a panel along the top", {0, 40, 1920, 1160}, page},
      {"the main screen right of another", {1920, 0, 1280, 1024}, {1272, 737}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The place returned is that of the content without title bar and borders, so the frame is
    // added back before comparing with the screen.
    const QRect inner = EditorPreferences::FirstWindowPlace(c.available, page, frame);
    EXPECT_EQ(inner.size(), c.expected);
    const QRect outer = inner.marginsAdded(frame);
    EXPECT_TRUE(c.available.contains(outer)) << "title bar and borders on the screen";
    // The gaps on both sides may differ by one pixel, because an odd remainder cannot be halved:
    // at 1920 x 1200 the framed height is 737 + 34 = 771, which leaves 429 pixels, or 214 and 215.
    EXPECT_LE(std::abs((outer.left() - c.available.left()) - (c.available.right() - outer.right())), 1);
    EXPECT_LE(std::abs((outer.top() - c.available.top()) - (c.available.bottom() - outer.bottom())), 1);
  }
}

// The main window's restore, over free areas of 1920 x 1050 (a panel at the
// foot) beside one of 1920 x 1080, and a frame guessed thicker than some
// window managers draw.
TEST(PreferencesPlacement, ARestoredWindowKeepsItsScreenItsStateAndAReachableTitleBar) {
  using State = EditorPreferences::WindowState;
  const QMargins frame(4, 30, 4, 4);
  const QRect main(0, 0, 1920, 1050);
  const QRect second(1920, 0, 1920, 1080);
  const QRect below(0, 1050, 1920, 1080);       // a screen under the main one
  const QRect lower(1920, 300, 1280, 700);      // a smaller screen, its top lower
  struct Case {
    const char* name;
    QList<QRect> screens;  // the main screen's first
    // The rectangle is the window's content, so its title bar lies above the top edge given here.
    QRect saved;
    State state;
    QRect expected;
    // This is an index into the row's screens, normally of the one that holds the window's centre,
    // and -1 when the list is empty.
    int screen;
  } const cases[] = {
      {"left on screen 2", {main, second}, {2200, 200, 1000, 700}, State::kNormal,
       {2200, 200, 1000, 700}, 1},
      {"snapped to screen 2's left and top edges, thin frames", {main, second},
       {1921, 18, 958, 1061}, State::kNormal, {1921, 18, 958, 1061}, 1},
      {"snapped to the main screen's top, no title bar", {main, second}, {0, 0, 960, 1050},
       State::kNormal, {0, 0, 960, 1050}, 0},
      {"across two screens, its centre on the second", {main, second}, {1500, 100, 1200, 700},
       State::kNormal, {1500, 100, 1200, 700}, 1},
      {"its title bar on the screen above its centre's", {main, below}, {100, 1000, 1000, 700},
       State::kNormal, {100, 1000, 1000, 700}, 1},
      {"maximized on screen 2", {main, second}, {2100, 150, 1100, 700}, State::kMaximized,
       {2100, 150, 1100, 700}, 1},
      {"full screen on screen 2", {main, second}, {2100, 150, 1100, 700}, State::kFullScreen,
       {2100, 150, 1100, 700}, 1},
      {"larger than its screen", {main}, {0, 40, 2000, 1100}, State::kNormal,
       {0, 40, 2000, 1100}, 0},
      {"its title bar above every screen: just far enough down", {main, second},
       {300, -20, 1000, 700}, State::kNormal, {300, 30, 1000, 700}, 0},
      {"its screen unplugged: wholly onto the main one", {main}, {2500, 100, 1000, 700},
       State::kMaximized, {916, 100, 1000, 700}, 0},
      {"its centre between screens: onto the one it overlaps most", {main, lower},
       {2000, 0, 1000, 500}, State::kNormal, {2000, 330, 1000, 500}, 1},
      {"no screen: as saved", {}, {2500, 100, 1000, 700}, State::kNormal,
       {2500, 100, 1000, 700}, -1},
  };
  // In these rows a window keeps its size and moves only when its title bar would be out of reach.
  // A top edge at -20 goes to 0 + 30 = 30, leaving room for the title bar, but 0 or 18 is left
  // alone because the frame is a guess. For the unplugged screen, the left edge becomes 1920 - 4 -
  // 1000 = 916 and the top stays at 100. The window between screens has its centre at height 250,
  // above the lower screen's top at 300; it overlaps that screen most and moves to 300 + 30 = 330.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const EditorPreferences::RestoredWindow restored =
        EditorPreferences::RestoredPlace(c.saved, c.state, c.screens, frame);
    EXPECT_EQ(restored.normal, c.expected);
    // The state passes through unchanged, even when the window has moved to another screen.
    EXPECT_EQ(restored.state, c.state);
    EXPECT_EQ(restored.screen, c.screen);
  }
}

// Every numbered line of the three files, with values at, just beyond and far
// beyond what its use allows: in range it is taken, outside it reads as the
// line's default, so no later arithmetic can overflow on a hand-edited file.
TEST_F(SettingsFileTest, NumbersOutsideTheirRangeReadAsTheDefault) {
  enum class File { kIni, kPorts, kPrefs };
  struct Line {
    const char* name;
    File file;
    int line;
    // The fallback is not 0 throughout: the velocity falls back to 100 and the wheel step to 1.
    int64_t min, max, fallback;
    // The value is fetched through a function so that it is read after the file has been loaded,
    // not when the table is built.
    std::function<int64_t()> read;
  };
  const auto ini = [] { return Settings().OwnIniValues(); };
  // The session is not replaced during this test, so one reference serves all the port rows.
  const auto& ports = carvelle_test::SessionMidi().ports;
  const Line lines[] = {
      {"ini input port", File::kIni, 2, -1, 65535, 0, [&] { return ini().midi_in_number; }},
      {"ini output port", File::kIni, 3, -1, 65535, 0, [&] { return ini().midi_out_number; }},
      {"ini keyboard port", File::kIni, 4, -1, 65535, 0, [&] { return ini().midi_kbd_number; }},
      {"ini channel", File::kIni, 29, 0, 15, 0, [&] { return ini().midi_ch; }},
      {"ini velocity", File::kIni, 32, 0, 127, 100, [&] { return ini().midi_volume; }},
      {"port file input", File::kPorts, 0, -1, 65535, 0, [&] { return ports.in_port; }},
      {"port file output", File::kPorts, 1, -1, 65535, 0, [&] { return ports.out_port; }},
      {"port file keyboard", File::kPorts, 2, -1, 65535, 0,
       [&] { return ports.keyboard_port; }},
      {"wheel step", File::kPrefs, 6, -1, 1, 1,
       [] { return carvelle_test::SessionIo().preferences.preference_values[0]; }},
      {"knob motion", File::kPrefs, 7, INT32_MIN, INT32_MAX, 0,
       [] { return carvelle_test::SessionIo().preferences.preference_values[1]; }},
      {"option 20", File::kPrefs, 26, INT32_MIN, INT32_MAX, 0,
       [] { return carvelle_test::SessionIo().preferences.preference_values[20]; }},
      {"window left", File::kPrefs, 30, -16777215, 16777215, 0,
       [] { return carvelle_test::SessionIo().preferences.window_left; }},
      {"window top", File::kPrefs, 31, -16777215, 16777215, 0,
       [] { return carvelle_test::SessionIo().preferences.window_top; }},
      {"window width", File::kPrefs, 32, -16777215, 16777215, 0,
       [] { return carvelle_test::SessionIo().preferences.window_width; }},
      {"window height", File::kPrefs, 33, -16777215, 16777215, 0,
       [] { return carvelle_test::SessionIo().preferences.window_height; }},
      {"window view", File::kPrefs, 28, 0, 6, 0,
       [] { return carvelle_test::SessionIo().preferences.shown_view; }},
      {"window page", File::kPrefs, 29, 0, 8, 0,
       [] { return carvelle_test::SessionIo().preferences.shown_page; }},
      {"window state", File::kPrefs, 27, 0, 2, 0,
       [] {
         return static_cast<int64_t>(carvelle_test::SessionIo().preferences.window_state);
       }},
  };
  for (const Line& l : lines) {
    struct Value {
      QByteArray text;
      int64_t expected;
    };
    // The limits themselves must be taken and their neighbours refused. For the wheel step, -1 and
    // 1 are kept, while -2 and 2 both read as 1. The subtraction and addition are done in 64 bits,
    // so stepping past the INT32 limits does not overflow.
    const Value values[] = {
        {QByteArray::number(static_cast<qlonglong>(l.min)), l.min},
        {QByteArray::number(static_cast<qlonglong>(l.max)), l.max},
        {QByteArray::number(static_cast<qlonglong>(l.min) - 1), l.fallback},
        {QByteArray::number(static_cast<qlonglong>(l.max) + 1), l.fallback},
        {"2147483648", l.max >= 2147483648LL ? 2147483648LL : l.fallback},
        {"60666666666666666666", l.fallback},
        {"-9223372036854775808", l.fallback},
    };
    for (const Value& v : values) {
      SCOPED_TRACE(std::string(l.name) + " = " + v.text.toStdString());
      // The files go, but the session keeps the value read before. A refused number must therefore
      // set the default actively: when -2 is tried as the ini input port, 65535 is still in memory
      // and 0 is expected.
      SetUp();
      // Each file is written at its usual length of 50, 10 or 34 lines, so it is the number that
      // is judged and not a file that is too long or too short.
      switch (l.file) {
        case File::kIni:
          WriteRaw(Path("zezid.ini"), NumberedLines(50, {{l.line, v.text}}));
          ASSERT_TRUE(Settings().ReadWriteIni("R", carvelle_test::SessionMidi()));
          break;
        case File::kPorts:
          WriteRaw(Path("kvoulmpx.ini"), NumberedLines(10, {{l.line, v.text}}));
          ASSERT_TRUE(Settings().ReadWriteMIDI("R", carvelle_test::SessionMidi()));
          break;
        case File::kPrefs:
          WriteRaw(Path("carvpf.ini"), NumberedLines(34, {{l.line, v.text}}));
          ASSERT_TRUE(EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, true));
          break;
      }
      EXPECT_EQ(l.read(), v.expected);
    }
  }
}

}  // namespace
