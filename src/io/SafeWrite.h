#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "format/Status.h"

// Every file the program writes goes through here: the bytes go to a
// temporary file in the same folder, which is then renamed over the old
// file. A crash, a full disk or a failed write leaves the old file as it was.
namespace carvelle::SafeWrite {

// Writes `data` to `path`, creating missing parent folders. On failure
// leaves any existing file at `path` untouched; the reason names the file.
carvelle::Status WriteFile(const QString& path, const QByteArray& data);

// Writes the parts one after another as one file (same contract as
// WriteFile), without joining them in memory first.
carvelle::Status WriteParts(const QString& path, const QList<QByteArray>& parts);

// Writes `text` as UTF-8 (same contract as WriteFile).
carvelle::Status WriteText(const QString& path, const QString& text);

// Reads the whole file. Fails (and leaves *data untouched) when the file is
// missing or unreadable; the reason names the file.
carvelle::Status ReadFile(const QString& path, QByteArray* data);

// Removes what interrupted saves left in `folder`: for each file name in
// `names`, the temporary files "<name>.XXXXXX" (six letters, the form the
// writer gives them) that a kill or a crash between writing and renaming
// left beside it, last changed before `before` (when valid). Touches no
// other file: not the files themselves, not other names, not folders or
// links, not a temporary file of a save under way. Returns the paths removed.
QStringList RemoveLeftovers(const QString& folder, const QStringList& names, const QDateTime& before = QDateTime());

}  // namespace carvelle::SafeWrite

