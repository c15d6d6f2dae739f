#pragma once

#include <QByteArray>
#include <QString>

#include "format/FileTypes.h"
#include "format/Status.h"

class ProgramLibrary;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankLoaderSignals;
class LibrarySignals;
}
namespace FileChooser {
class Chooser;
}

// Saving and loading whole bodies of data steered by a data kind, through
// the file dialogs of the `chooser` each is handed, and the whole-file
// write they end in.
namespace DataKindFiles {

// The data kinds that saving and loading by kind serve.
// DO NOT CHANGE: the menus and windows that call SaveKind and LoadKind pass
// these numbers.
inline constexpr int kAllBanksData = 6;
inline constexpr int kPolySequencerTemplates = 12;
inline constexpr int kUserBanksSysex = 15;
inline constexpr int kArpTemplates = 16;
inline constexpr int kFilterTemplates = 17;
inline constexpr int kLayerTemplates = 18;
inline constexpr int kFxTemplates = 25;
inline constexpr int kInstrumentTemplates = 27;
// LoadKind options: the SysEx loads that end in the bank loader, and the
// librarian's SysEx load.
inline constexpr int kOptionToBankLoader = 98;
inline constexpr int kOptionToLibrary = 99;

// Saves the data of `kind` (GetDataToSave of `banks`) through a save
// dialog. Nothing opens when the kind has no data (a kind without a source,
// such as the template kinds: a template window saves its own list with
// SaveFileAs). `name`, `option` and `text` are not read.
void SaveKind(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks, int kind,
              const QString& name = QString(), int option = 0, const QString& text = QString());

// Loads a file of `kind` and hands it to the part of the program that takes
// it: kind 6 and kind 15 with option 98 to the bank loader `loader`, 15 with
// option 99 to `library`. No dialog opens for another kind or while the bank
// loader is missing (a template window loads its own list with
// LoadFileAs). A refused file is reported. `name` and `extra` are not read.
// The library announces what it took through `library_signals`; without a
// library and its announcer, no dialog opens for option 99.
void LoadKind(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader, int kind,
              const QString& name = QString(), int option = 0, int extra = 0,
              ProgramLibrary* library = nullptr,
              carvelle::LibrarySignals* library_signals = nullptr);

// True when LoadKind(loader, kind, option) has a receiver (a menu item
// enables by it).
bool CanLoad(const carvelle::BankLoaderSignals& loader, int kind, int option = 0);

// Writes `data` as the whole file at `path`, replacing any file there: the
// new bytes go to a temporary file that replaces the old one only once it
// is complete. On failure the old file is untouched.
carvelle::Status SaveFile(const QString& path, const QByteArray& data);
// The same write, for files in the data folder.
carvelle::Status SaveSettings(const QString& path, const QByteArray& data);

// The file type of a data kind: 5, 6, 12, 16, 17, 18, 19, 25 and 27 have
// their own, every other kind is Raw Sysex Data.
const FileTypes::FileType& GetFilterType(int kind);

// The data a save of `kind` writes from `banks` (kinds 6 and 15); empty for
// any other kind.
QByteArray GetDataToSave(const EditorMemory::ProgramBanks& banks, int kind);

// Save dialog "Save   " + the kind's type name, then the whole-file write
// of `data`. Returns true when written; false when there was nothing to
// save (`data` empty), the user cancelled, or the write failed (reported).
bool SaveFileAs(FileChooser::Chooser& chooser, int kind, const QString& name,
                const QByteArray& data);

// Open dialog "Load " + the kind's type name; the whole chosen file, or
// empty when cancelled. A file that cannot be read is reported and gives
// empty. The chosen file's name (without its folder) goes to *file_name
// when one was chosen; cancelled, *file_name is left as it is.
QByteArray LoadFileAs(FileChooser::Chooser& chooser, int kind, const QString& name,
                      QString* file_name = nullptr);

}  // namespace DataKindFiles
