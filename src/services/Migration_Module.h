#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include "format/FileTypes.h"
#include "format/Status.h"

// The whole-file write, the paths of chosen and dropped files, and the
// dialogs of saving and loading by data kind.
namespace Migration_Module {

// The file last chosen in the program-file dialogs (FileCommands): they
// start there and remember the new choice. Kept in zezid.ini between runs
// (it is that file's default path line).
QString& DefaultPath();

// Writes `data` as the whole file at `path`, replacing any file there: the
// new bytes go to a temporary file that replaces the old one only once it
// is complete. On failure the old file is untouched.
carvelle::Status SaveFile(const QString& path, const QByteArray& data);
// The same write, for files in the data folder.
carvelle::Status SaveSettings(const QString& path, const QByteArray& data);

// The native path of a dropped or chosen file item; empty for an item that
// is no local file.
QString GetFolderPath(const QUrl& item);
// True when the item has a native path.
bool CheckPath(const QUrl& item);

// The file type of a data kind: 5, 6, 12, 16, 17, 18, 19, 25 and 27 have
// their own, every other kind is Raw Sysex Data.
const FileTypes::FileType& GetFilterType(int kind);

// The data a save of `kind` writes (Files_Module kinds 6, 12, 15, 16, 17,
// 18, 25, 27); empty for any other kind or when there is nothing to save.
QByteArray GetDataToSave(int kind);

// Save dialog "Save   " + the kind's type name, then the whole-file write
// of `data` (of GetDataToSave when `data` is empty). Returns true when
// written; false when there was nothing to save, the user cancelled, or
// the write failed (reported).
bool SaveFileAs(int kind, const QString& name, const QByteArray& data);

// Open dialog "Load " + the kind's type name; the whole chosen file, or
// empty when cancelled. A file that cannot be read is reported and gives
// empty.
QByteArray LoadFileAs(int kind, const QString& name);

}  // namespace Migration_Module
