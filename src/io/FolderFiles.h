#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Paths of the two folders the program keeps its files in, and whole-file
// reads and writes of raw blocks in the data folder. A data-folder file is
// always read whole and written whole; what it holds belongs to its owner.
// Stateless.
#include "format/Status.h"

namespace FolderFiles {

// "/": the separator every folder path below ends with.
QString FileSep();

// The folder of the three settings files (zezid.ini, kvoulmpx.ini,
// carvpf.ini), ending with "/". This is the user's configuration folder
// for the program: the folder of the executable is often not writable.
QString AppAppPath();

// The user's folder that holds the data folder, ending with "/".
QString AppPrefPath();

// The data folder ("Carvelle" in the user's data folder), ending with "/".
QString PreferFolder();

// Writes `block` as the data-folder file `name`, creating the folder when
// missing. The old file is replaced only once the new one is complete.
// On failure the old file is untouched.
carvelle::Status SavePrefer(const QString& name, const QByteArray& block);

// The whole data-folder file `name`; empty when missing, empty or unreadable.
QByteArray LoadPrefer(const QString& name);

// Moves the data-folder file `name` aside as "<name>.damaged" (or
// "<name>.damaged-2", -3, ... when such a file is already there), so that a
// file the program cannot read is kept for the user instead of being
// replaced at the next save. On success the new name goes to *kept_as; fails
// with the reason (the file stays where it was, *kept_as untouched) when
// there is no such file or it cannot be moved.
carvelle::Status SetAside(const QString& name, QString* kept_as = nullptr);

// Earlier versions kept the files one folder deeper, in a folder named
// `nested` inside `folder`. When `folder` holds nothing but that nested
// folder (and the lock of the running program, DataFolderLock), moves everything in it up into `folder` and removes it once
// empty. Never overwrites. Answers one line for each entry that could not
// be moved (empty when all moved or there was nothing to move).
QStringList MoveNestedFolderUp(const QString& folder, const QString& nested);

// MoveNestedFolderUp for the settings folder and the data folder, with the
// program's name as the nested folder; the lines of both.
QStringList MoveFilesFromNestedFolders();

}  // namespace FolderFiles
