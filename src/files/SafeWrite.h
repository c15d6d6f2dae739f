#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every file the program writes goes through here: the bytes go to a
// temporary file in the same folder, which is then renamed over the old
// file. A crash, a full disk or a failed write leaves the old file as it was.
namespace SafeWrite {

// Writes `data` to `path`, creating missing parent folders.
// Returns true on success. On failure returns false, leaves any existing
// file at `path` untouched and, when `error` is not null, stores a message
// naming the file and the reason.
bool WriteFile(const QString& path, const QByteArray& data, QString* error = nullptr);

// Writes `text` as UTF-8 (same contract as WriteFile).
bool WriteText(const QString& path, const QString& text, QString* error = nullptr);

// Reads the whole file. Returns false (and leaves *data untouched) when the
// file is missing or unreadable, with a message in *error when not null.
bool ReadFile(const QString& path, QByteArray* data, QString* error = nullptr);

// Removes what interrupted saves left in `folder`: for each file name in
// `names`, the temporary files "<name>.XXXXXX" (six letters, the form the
// writer gives them) that a kill or a crash between writing and renaming
// left beside it. Touches no other file: not the files themselves, not
// other names, not folders or links. Returns the paths removed.
QStringList RemoveLeftovers(const QString& folder, const QStringList& names);

}  // namespace SafeWrite
