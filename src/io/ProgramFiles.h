#pragma once

#include <QByteArray>
#include <QString>

#include "format/Status.h"

class ProgramRecord;

// The program files: pure readers that look at bytes and return what they
// found, touching no bank, list or window, and the writer of the basic
// program file.
namespace carvelle {

// Stores `program`'s 4096 bytes as the file "Basic Program" in the data
// folder, replacing the earlier file only once the new one is whole.
Status SaveProgramFile(const ProgramRecord& program);

// The records of a file made of a start tag, whole records of
// `record_size` bytes and an end tag: the end tag is looked for only where
// a record ends, so record bytes that spell the end tag (a program named
// "<PX______Data") cannot cut the payload short. With `records` 0 or more
// the end tag must follow exactly that many records; with -1 the last
// record boundary that holds the end tag ends the records (a record may
// begin with the tag's bytes). On success stores the records in *payload.
// A failure's reason names the file (`what`); then, when `recoverable` is
// not null, it takes the whole records found after the start tag, up to an
// end tag that ends the text or to the end of the text.
Status TaggedRecords(const QByteArray& start_tag, const QByteArray& end_tag, const QByteArray& source,
                     int record_size, int records, const QString& what, QByteArray* payload,
                     int* recoverable = nullptr);

// TaggedRecords without the copy: where the records stand in `source`
// (*offset, *length), set only on success.
Status FindTaggedRecords(const QByteArray& start_tag, const QByteArray& end_tag, const QByteArray& source,
                         int record_size, int records, const QString& what, qsizetype* offset,
                         qsizetype* length, int* recoverable);

}  // namespace carvelle
