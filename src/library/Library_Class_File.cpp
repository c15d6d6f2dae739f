// The library file: writing the image, reading it back, and the automatic
// copy in the data folder.
#include "library/Library_Class.h"

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <future>
#include <iterator>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "files/DataFileNames.h"
#include "files/NewRejModule.h"
#include "files/SafeWrite.h"
#include "model/App.h"
#include "model/CategoryNames.h"

// A library file image checked whole, ready to be added.
struct Library_Class::ParsedFile {
  std::array<std::vector<QByteArray>, kCategories> blocks;  // the records of each category
  std::array<QString, kCategories> names;                 // empty: the default name
  QByteArray name_section;
  int records = 0;
  int refiled = 0;  // records whose category byte was above 30
};

namespace {

namespace Format = carvelle::LibraryFormat;
using carvelle::kCategoryByte;

// The automatic copy in the data folder and the previous copy kept beside.
const QString kAutoCopy = QString::fromLatin1(carvelle::DataFileNames::kLibrary);
const QString kAutoCopyBackup = QString::fromLatin1(carvelle::DataFileNames::kLibraryBackup);

const QByteArray kStart = QByteArray::fromRawData(Format::kStartMarker, Format::kMarkerSize);
const QByteArray kEnd = QByteArray::fromRawData(Format::kEndMarker, Format::kMarkerSize);

using ParsedImage = Library_Class::ParsedFile;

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
    return bytes.sliced(at, Format::kMarkerSize) == QByteArrayView(kEnd);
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

// The names after the end marker: all 31 tags in order, or nothing at all.
// A name runs to the next tag; the last one to the end of the file.
carvelle::Status ParseNames(const QByteArray& section, ParsedImage* image) {
  if (section.isEmpty()) return carvelle::Status::Ok();
  qsizetype tag_at = 0;
  for (int i = 0; i < Format::kCategories; ++i) {
    const qsizetype name_at = tag_at + Format::kTagSize;
    qsizetype end = section.size();
    if (i < Format::kLastCategory) {
      end = section.indexOf(Format::Tag(i + 1), name_at);
      if (end < 0) {
        return carvelle::Status::Error(
            QString("library file: the category names stop after %1 (the file is cut short or damaged)")
                .arg(QString::fromLatin1(Format::Tag(i))));
      }
    }
    image->names[static_cast<size_t>(i)] = QString::fromUtf8(section.mid(name_at, end - name_at));
    tag_at = end;
  }
  image->name_section = section;
  return carvelle::Status::Ok();
}

// Checks the whole image before anything is added: fails with the problem
// unless the image can be loaded.
carvelle::Status ParseImage(const QByteArray& text, ParsedImage* image) {
  using carvelle::Status;
  const int shortest = 2 * Format::kMarkerSize;
  if (text.size() < shortest) {
    return Status::Error(
        QString("library file: %1 bytes, a library has at least %2").arg(text.size()).arg(shortest));
  }
  if (!text.startsWith(kStart)) return Status::Error("library file: no start marker (not a library file)");
  const qsizetype end = FindEndMarker(text);
  if (end < 0) {
    return Status::Error(
        "library file: no end marker after a whole number of programs (the file is cut short or damaged)");
  }
  if (const Status names = ParseNames(text.mid(end + Format::kMarkerSize), image); !names.ok()) return names;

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

// Gives the file at `path` the second name `previous`, which keeps the old
// bytes once the atomic writer puts a new file in place of `path`; an older
// `previous` goes. `path` never disappears on the way. Where the system has
// no second names, the file is copied.
bool KeepPrevious(const QString& path, const QString& previous) {
  if (QFile::exists(previous) && !QFile::remove(previous)) return false;
#ifdef Q_OS_UNIX
  if (::link(QFile::encodeName(path).constData(), QFile::encodeName(previous).constData()) == 0) return true;
#endif
  return QFile::copy(path, previous);
}

QString RefiledNote(int refiled) {
  if (refiled == 0) return QString();
  return QString("library file: %1 program(s) had a category number above 30 and were put in \"%2\"")
      .arg(refiled)
      .arg(carvelle::DefaultCategoryName(0));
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

// What reading the automatic copy in `folder` found. It touches nothing but
// its own data, so it runs on any thread.
struct Library_Class::AutoCopyRead {
  bool nothing = false;  // no file or an empty one: a first start
  bool read = true;      // false: the file could not be read
  carvelle::Status checked;
  ParsedFile parsed;
  carvelle::SavedContent saved;  // the file as read, when it can be loaded

  static AutoCopyRead From(const QString& folder, std::atomic<int>* percent) {
    // The read is most of the work; the check and the fingerprint the rest.
    constexpr int kReadShare = 80;
    AutoCopyRead result;
    const QString path = folder + kAutoCopy;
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
    result.checked = ParseImage(data, &result.parsed);
    if (result.checked.ok()) result.saved.Note(path, data);
    return result;
  }
};

struct Library_Class::PendingLoad {
  QString folder;
  std::atomic<int> percent{0};
  std::future<AutoCopyRead> result;  // valid once a worker reads
};

Library_Class::Library_Class() {
  for (int i = 0; i < kCategories; ++i) Cat_Label[static_cast<size_t>(i)] = carvelle::DefaultCategoryName(i);
}

Library_Class::~Library_Class() = default;

QByteArray Library_Class::cat_FormatHeader(int category) const {
  if (!ValidCategory(category)) return QByteArray();
  return Format::Tag(category) + Cat_Label[static_cast<size_t>(category)].toUtf8();
}

QByteArray Library_Class::cat_getCategories() const {
  QByteArray section;
  for (int i = 0; i < kCategories; ++i) section += cat_FormatHeader(i);
  return section;
}

QList<QByteArray> Library_Class::FileParts() const {
  Settle();
  qsizetype count = 3;
  for (const std::vector<Record>& records : records_) count += static_cast<qsizetype>(records.size());
  QList<QByteArray> parts;
  parts.reserve(count);
  parts.append(kStart);
  for (const std::vector<Record>& records : records_) {
    for (const Record& record : records) parts.append(record);
  }
  parts.append(kEnd);
  parts.append(cat_getCategories());
  return parts;
}

QByteArray Library_Class::file_Collect() const {
  const QList<QByteArray> parts = FileParts();
  qsizetype size = 0;
  for (const QByteArray& part : parts) size += part.size();
  QByteArray image;
  image.reserve(size);
  for (const QByteArray& part : parts) image += part;
  return image;
}

QByteArray Library_Class::GET_DATA_FROM_BLOCK(const QByteArray& start, const QByteArray& end,
                                              const QByteArray& text) {
  // The end tag is looked for from the fifth byte on.
  constexpr qsizetype kEndSearchFrom = 4;
  const qsizetype s = text.indexOf(start);
  const qsizetype e = text.indexOf(end, kEndSearchFrom);
  if (s < 0 || e < 0 || s >= e) return QByteArray();
  const qsizetype from = s + start.size();
  if (from > e) return QByteArray();
  return text.mid(from, e - from);
}

QString Library_Class::get_CategoryName(int category) const {
  Settle();
  if (!ValidCategory(category) || CAT_DATA.isEmpty()) return carvelle::DefaultCategoryName(category);
  ParsedImage parsed;
  if (!ParseNames(CAT_DATA, &parsed).ok()) return carvelle::DefaultCategoryName(category);
  const QString& name = parsed.names[static_cast<size_t>(category)];
  return name.isEmpty() ? carvelle::DefaultCategoryName(category) : name;
}

carvelle::Status Library_Class::file_Load(const QByteArray& text, QString* note) {
  return Load(text, false, note);
}

carvelle::Status Library_Class::Load(const QByteArray& text, bool accept_empty, QString* note) {
  Settle();  // a file loaded during the start-up load goes after it
  ParsedImage parsed;
  if (const carvelle::Status checked = ParseImage(text, &parsed); !checked.ok()) return checked;
  if (parsed.records == 0 && !accept_empty) {
    return carvelle::Status::Error(QStringLiteral("library file: it holds no programs"));
  }
  Adopt(parsed);
  if (note) *note = RefiledNote(parsed.refiled);
  return carvelle::Status::Ok();
}

void Library_Class::Adopt(ParsedFile& parsed) {
  CAT_DATA = parsed.name_section;
  for (int i = 0; i < kCategories; ++i) {
    std::vector<Record>& records = records_[static_cast<size_t>(i)];
    std::vector<Record>& loaded = parsed.blocks[static_cast<size_t>(i)];
    if (records.empty()) {
      records = std::move(loaded);
    } else {
      records.insert(records.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
    }
    const QString& name = parsed.names[static_cast<size_t>(i)];
    Cat_Label[static_cast<size_t>(i)] = name.isEmpty() ? carvelle::DefaultCategoryName(i) : name;
  }
}

carvelle::Status Library_Class::PreLoad_Lib() {
  WaitForLoad();
  AutoCopyRead read = AutoCopyRead::From(App::path_Preferences(), nullptr);
  return TakeAutoCopy(read);
}

carvelle::Status Library_Class::TakeAutoCopy(AutoCopyRead& read) {
  save_blocked_.clear();
  saved_.Forget();
  if (read.nothing) return carvelle::Status::Ok();  // a first start: nothing saved yet

  QString problem;
  if (!read.read) {
    problem = QStringLiteral("it could not be read");
  } else if (read.checked.ok()) {
    Adopt(read.parsed);
    saved_ = read.saved;
    // Loaded; a note still goes to the start-up problems.
    const QString note = RefiledNote(read.parsed.refiled);
    return note.isEmpty() ? carvelle::Status::Ok() : carvelle::Status::Error(note);
  } else {
    problem = read.checked.reason();
  }
  QString kept_as;
  if (NewRejModule::SetAside(kAutoCopy, &kept_as)) {
    return carvelle::Status::Error(
        QString("%1 was not loaded (%2); it was kept as %3 and the library starts empty")
            .arg(kAutoCopy, problem, kept_as));
  }
  save_blocked_ = problem;
  return carvelle::Status::Error(QString("%1 was not loaded (%2) and could not be moved aside; it will "
                                         "not be replaced when the program quits")
                                     .arg(kAutoCopy, problem));
}

void Library_Class::BeginLoad() {
  WaitForLoad();
  pending_ = std::make_unique<PendingLoad>();
  pending_->folder = App::path_Preferences();
}

void Library_Class::StartReading() {
  if (pending_ == nullptr || pending_->result.valid()) return;
  std::atomic<int>* percent = &pending_->percent;
  try {
    pending_->result =
        std::async(std::launch::async, [folder = pending_->folder, percent] { return AutoCopyRead::From(folder, percent); });
  } catch (const std::system_error&) {
    // No thread to be had: WaitForLoad reads the file itself.
  }
}

bool Library_Class::LoadReady() const {
  return pending_ != nullptr && pending_->result.valid() &&
         pending_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int Library_Class::LoadPercent() const {
  constexpr int kAll = 100;
  return pending_ != nullptr ? pending_->percent.load(std::memory_order_relaxed) : kAll;
}

void Library_Class::WaitForLoad() {
  if (pending_ == nullptr) return;
  // Taken first, so that the library's own reads below do not wait again.
  const std::unique_ptr<PendingLoad> pending = std::move(pending_);
  AutoCopyRead read;
  try {
    read = pending->result.valid() ? pending->result.get() : AutoCopyRead::From(pending->folder, nullptr);
  } catch (...) {
    read.read = false;
  }
  load_result_ = TakeAutoCopy(read);
}

carvelle::Status Library_Class::TakeLoadResult() {
  carvelle::Status result = load_result_;
  load_result_ = carvelle::Status::Ok();
  return result;
}

carvelle::Status Library_Class::PreSave_Lib() {
  Settle();  // never a half-loaded library, and only once it is known what the file held
  if (!save_blocked_.isEmpty()) {
    return carvelle::Status::Error(QString("%1 was left as it is: it could not be read at start-up (%2)")
                                       .arg(kAutoCopy, save_blocked_));
  }
  const QString folder = App::path_Preferences();
  if (folder.isEmpty()) {
    return carvelle::Status::Error(QStringLiteral("no data folder to write the library into"));
  }
  // The records go to the file where they are, never joined into one image.
  const QList<QByteArray> parts = FileParts();
  const carvelle::SavedContent::Print print(parts);
  if (saved_.Holds(folder + kAutoCopy, print)) return carvelle::Status::Ok();
  // One previous copy is kept beside the new one.
  const bool backup_ok =
      !QFile::exists(folder + kAutoCopy) || KeepPrevious(folder + kAutoCopy, folder + kAutoCopyBackup);
  const carvelle::Status written = carvelle::SafeWrite::WriteParts(folder + kAutoCopy, parts);
  if (!written.ok()) {
    saved_.Forget();
    return written;
  }
  saved_.Note(folder + kAutoCopy, print);
  if (!backup_ok) {
    return carvelle::Status::Error(
        QString("the library was saved, but its previous copy could not be kept as %1").arg(kAutoCopyBackup));
  }
  return carvelle::Status::Ok();
}
