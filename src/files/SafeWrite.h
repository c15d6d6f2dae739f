#pragma once

#include <QByteArray>
#include <QString>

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

}  // namespace SafeWrite
