#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

#include "io/SavedContent.h"
#include "io/SettingsFiles.h"
#include "model/BankNames.h"
#include "model/Declaration_Module.h"
#include "format/Status.h"

// The application shell's share of Declaration_Module: the fixed file
// names, the INI and MIDI port settings files, the answer of the message
// box, and small label and clamping helpers used by many windows.
namespace Declaration_Module {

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

// value clamped to minimum..maximum; the minimum test comes first, so a
// minimum above the maximum wins.
int64_t AssertSize(int64_t value, int64_t minimum, int64_t maximum);

// `text` cut to its first n bytes or padded with blanks to n bytes.
QByteArray AssertString(const QByteArray& text, int64_t n);

// The category pop-up of the rename dialog (code "RN"), the write dialog
// ("WR") and the program lists ("BN"). Banks above 7 (Add-on, offspring)
// get no menu. The menu offers categories 0..29 by their names; the choice
// goes to the dialog that registered for `code` ("RN", "WR"), or, for "BN",
// becomes the category of the stored program (bank, program), which is then
// written into its slot of the instrument. A dismissed menu changes nothing.
void PopCatMenu(const QString& code, int64_t bank, int64_t program);
// The dialogs that show a category register here; nullptr removes one.
void SetCategoryReceiver(const QString& code, std::function<void(int category)> receiver);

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

struct ShellState {
  // The dialogs registered for the category pop-up, by code.
  QHash<QString, std::function<void(int)>> category_receivers;
  SettingsLinks links;
  carvelle::IniValues own_ini;
  carvelle::MidiPortValues own_midi;
  // What the two settings files hold on the disk.
  carvelle::SavedContent ini_saved;
  carvelle::SavedContent midi_saved;
};
// This session's share of the shell: no links, no receivers.
ShellState& Shell();

}  // namespace Declaration_Module

namespace Declarations {

struct IniFileLines {
  // The INI file's lines as last read (101 entries); lines 0, 1 and 48 are
  // written back unchanged.
  std::array<QString, carvelle::kIniCapacity> ssA;
};
// This session's lines.
IniFileLines& Ini();

}  // namespace Declarations
