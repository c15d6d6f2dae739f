#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include "format/Status.h"

namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
class BankLoaderSignals;
class EditBuffer;
class Questions;
class MidiOutput;
}
namespace FileChooser {
class Chooser;
}
namespace FileLoading {
class StoredFiles;
}

// The open and save dialogs of program, bank, snapshot and library files,
// and the commands that read and write those files through them. Refused
// files and failed writes are reported to the user by message box, naming
// the file and the numbers; a cancelled dialog stays silent. Everything
// runs on the GUI thread; the dialogs are modal and open through the
// `chooser` each command is handed.
namespace FileCommands {

// Open dialog starting at the chooser's DefaultPath. Stores the whole
// chosen file in *data (empty when cancelled or when the file is empty);
// fails with the reason, *data untouched, when it could not be read. A
// chosen file becomes DefaultPath; *chosen_path (when given) is its native
// path, empty after a cancel.
carvelle::Status FileLoadAs(FileChooser::Chooser& chooser, const QString& title,
                            const QString& filter, const QString& name, QByteArray* data,
                            QString* chosen_path = nullptr);

// Save dialog starting at DefaultPath, suggesting PhantomFiles::CheckFileName of
// `name`; writes `data` whole to the chosen file, which becomes
// DefaultPath. *chosen_path (when given) is the chosen file's native path,
// empty after a cancel, which succeeds; fails with the reason, the old
// file untouched, when the write failed.
carvelle::Status FileSaveAs(FileChooser::Chooser& chooser, const QByteArray& data,
                            const QString& title, const QString& filter, const QString& name,
                            QString* chosen_path = nullptr);

// Single program files: saves `data` (a 4096-byte program or its 4688-byte
// edit-buffer dump) as chosen.
bool SaveSingleProgramAs(FileChooser::Chooser& chooser, const QByteArray& data,
                         const QString& name);
// Loads a chosen single-program file into the edit buffer, or into slot
// (bank 0..7, prog 0..127) of the stored `banks` and of the instrument,
// telling the bank lists through `bank_lists`. True when a program was
// loaded; a slot is written through `output`. An edit-buffer load leaves
// `banks` as they are. The text argument is not read.
bool LoadRamProgramAs(FileChooser::Chooser& chooser, EditorMemory::ProgramBanks& banks,
                      carvelle::EditBuffer& edit, carvelle::MidiOutput& output,
                      const QString& text = QString());
bool LoadRomProgramAs(FileChooser::Chooser& chooser, EditorMemory::ProgramBanks& banks,
                      carvelle::EditBuffer& edit, carvelle::BankListSignals& bank_lists,
                      carvelle::MidiOutput& output, const QString& text, int bank, int prog);

// Program bank files: saves bank 0..11 of `banks` as 128 program dumps
// ("Program Bank not complete!" when a program holds no data); loads one into the bank
// loader `loader` with `bank` as its preselected destination.
bool SaveSingleBankAs(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks,
                      int bank, const QString& name);
bool LoadSingleBankAs(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader, int bank,
                      const QString& text = QString());

// Snapshot export and import ("Nothing to save." for an empty list), from
// and into the snapshot list of `stored_files`.
bool SaveSnapShots(FileChooser::Chooser& chooser, const FileLoading::StoredFiles& stored_files,
                   const QString& name = QString());
bool LoadSnapShots(FileChooser::Chooser& chooser, FileLoading::StoredFiles& stored_files,
                   const QString& text = QString());

// The drop kinds.
inline constexpr char kDropProgEdit[] = "ProgEdit";  // single program into the edit buffer
inline constexpr char kDropAllData[] = "AllData";    // All Banks Data file to the bank loader
inline constexpr char kDropBankData[] = "BankData";  // program bank file into stored bank `bank`

// Loads a dropped file by its kind; an All Banks Data file goes to the bank
// loader `loader`, a program bank file goes into bank `bank` of `banks`,
// which is announced on `bank_lists`. True when something was loaded; a refused file is
// reported through `questions`; a program goes out through `output`.
// `index` is not read.
bool LoadDroppedFile(EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                     carvelle::Questions& questions, carvelle::BankLoaderSignals& loader,
                     carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                     const QString& path, int index, const QString& kind, int bank);

}  // namespace FileCommands
