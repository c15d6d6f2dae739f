#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace carvelle_test {

// What a recording test got: one named piece of bytes (a file, the packets
// of a step), kept for a maintainer to look at.
struct RecordedFile {
  QString name;
  QByteArray bytes;
};

// Empties the settings and data folders, so that the program starts as on
// a first start and a recording depends on no earlier test's files.
void EmptySettingsAndDataFolders();

// "<size> <sha256 in hex>".
QString SizeAndHash(const QByteArray& bytes);

// Compares `lines` ("<key>: <value>", one per recorded item) with the
// committed record tests/ui/app/recorded/<record>: every key whose value
// differs, is missing or is new fails, named. When CARVELLE_RECORD names a
// folder, the new record and `files` are written under it, in a folder
// named after the record; a maintainer compares them with what the last
// good run wrote and, only for a change meant to be seen, copies the new
// record over the committed one.
void ExpectRecorded(const QString& record, const QStringList& lines, const QList<RecordedFile>& files);

}  // namespace carvelle_test
