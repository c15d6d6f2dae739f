// The library file as bytes: reading and checking a text, the parts of a
// file, and reading and writing the automatic copy in the data folder.
#include "io/LibraryFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#else
#include <filesystem>
#include <system_error>
#endif

#include "format/DataFileNames.h"
#include "io/SafeWrite.h"
#include "model/CategoryNames.h"
#include "model/CountedNoun.h"

namespace carvelle {

namespace {

namespace Format = LibraryFormat;

// The previous copy kept beside the automatic copy in the data folder.
QString AutoCopyBackupName() { return QString::fromLatin1(DataFileNames::kLibraryBackup); }

QByteArray StartMarker() { return QByteArray::fromRawData(Format::kStartMarker, Format::kMarkerSize); }
QByteArray EndMarker() { return QByteArray::fromRawData(Format::kEndMarker, Format::kMarkerSize); }

// Finds the end marker where the records end: only at a record boundary,
// and there only with the first tag and room for all 31 tags after it (or
// with nothing after it, in an image without names). Program bytes are not
// escaped and a record may begin with the marker and the first tag, so the
// last such boundary is taken: names that hold no tag cannot spell one
// there. An image the writer made always has names, so a marker that ends
// the file counts only where no boundary is followed by names (the last
// name may end with the marker's text). Returns its offset, or -1.
qsizetype FindEndMarker(const QByteArray& text) {
  const QByteArray first_tag = Format::Tag(0);
  const QByteArrayView bytes(text);
  constexpr qsizetype kNamesAtLeast = qsizetype{Format::kCategories} * Format::kTagSize;
  const auto marker_at = [&](qsizetype at) {
    return bytes.sliced(at, Format::kMarkerSize) == QByteArrayView(Format::kEndMarker, Format::kMarkerSize);
  };
  const qsizetype room = bytes.size() - 2 * Format::kMarkerSize - kNamesAtLeast;
  if (room >= 0) {
    for (qsizetype at = Format::kMarkerSize + room / Format::kRecordSize * Format::kRecordSize;
         at >= Format::kMarkerSize; at -= Format::kRecordSize) {
      if (marker_at(at) && bytes.sliced(at + Format::kMarkerSize, Format::kTagSize) == QByteArrayView(first_tag)) {
        return at;
      }
    }
  }
  const qsizetype last = bytes.size() - Format::kMarkerSize;
  if (last >= Format::kMarkerSize && (last - Format::kMarkerSize) % Format::kRecordSize == 0 && marker_at(last)) {
    return last;
  }
  return -1;
}

// A name beside `name` of the form the start-up sweep removes as what an
// interrupted save left ("<name>.XXXXXX", six random letters), which no
// file has now.
QString FreeLeftoverName(const QString& name) {
  constexpr int kRandomLetters = 6;
  constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  constexpr int kLetterCount = static_cast<int>(sizeof kLetters) - 1;
  QString candidate;
  do {
    candidate = name + u'.';
    for (int i = 0; i < kRandomLetters; ++i) {
      candidate += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(kLetterCount)]);
    }
  } while (QFileInfo::exists(candidate));
  return candidate;
}

// Puts the file `from` in place of `to` in one step: `to` names its old
// file or the new one at every moment, never none.
bool ReplaceByRename(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
  return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#else
  std::error_code error;
  std::filesystem::rename(from.toStdWString(), to.toStdWString(), error);
  return !error;
#endif
}

// Copies the file at `path` (through a link, the file it names) to `to`,
// made here and never an existing file, forced to the disk and carrying the
// time `path` was last changed, as a second name of it would. On failure
// `to` is removed and false returned.
bool CopyWithItsTime(const QString& path, const QString& to) {
  QFile from(path);
  if (!from.open(QIODevice::ReadOnly)) return false;
  QFile copy(to);
  if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
  constexpr qint64 kBlock = qint64{1} << 20;
  bool ok = true;
  while (ok && !from.atEnd()) {
    const QByteArray block = from.read(kBlock);
    ok = from.error() == QFileDevice::NoError && copy.write(block) == block.size();
  }
  ok = ok && copy.flush();
#ifdef Q_OS_UNIX
  ok = ok && ::fsync(copy.handle()) == 0;
#endif
  ok = ok && copy.setFileTime(QFileInfo(path).lastModified(), QFileDevice::FileModificationTime);
  copy.close();
  if (!ok) copy.remove();
  return ok;
}

// Gives the file at `path` the second name `previous`, which keeps the old
// bytes once the atomic writer puts a new file in place of `path`; an older
// `previous` is replaced. The new second name is made under a temporary
// name and renamed over `previous`, so that a kill at any moment leaves
// one whole `previous` (the older or the new one); a temporary name left
// by a kill is one the start-up sweep removes. `path` never disappears on
// the way. Where `path` is a link, the second name is one of the file it
// names (a second name of the link would show the new library once it is
// written through the link). Where the system or the file system makes no
// second names, the file is copied under the same temporary name.
bool KeepPrevious(const QString& path, const QString& previous) {
  const QString temporary = FreeLeftoverName(previous);
  bool made = false;
#ifdef Q_OS_UNIX
  made = ::linkat(AT_FDCWD, QFile::encodeName(path).constData(), AT_FDCWD,
                  QFile::encodeName(temporary).constData(), AT_SYMLINK_FOLLOW) == 0;
#endif
  if (!made && !CopyWithItsTime(path, temporary)) return false;
  const bool replaced = ReplaceByRename(temporary, previous);
  // A rename between two names of one file leaves both (a `previous` that
  // is already a second name of `path`, after a write that failed): the
  // temporary name goes.
  if (QFileInfo::exists(temporary)) QFile::remove(temporary);
  return replaced;
}

// Reads the whole file at `path` into *data, telling how far it came in
// *percent (0..`share`) when given. False when it could not be read.
bool ReadInSteps(const QString& path, QByteArray* data, std::atomic<int>* percent, int share) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  constexpr qint64 kStep = qint64{1} << 20;
  const qint64 size = file.size();
  QByteArray bytes(size, Qt::Uninitialized);
  qint64 done = 0;
  while (done < size) {
    const qint64 got = file.read(bytes.data() + done, std::min(kStep, size - done));
    if (got < 0) return false;
    if (got == 0) break;  // the file became shorter
    done += got;
    if (percent) percent->store(static_cast<int>(done * share / size), std::memory_order_relaxed);
  }
  bytes.truncate(done);
  bytes += file.readAll();  // or longer
  if (file.error() != QFileDevice::NoError) return false;
  *data = std::move(bytes);
  return true;
}

}  // namespace

Status ReadLibraryNames(const QByteArray& section, LibraryNames* names) {
  if (section.isEmpty()) return Status::Ok();
  qsizetype tag_at = 0;
  for (int i = 0; i < Format::kCategories; ++i) {
    const qsizetype name_at = tag_at + Format::kTagSize;
    qsizetype end = section.size();
    if (i < Format::kLastCategory) {
      end = section.indexOf(Format::Tag(i + 1), name_at);
      if (end < 0) {
        return Status::Error(
            QString("library file: the category names stop after %1 (the file is cut short or damaged)")
                .arg(QString::fromLatin1(Format::Tag(i))));
      }
    }
    (*names)[static_cast<size_t>(i)] = QString::fromUtf8(section.mid(name_at, end - name_at));
    tag_at = end;
  }
  return Status::Ok();
}

Status ReadLibraryFile(const QByteArray& text, LibraryContents* image) {
  const int shortest = 2 * Format::kMarkerSize;
  if (text.size() < shortest) {
    return Status::Error(
        QString("library file: %1 bytes, a library has at least %2").arg(text.size()).arg(shortest));
  }
  if (!text.startsWith(StartMarker())) return Status::Error("library file: no start marker (not a library file)");
  const qsizetype end = FindEndMarker(text);
  if (end < 0) {
    return Status::Error(
        "library file: no end marker after a whole number of programs (the file is cut short or damaged)");
  }
  const QByteArray name_section = text.mid(end + Format::kMarkerSize);
  if (const Status names = ReadLibraryNames(name_section, &image->names); !names.ok()) return names;
  image->name_section = name_section;

  image->records = static_cast<int>((end - Format::kMarkerSize) / Format::kRecordSize);
  const char* records = text.constData() + Format::kMarkerSize;
  const auto record_at = [records](int k) { return records + static_cast<qsizetype>(k) * Format::kRecordSize; };
  // A category byte is never an index: a record whose byte is above 30 is
  // kept, unfiled (category 0, its byte set to 0).
  const auto category_of = [](const char* record) {
    const int category = static_cast<uint8_t>(record[kCategoryByte]);
    return category > Format::kLastCategory ? -1 : category;
  };
  std::array<qsizetype, Format::kCategories> counts{};
  for (int k = 0; k < image->records; ++k) {
    const int category = category_of(record_at(k));
    ++counts[static_cast<size_t>(category < 0 ? 0 : category)];
  }
  for (int i = 0; i < Format::kCategories; ++i) image->blocks[static_cast<size_t>(i)].reserve(counts[static_cast<size_t>(i)]);
  for (int k = 0; k < image->records; ++k) {
    const int category = category_of(record_at(k));
    QByteArray record(record_at(k), Format::kRecordSize);
    if (category < 0) {
      record[kCategoryByte] = 0;
      ++image->refiled;
    }
    image->blocks[static_cast<size_t>(category < 0 ? 0 : category)].push_back(std::move(record));
  }
  return Status::Ok();
}

QString LibraryRefiledNote(int refiled) {
  if (refiled == 0) return QString();
  return QString("library file: %1 had a category number above 30 and %2 put in \"%3\"")
      .arg(carvelle::CountedNoun(refiled, "program", "programs"), carvelle::WasOrWere(refiled),
           DefaultCategoryName(0));
}

QList<QByteArray> LibraryFileParts(const LibraryRecords& records, const QByteArray& name_section) {
  qsizetype count = 3;
  for (const std::vector<QByteArray>& category : records) count += static_cast<qsizetype>(category.size());
  QList<QByteArray> parts;
  parts.reserve(count);
  parts.append(StartMarker());
  for (const std::vector<QByteArray>& category : records) {
    for (const QByteArray& record : category) parts.append(record);
  }
  parts.append(EndMarker());
  parts.append(name_section);
  return parts;
}

QString LibraryAutoCopyName() { return QString::fromLatin1(DataFileNames::kLibrary); }

LibraryAutoCopy ReadLibraryAutoCopy(const QString& folder, std::atomic<int>* percent) {
  // The read is most of the work; the check and the fingerprint the rest.
  constexpr int kReadShare = 80;
  LibraryAutoCopy result;
  const QString path = folder + LibraryAutoCopyName();
  if (folder.isEmpty() || !QFile::exists(path) || QFileInfo(path).size() == 0) {
    result.nothing = true;
    return result;
  }
  QByteArray data;
  if (!ReadInSteps(path, &data, percent, kReadShare)) {
    result.read = false;
    return result;
  }
  if (data.isEmpty()) {
    result.nothing = true;
    return result;
  }
  result.checked = ReadLibraryFile(data, &result.contents);
  if (result.checked.ok()) result.saved.Note(path, data);
  return result;
}

Status WriteLibraryAutoCopy(const QString& folder, const QList<QByteArray>& parts, bool* written) {
  const QString path = folder + LibraryAutoCopyName();
  // One previous copy is kept beside the new one.
  const bool backup_ok = !QFile::exists(path) || KeepPrevious(path, folder + AutoCopyBackupName());
  const Status write = SafeWrite::WriteParts(path, parts);
  *written = write.ok();
  if (!write.ok()) return write;
  if (!backup_ok) {
    return Status::Error(
        QString("the library was saved, but its previous copy could not be kept as %1").arg(AutoCopyBackupName()));
  }
  return Status::Ok();
}

}  // namespace carvelle
