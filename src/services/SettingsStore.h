#pragma once

#include <QString>

#include <array>
#include <functional>

#include "format/Status.h"
#include "io/SavedContent.h"
#include "io/SettingsFiles.h"

// The two settings files of the application folder, zezid.ini and
// kvoulmpx.ini, and the names of every file the program keeps.
namespace SettingsStore {

// Names of the settings files (application folder) and of the bank and
// sample data files (data folder). DO NOT CHANGE: users' files carry them.
QString IniFileName();           // "zezid.ini"
QString MidiFileName();          // "kvoulmpx.ini"
QString PrefFileName();          // "carvpf.ini"
QString DataUserFileName();     // "zizirar_i_user.dat"
QString DataFactoryFileName();  // "zizirar_i_factory.dat"
QString DataAddOnFileName();    // "rozovur__x_add_on.dat"
QString DataSampleFile();        // "zizirar_i_smp.dat"

// mode "R" reads zezid.ini, "W" writes it; any other mode does nothing.
// A missing file changes nothing. A file that cannot be read, or has more
// than 101 lines, applies none of its values. Fails with the reason when a
// read or write failed; a failed write leaves the old file.
carvelle::Status ReadWriteIni(const QString& mode);

// The same for kvoulmpx.ini. A file of more than 41 lines sets nothing.
carvelle::Status ReadWriteMIDI(const QString& mode);

// Where the INI and MIDI port values come from and go to. The globals they
// hold belong to the MIDI transport, the keyboard and the file dialogs; the
// program wires these at start-up, and until then (and in tests) the values
// stay in the shell's own copy below.
struct SettingsLinks {
  std::function<carvelle::IniValues()> collect_ini;
  std::function<void(const carvelle::IniValues&)> apply_ini;
  std::function<carvelle::MidiPortValues()> collect_midi;
  std::function<void(const carvelle::MidiPortValues&)> apply_midi;
};
// Installs `links`; empty members fall back to the shell's own copy.
void SetSettingsLinks(SettingsLinks links);
// The shell's own copy, used while no link is installed.
carvelle::IniValues& OwnIniValues();
carvelle::MidiPortValues& OwnMidiPortValues();

struct StoreState {
  SettingsLinks links;
  carvelle::IniValues own_ini;
  carvelle::MidiPortValues own_midi;
  // What the two settings files hold on the disk.
  carvelle::SavedContent ini_saved;
  carvelle::SavedContent midi_saved;
};
// This session's settings files: no links.
StoreState& State();

struct IniFileLines {
  // The INI file's lines as last read (101 entries); lines 0, 1 and 48 are
  // written back unchanged.
  std::array<QString, carvelle::kIniCapacity> ssA;
};
// This session's lines.
IniFileLines& Ini();

}  // namespace SettingsStore
