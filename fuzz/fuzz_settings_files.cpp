// The three settings files, read, used and written back. The first byte
// picks the file; the rest is its contents. Invariants: every number read
// lies in the range its use allows, and a file read and written, then read
// and written again, gives the same bytes the second time.
#include <QList>
#include <QRect>
#include <QStringList>
#include <array>

#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/SettingsFiles.h"
#include "midi/MidiConnection.h"
#include "services/SettingsStore.h"

namespace {

enum class Kind { kIni, kPorts, kPrefs };

QString Path(Kind kind) {
  switch (kind) {
    case Kind::kIni: return FolderFiles::AppAppPath() + SettingsStore::IniFileName();
    case Kind::kPorts: return FolderFiles::AppAppPath() + SettingsStore::MidiFileName();
    case Kind::kPrefs: return FolderFiles::AppAppPath() + SettingsStore::PrefFileName();
  }
  return QString();
}

bool In(int64_t value, const carvelle::SettingsRange& range) {
  return value >= range.min && value <= range.max;
}

// Reads (`read`) or writes the file of `kind` through the program's own
// reader and writer.
void Transfer(Kind kind, bool read) {
  SettingsStore::Files& settings = carvelle_test::CurrentSession().settings();
  switch (kind) {
    case Kind::kIni:
      (void)settings.ReadWriteIni(read ? "R" : "W", carvelle_test::SessionMidi());
      break;
    case Kind::kPorts:
      (void)settings.ReadWriteMIDI(read ? "R" : "W", carvelle_test::SessionMidi());
      break;
    case Kind::kPrefs:
      (void)EditorPreferences::ReadWritePref(carvelle_test::SessionIo().preferences, read);
      break;
  }
}

// What the program does with the values it read, as far as it reaches
// without a window: range checks and the main window's placement.
void Use(Kind kind) {
  using carvelle::kPortIndexRange;
  switch (kind) {
    case Kind::kIni: {
      const carvelle::IniValues& v = carvelle_test::CurrentSession().settings().OwnIniValues();
      carvelle_fuzz::Check(In(v.midi_in_number, kPortIndexRange) &&
                               In(v.midi_out_number, kPortIndexRange) &&
                               In(v.midi_kbd_number, kPortIndexRange),
                           "INI port index out of range");
      carvelle_fuzz::Check(In(v.midi_ch, carvelle::kChannelRange), "INI channel out of range");
      carvelle_fuzz::Check(In(v.midi_volume, carvelle::kVelocityRange),
                           "INI velocity out of range");
      break;
    }
    case Kind::kPorts: {
      const MidiConnection::PortSelection& v = carvelle_test::SessionMidi().ports;
      carvelle_fuzz::Check(In(v.in_port, kPortIndexRange) && In(v.out_port, kPortIndexRange) &&
                               In(v.keyboard_port, kPortIndexRange),
                           "port file index out of range");
      break;
    }
    case Kind::kPrefs: {
      carvelle_fuzz::Check(In(carvelle_test::SessionIo().preferences.preference_values[0],
                              carvelle::kWheelStepRange),
                           "wheel step out of range");
      const EditorPreferences::Preferences& prefs = carvelle_test::SessionIo().preferences;
      carvelle_fuzz::Check(In(prefs.shown_view, carvelle::kEditorViewRange) &&
                               In(prefs.shown_page, carvelle::kEditorPageRange),
                           "window view or page out of range");
      // The kept place and state, brought onto the screens as a restart does.
      const QList<QRect> layouts[] = {{QRect(0, 0, 1024, 700)},
                                      {QRect(0, 0, 1440, 875), QRect(1440, -200, 1920, 1080)},
                                      {}};
      for (const QList<QRect>& screens : layouts) {
        const EditorPreferences::RestoredWindow restored = EditorPreferences::RestoredPlace(
            EditorPreferences::SavedPlace(prefs), prefs.window_state, screens, QMargins(4, 30, 4, 4));
        carvelle_fuzz::Check(screens.isEmpty() ? restored.screen == -1
                                               : restored.screen >= 0 && restored.screen < screens.size(),
                             "window restored onto no screen");
      }
      break;
    }
  }
}

QByteArray Write(Kind kind) {
  Transfer(kind, false);
  return carvelle_fuzz::ReadRaw(Path(kind));
}

void ResetSettings() {
  carvelle_test::CurrentSession().settings() = SettingsStore::Files{};
  carvelle_test::SessionIo().preferences = EditorPreferences::Preferences{};
  carvelle_test::SessionMidi().ports = MidiConnection::PortSelection{};
}

}  // namespace

namespace carvelle_fuzz {

void Setup() {}

std::vector<QByteArray> Seeds() {
  // Each file as the program writes it, from values that reach every line.
  std::vector<QByteArray> seeds;
  std::array<QString, carvelle::kIniCapacity> kept;
  kept[0] = "first line";
  kept[1] = "second";
  kept[48] = "kept 48";
  carvelle::IniValues ini;
  ini.midi_in_number = 2;
  ini.midi_out_number = -1;
  ini.midi_kbd_number = 1;
  ini.midi_ch = 9;
  ini.midi_volume = 100;
  ini.default_path = "/home/user/Sounds/bank.syx";
  carvelle::MidiPortValues ports;
  ports.midi_in_number = 1;
  ports.midi_in_string = "Zizirar I:Zizirar I";
  ports.midi_out_string = "Zizirar I:Zizirar I";
  ports.midi_kbd_string = "USB Keys";
  ports.clock_on = ports.vsysex_on = true;
  carvelle::PreferenceValues prefs;
  prefs.colors[0] = "#204060";
  prefs.control[0] = -1;
  prefs.control[1] = 2;
  prefs.control[2] = 11;
  prefs.win_width = 1200;
  prefs.win_height = 800;
  const QStringList files[] = {carvelle::IniLines(kept, ini), carvelle::MidiPortLines(ports),
                               carvelle::PreferenceLines(prefs)};
  for (int kind = 0; kind < 3; ++kind) {
    QByteArray seed(1, static_cast<char>(kind));
    for (const QString& line : files[kind]) seed += line.toUtf8() + "\n";
    seeds.push_back(seed);
  }
  return seeds;
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Kind kind = static_cast<Kind>(data[0] % 3);
  ResetSettings();
  carvelle_fuzz::WriteRaw(Path(kind), carvelle_fuzz::Bytes(data + 1, size - 1));
  Transfer(kind, true);
  Use(kind);
  const QByteArray first = Write(kind);

  ResetSettings();
  Transfer(kind, true);
  Use(kind);
  const QByteArray second = Write(kind);
  carvelle_fuzz::Check(first == second, "a settings file read and written twice changed");
  return 0;
}
