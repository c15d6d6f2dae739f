#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "format/Status.h"

// The snapshot file: "PX______Libr>", whole 4096-byte program records,
// "<PX______Libr". The stored list lives in the data folder as
// "pxsnap.ini"; the same layout serves an exported snapshot file. These
// functions only read and format bytes: adding records to the snapshot list
// is left to the caller.
namespace carvelle::SnapshotFile {

// The name of the stored list's file in the data folder.
QString StoredName();

// The file text of `records` (each 4096 bytes) in their order; the 26-byte
// text of the two tags when there are none.
QByteArray Text(const QList<QByteArray>& records);

// The records of the stored list's text, back to back, in *records. On a
// failure the reason names the file and *records holds the whole records
// found after the start tag (up to an end tag that ends the text, or to
// its end).
Status ReadStored(const QByteArray& text, QByteArray* records);

// The records of an exported snapshot file or a program library file.
// Fails with the reason, *records untouched, when the text holds no whole
// records between the tags.
Status ReadExported(const QByteArray& text, QByteArray* records);

}  // namespace carvelle::SnapshotFile
