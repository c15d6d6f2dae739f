// The snapshot file: its text from records and its records from a text.
#include "io/SnapshotFile.h"

#include "format/DataFileNames.h"
#include "format/LibraryFormat.h"
#include "format/ProgramFormat.h"
#include "io/ProgramFiles.h"

namespace carvelle::SnapshotFile {

namespace {

namespace format = LibraryFormat;

QByteArray StartTag() { return QByteArray(format::kStartMarker); }
QByteArray EndTag() { return QByteArray(format::kEndMarker); }

}  // namespace

// DO NOT CHANGE: the users' stored snapshots carry this name.
QString StoredName() { return QString::fromLatin1(DataFileNames::kSnapshots); }

// Records are joined with no count or separator, so each must be exactly kProgramSize bytes for
// the readers below to split them again. An empty list gives just the two tags.
QByteArray Text(const QList<QByteArray>& records) {
  QByteArray text = StartTag();
  text.reserve(2 * format::kMarkerSize + records.size() * kProgramSize);
  for (const QByteArray& record : records) text += record;
  text += EndTag();
  return text;
}

// A failed status does not mean empty output: *records then still receives the whole records that
// could be recovered, so callers should look at both.
Status ReadStored(const QByteArray& text, QByteArray* records) {
  int recoverable = 0;
  const Status read =
      TaggedRecords(StartTag(), EndTag(), text, kProgramSize, -1, StoredName(), records, &recoverable);
  if (read.ok()) return read;
  // Records begin right after the start tag: with the tag at 0 and 3 recoverable records, bytes 13
  // to 12,300 are kept.
  const qsizetype body = text.indexOf(StartTag()) + format::kMarkerSize;
  *records = text.mid(body, qsizetype{recoverable} * kProgramSize);
  return read;
}

Status ReadExported(const QByteArray& text, QByteArray* records) {
  // Read into a local first, so a refusal leaves *records untouched, unlike ReadStored.
  QByteArray payload;
  const Status read =
      TaggedRecords(StartTag(), EndTag(), text, kProgramSize, -1, QStringLiteral("snapshot file"), &payload);
  if (!read.ok()) return read;
  // Tags with nothing between them are an error here, since an import would add nothing.
  if (payload.isEmpty()) return Status::Error(QStringLiteral("snapshot file: no programs"));
  *records = std::move(payload);
  return Status::Ok();
}

}  // namespace carvelle::SnapshotFile
