/*
 * Holds a test's "key: value" lines against a committed text record and reports each difference by
 * key. Both sides are parsed into maps for the comparison of values, then read again as plain
 * lists of keys, since a map forgets the order of lines. Differences are non-fatal failures, so
 * one run names them all and can still write the new record to the folder the environment names.
 */
#include "support/ui/RecordedBytes.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

#include "io/FolderFiles.h"

namespace carvelle_test {

namespace {

// key → value of "<key>: <value>" lines; blank lines and "#" comments skipped.
std::map<QString, QString> Entries(const QStringList& lines) {
  std::map<QString, QString> entries;
  for (const QString& line : lines) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const qsizetype colon = line.indexOf(QStringLiteral(": "));
    // Splits at the first ": " only, so "a: b: c" gives key "a" and value "b: c". A line without
    // one becomes a key with an empty value, and a repeated key keeps its last value.
    entries[colon < 0 ? line : line.left(colon)] = colon < 0 ? QString() : line.mid(colon + 2);
  }
  return entries;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

void EmptySettingsAndDataFolders() {
  for (const QString& folder : {FolderFiles::AppAppPath(), FolderFiles::PreferFolder()}) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
  }
}

QString SizeAndHash(const QByteArray& bytes) {
  return QStringLiteral("%1 %2").arg(bytes.size()).arg(
      QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
}

void ExpectRecorded(const QString& record, const QStringList& lines, const QList<RecordedFile>& files) {
  const QString wanted_path = QStringLiteral(CARVELLE_RECORDED_DIR "/") + record;
  QFile wanted_file(wanted_path);
  QStringList wanted_lines;
  if (wanted_file.open(QIODevice::ReadOnly)) {
    wanted_lines = QString::fromUtf8(wanted_file.readAll()).split('\n');
  } else {
    // The comparison goes on with an empty record: each line got is then reported as new, and the
    // new record can still be written below.
    ADD_FAILURE() << "no record " << wanted_path.toStdString();
  }
  const std::map<QString, QString> wanted = Entries(wanted_lines);
  const std::map<QString, QString> got = Entries(lines);
  for (const auto& [key, value] : wanted) {
    const auto it = got.find(key);
    if (it == got.end()) {
      ADD_FAILURE() << record.toStdString() << ": missing " << key.toStdString();
    } else if (it->second != value) {
      ADD_FAILURE() << record.toStdString() << ": " << key.toStdString() << " differs\n  recorded: "
                    << value.toStdString() << "\n  got:      " << it->second.toStdString();
    }
  }
  for (const auto& [key, value] : got) {
    if (!wanted.count(key)) ADD_FAILURE() << record.toStdString() << ": new " << key.toStdString() << ": " << value.toStdString();
  }
  // The order is part of the record too.
  QStringList wanted_keys, got_keys;
  for (const QString& line : wanted_lines) {
    if (!line.isEmpty() && !line.startsWith('#')) wanted_keys << line.section(QStringLiteral(": "), 0, 0);
  }
  for (const QString& line : lines) got_keys << line.section(QStringLiteral(": "), 0, 0);
  // With unequal counts some key is missing or new and already reported, and the order would
  // differ for that reason alone.
  if (wanted.size() == got.size()) {
    EXPECT_EQ(got_keys, wanted_keys) << record.toStdString() << ": order differs";
  }

  const QString folder = qEnvironmentVariable("CARVELLE_RECORD");
  if (folder.isEmpty()) return;
  // The files of "name.txt" go into the folder "name" beside the new record.
  const QString base = folder + '/' + QFileInfo(record).completeBaseName() + '/';
  EXPECT_TRUE(Write(folder + '/' + record, (lines.join('\n') + '\n').toUtf8())) << folder.toStdString();
  for (const RecordedFile& file : files) EXPECT_TRUE(Write(base + file.name, file.bytes)) << file.name.toStdString();
}

}  // namespace carvelle_test
