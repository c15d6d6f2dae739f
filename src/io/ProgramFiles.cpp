/*
 * Saves the basic program and locates fixed-size records between a start and an end tag.
 * FindTaggedRecords() does the searching and bounds checks and yields only a position;
 * TaggedRecords() calls it and copies that range out. Record bytes may look like a tag, so the end
 * tag is tested at record boundaries rather than searched for.
 */
#include "io/ProgramFiles.h"

#include <cstring>

#include "format/DataFileNames.h"
#include "io/FolderFiles.h"
#include "io/SafeWrite.h"
#include "model/ProgramRecord.h"

namespace carvelle {

Status SaveProgramFile(const ProgramRecord& program) {
  return SafeWrite::WriteFile(
      FolderFiles::PreferFolder() + QString::fromLatin1(DataFileNames::kBasicProgram),
      program.Data());
}

namespace {

// The bounds are tested first, so memcmp() never reads outside `source`; a position out of range
// is simply no match.
bool SameBytes(const QByteArray& source, qsizetype at, const QByteArray& tag) {
  return at >= 0 && at + tag.size() <= source.size() &&
         std::memcmp(source.constData() + at, tag.constData(), static_cast<size_t>(tag.size())) == 0;
}

}  // namespace

// REQUIRES: `record_size` above 0, as it is a divisor and the step of the backward search.
Status FindTaggedRecords(const QByteArray& start_tag, const QByteArray& end_tag, const QByteArray& source,
                         int record_size, int records, const QString& what, qsizetype* offset,
                         qsizetype* length, int* recoverable) {
  // Cleared before the first return, so an early failure reports 0 and not the caller's old value.
  if (recoverable) *recoverable = 0;
  const qsizetype tags = start_tag.size() + end_tag.size();
  const qsizetype smallest = tags + (records > 0 ? qsizetype{records} * record_size : 0);
  if (source.size() < smallest) {
    return Status::Error(QStringLiteral("%1: %2 bytes, need %3").arg(what).arg(source.size()).arg(smallest));
  }
  const qsizetype start = source.indexOf(start_tag);
  if (start < 0) return Status::Error(QStringLiteral("%1: no start tag").arg(what));
  const qsizetype body = start + start_tag.size();
  // Counted before the end tag is checked, so the number is there when that check fails. The
  // division drops a partial record: 10000 bytes at 4096 each give 2.
  if (recoverable) {
    // Program bytes may hold the end tag: only the one that ends the file
    // is taken for it.
    const qsizetype limit =
        source.endsWith(end_tag) ? source.size() - end_tag.size() : source.size();
    *recoverable = limit > body ? static_cast<int>((limit - body) / record_size) : 0;
  }
  qsizetype end = body + qsizetype{records} * record_size;
  if (records >= 0) {
    // The first size check counted the whole text, including bytes before the start tag; this one
    // counts from the tag on.
    if (end + end_tag.size() > source.size()) {
      return Status::Error(QStringLiteral("%1: cut short, %2 bytes after the start tag, need %3")
                               .arg(what)
                               .arg(source.size() - body)
                               .arg(end - body + end_tag.size()));
    }
    if (!SameBytes(source, end, end_tag)) {
      return Status::Error(QStringLiteral("%1: no end tag after %2 programs").arg(what).arg(records));
    }
  } else {
    // Program bytes are not escaped and may begin with the end tag, so the
    // tag counts only where it ends the data: the last record boundary that
    // holds it.
    const qsizetype room = source.size() - body - end_tag.size();
    // Starts at the last boundary that leaves room for the end tag and steps back one record at a
    // time. With records of 100 bytes and a room of 250, it tries body + 200, body + 100, then
    // body itself, which means no records.
    end = room < 0 ? -1 : body + room / record_size * record_size;
    while (end >= body && !SameBytes(source, end, end_tag)) end -= record_size;
    if (end < body) {
      return Status::Error(
          QStringLiteral("%1: no end tag where a %2-byte program ends").arg(what).arg(record_size));
    }
  }
  *offset = body;
  *length = end - body;
  return Status::Ok();
}

Status TaggedRecords(const QByteArray& start_tag, const QByteArray& end_tag, const QByteArray& source,
                     int record_size, int records, const QString& what, QByteArray* payload,
                     int* recoverable) {
  qsizetype offset = 0;
  qsizetype length = 0;
  const Status found =
      FindTaggedRecords(start_tag, end_tag, source, record_size, records, what, &offset, &length, recoverable);
  // Returns before the copy, so *payload keeps its earlier contents on failure.
  if (!found.ok()) return found;
  *payload = source.mid(offset, length);
  return Status::Ok();
}

}  // namespace carvelle
