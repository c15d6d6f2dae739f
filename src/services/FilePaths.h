#pragma once

#include <QString>
#include <QUrl>

// The paths of chosen and dropped files.
namespace FilePaths {

// The file last chosen in the program-file dialogs (FileCommands): they
// start there and remember the new choice. Kept in zezid.ini between runs
// (it is that file's default path line).
QString& DefaultPath();

// The native path of a dropped or chosen file item; empty for an item that
// is no local file.
QString GetFolderPath(const QUrl& item);
// True when the item has a native path.
bool CheckPath(const QUrl& item);

}  // namespace FilePaths
