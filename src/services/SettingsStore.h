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

// The two settings files of the application folder as this session knows
// them: the INI values that are not the MIDI state's, the INI file's lines
// as last read, and what each file holds on the disk. The Session owns the
// one of the program's run (Session::settings()) and hands it to the
// start-up and quit steps, which read and write both files, and to the MIDI
// start and close, which read and write the port file; the file dialogs
// keep their start path in its INI values. Intentionally copyable (tests
// bring it back to its start-up state).
class Files {
 public:
  // mode "R" reads zezid.ini, "W" writes it; any other mode does nothing.
  // The port numbers, the channel and the velocity come from and go to
  // `midi`, the other values to OwnIniValues. A missing file changes
  // nothing. A file that cannot be read, or has more than 101 lines, applies
  // none of its values. Fails with the reason when a read or write failed;
  // a failed write leaves the old file.
  carvelle::Status ReadWriteIni(const QString& mode, carvelle::MidiState& midi);

  // The same for kvoulmpx.ini, whose values all come from and go to `midi`
  // (ports, names and options) and the SysEx protocol's XP option. A file
  // of more than 41 lines sets nothing.
  carvelle::Status ReadWriteMIDI(const QString& mode, carvelle::MidiState& midi);

  // The INI values that are not the MIDI state's (the start path among
  // them), as last read; the MIDI ones are kept here too as read, but
  // written from the MIDI state.
  carvelle::IniValues& OwnIniValues() { return own_ini_; }

 private:
  carvelle::IniValues CollectIni(const carvelle::MidiState& midi) const;
  void ApplyIni(const carvelle::IniValues& values, carvelle::MidiState& midi);

  carvelle::IniValues own_ini_;
  // The INI file's lines as last read (101 entries); lines 0, 1 and 48 are
  // written back unchanged.
  std::array<QString, carvelle::kIniCapacity> ini_lines_;
  // What the two settings files hold on the disk.
  carvelle::SavedContent ini_saved_;
  carvelle::SavedContent midi_saved_;
};

}  // namespace SettingsStore
