#pragma once

#include <QString>

#include <array>

#include "format/Status.h"
#include "io/SavedContent.h"
#include "io/SettingsFiles.h"

namespace carvelle {
struct MidiState;
}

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
// The port numbers, the channel and the velocity come from and go to
// `midi`, the other values to OwnIniValues. A missing file changes nothing.
// A file that cannot be read, or has more than 101 lines, applies none of
// its values. Fails with the reason when a read or write failed; a failed
// write leaves the old file.
carvelle::Status ReadWriteIni(const QString& mode, carvelle::MidiState& midi);

// The same for kvoulmpx.ini, whose values all come from and go to `midi`
// (ports, names and options) and the SysEx protocol's XP option. A file of
// more than 41 lines sets nothing.
carvelle::Status ReadWriteMIDI(const QString& mode, carvelle::MidiState& midi);

// The INI values that are not the MIDI state's (the start path among them),
// as last read; the MIDI ones are kept here too as read, but written from
// the MIDI state.
carvelle::IniValues& OwnIniValues();

struct StoreState {
  carvelle::IniValues own_ini;
  // What the two settings files hold on the disk.
  carvelle::SavedContent ini_saved;
  carvelle::SavedContent midi_saved;
};
// This session's settings files.
StoreState& State();

struct IniFileLines {
  // The INI file's lines as last read (101 entries); lines 0, 1 and 48 are
  // written back unchanged.
  std::array<QString, carvelle::kIniCapacity> lines;
};
// This session's lines.
IniFileLines& Ini();

}  // namespace SettingsStore
