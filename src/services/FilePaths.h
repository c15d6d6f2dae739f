#pragma once

#include <QString>
#include <QUrl>

// The paths of chosen and dropped files.
namespace FilePaths {

// The native path of a dropped or chosen file item; empty for an item that
// is no local file.
QString GetFolderPath(const QUrl& item);
// True when the item has a native path.
bool CheckPath(const QUrl& item);

}  // namespace FilePaths
