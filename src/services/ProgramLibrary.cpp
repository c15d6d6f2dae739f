/*
 * Keeps a library of program records filed by category, with the category names, and reads and
 * writes it as a library file. At start-up BeginLoad registers the automatic copy, StartReading
 * reads it on a worker thread, and WaitForLoad takes the result into the library on the calling
 * thread. Methods that touch the records call Settle first, so a pending load is taken in before
 * they read or change anything. Changes end in Announce, which tells the listeners. SaveDataFile
 * writes the library back, unless the file already holds the same content or an unreadable one
 * could not be moved aside.
 */
#include "services/ProgramLibrary.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <iterator>
#include <system_error>

#include "format/ProgramFormat.h"
#include "io/FolderFiles.h"
#include "io/LibraryFile.h"
#include "model/CategoryNames.h"
#include "model/ValueTexts.h"
#include "services/DataFiles.h"
#include "services/LibrarySignals.h"

namespace {

using carvelle::kCategoryByte;
using carvelle::kNameLength;
using carvelle::kNameOffset;

// Layer A bytes read for the marks of a library row.
constexpr int kArpByte = carvelle::kArpSwitchByte;
constexpr int kUnisonByte = 358;

// Name bytes below this are control codes that would upset a row; they
// read as blanks and are stored as blanks from then on.
constexpr uint8_t kFirstNameCharacter = 20;

}  // namespace

namespace carvelle::LibraryFormat {

QByteArray Tag(int category) {
  // Two digits for each category, 7 as "07" and 12 as "12": with a bare "1", the tag of category 1
  // would also be found at the start of the tag of category 12.
  return QByteArray(kTagPrefix) + QByteArray::number(category).rightJustified(2, '0');
}

}  // namespace carvelle::LibraryFormat

// The pointer leads into the category's vector, so it holds only until records are added, deleted
// or loaded there. Null means a bad category or an index outside the list.
ProgramLibrary::Record* ProgramLibrary::Find(int category, int index) {
  Settle();
  if (!ValidCategory(category) || index < 0) return nullptr;
  std::vector<Record>& records = records_[static_cast<size_t>(category)];
  return static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)] : nullptr;
}

const ProgramLibrary::Record* ProgramLibrary::Find(int category, int index) const {
  Settle();
  if (!ValidCategory(category) || index < 0) return nullptr;
  const std::vector<Record>& records = records_[static_cast<size_t>(category)];
  return static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)] : nullptr;
}

void ProgramLibrary::Announce() const {
  if (announcer_ != nullptr) emit announcer_->ContentsChanged();
}

bool ProgramLibrary::AddItem(QByteArray& record, int category) {
  Settle();
  if (record.size() != kItemSize || !ValidCategory(category)) return false;
  // Written into the caller's own array before it is stored, so the caller's record carries the
  // category afterwards as well.
  record[kCategoryByte] = static_cast<char>(category);
  records_[static_cast<size_t>(category)].push_back(record);
  Announce();
  return true;
}

void ProgramLibrary::DeleteItem(int index, int category) { DeleteItemS({index}, category); }

// The indexes all count in the list as it stands before the call, in any order; those out of range
// are ignored.
void ProgramLibrary::DeleteItemS(const std::vector<int>& indexes, int category) {
  Settle();
  if (!ValidCategory(category)) return;
  std::vector<Record>& records = records_[static_cast<size_t>(category)];
  std::vector<size_t> gone;
  for (const int index : indexes) {
    if (index >= 0 && static_cast<size_t>(index) < records.size()) gone.push_back(static_cast<size_t>(index));
  }
  // With nothing valid to delete the listeners are not disturbed.
  if (gone.empty()) return;
  std::sort(gone.begin(), gone.end());
  // A repeated index would stall the walk below, which passes each entry once: with 2, 2, 5 the
  // second 2 would never match again and record 5 would stay.
  gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
  // The handles of the records after the first deleted one move up; no
  // record's bytes move.
  size_t kept = gone.front();
  size_t next = 0;
  // Closes the gaps in one pass. With records a b c d e and 1 and 3 to delete, kept starts at 1, c
  // moves to 1, e moves to 2, and the list is cut to a c e.
  for (size_t i = gone.front(); i < records.size(); ++i) {
    if (next < gone.size() && gone[next] == i) {
      ++next;
      continue;
    }
    records[kept++] = std::move(records[i]);
  }
  records.resize(kept);
  Announce();
}

QByteArray ProgramLibrary::Item(int index, int category) const {
  const Record* record = Find(category, index);
  return record != nullptr ? *record : QByteArray();
}

// Returns all kNameLength characters, padding included, and repairs the stored name on the way.
// The repair is kept without an Announce.
QString ProgramLibrary::GetName(int category, int index) {
  Record* record = Find(category, index);
  if (record == nullptr) return QString();
  const char* stored = record->constData() + kNameOffset;
  const bool clean = std::all_of(stored, stored + kNameLength, [](char c) {
    // The cast matters where char is signed: Latin-1 letters from 128 up would be negative and
    // count as control codes.
    return static_cast<uint8_t>(c) >= kFirstNameCharacter;
  });
  if (!clean) {
    // data() is asked for only when there is something to repair, since it can force a private
    // copy of bytes that are shared.
    char* name = record->data() + kNameOffset;
    for (int i = 0; i < kNameLength; ++i) {
      if (static_cast<uint8_t>(name[i]) < kFirstNameCharacter) name[i] = ' ';
    }
  }
  return QString::fromLatin1(record->constData() + kNameOffset, kNameLength);
}

void ProgramLibrary::SetName(int category, int index, const QString& name) {
  Record* record = Find(category, index);
  if (record == nullptr) return;
  // A scratch record lets SetNameA lay out the name; only the name bytes are then taken over, so
  // the rest of the stored program stays as it is.
  ProgramRecord named;
  named.SetNameA(name);
  std::memcpy(record->data() + kNameOffset, named.data_bytes.data() + kNameOffset, kNameLength);
  Announce();
}

void ProgramLibrary::ReplaceItem(int category, int index, const QByteArray& record) {
  // A longer record is accepted and its first kItemSize bytes are used, while AddItem insists on
  // the exact size.
  if (record.size() < kItemSize) return;
  Record* stored = Find(category, index);
  if (stored == nullptr) return;
  std::memcpy(stored->data(), record.constData(), kItemSize);
  Announce();
}

int ProgramLibrary::CategorySize(int category) const {
  Settle();
  if (!ValidCategory(category)) return 0;
  return static_cast<int>(records_[static_cast<size_t>(category)].size());
}

// Returns false when the name is refused. Only a name that holds a tag fills in why; a bad
// category or a name that is too short leaves it alone.
bool ProgramLibrary::SetCategoryName(int category, const QString& name, QString* why) {
  // Names are kept to 20 bytes of UTF-8 in the library file.
  constexpr qsizetype kMinBytes = 2;
  constexpr qsizetype kMaxBytes = 20;
  Settle();  // a rename is not undone by the start-up load
  // The minimum counts bytes, not letters: "e" is refused, while "é", two bytes in UTF-8, passes.
  if (!ValidCategory(category) || name.toUtf8().size() < kMinBytes) return false;
  QString kept = name;
  // Measured again after each cut because characters differ in length: 19 plain letters and an "é"
  // make 21 bytes, and dropping the "é" leaves 19.
  while (kept.toUtf8().size() > kMaxBytes) {
    // Drop whole characters from the end, surrogate pairs as one.
    qsizetype cut = kept.size() - 1;
    // Half a surrogate pair has no valid UTF-8 form, so the pair goes as a whole.
    if (cut > 0 && kept.at(cut).isLowSurrogate() && kept.at(cut - 1).isHighSurrogate()) --cut;
    kept.truncate(cut);
  }
  // In the library file a name runs to the next tag, so a name holding one
  // would come back cut and shift the names after it.
  const QByteArray bytes = kept.toUtf8();
  // Looks at the shortened name, since a tag that was cut off does no harm.
  for (int i = 0; i < kCategories; ++i) {
    const QByteArray tag = carvelle::LibraryFormat::Tag(i);
    if (!bytes.contains(tag)) continue;
    if (why) {
      *why = QStringLiteral("A category name cannot hold \"%1\": the library file separates its "
                            "category names with that text. The name was not changed.")
                 .arg(QString::fromLatin1(tag));
    }
    return false;
  }
  category_names[static_cast<size_t>(category)] = kept;
  Announce();
  return true;
}

void ProgramLibrary::ClearCat(int category) {
  Settle();
  if (!ValidCategory(category)) return;
  records_[static_cast<size_t>(category)].clear();
  Announce();
}

void ProgramLibrary::ClearAll() {
  Settle();
  for (std::vector<Record>& records : records_) records.clear();
  Announce();
}

bool ProgramLibrary::HasData() const {
  Settle();
  return std::any_of(records_.begin(), records_.end(),
                     [](const std::vector<Record>& records) { return !records.empty(); });
}

void ProgramLibrary::SendItem(ProgramRecord& edit, int index, int category) {
  ProgramRecord program;
  // Nothing is sent unless SetData accepts the bytes; for a missing record Item gives it an empty
  // array.
  if (!program.SetData(Item(index, category))) return;
  edit.SendEditProgram(program, ProgramParameters::kLiveEdit);
}

// Reads the category byte inside the record, not the list it is filed in. A missing record gives
// 0, which is also a valid category.
int ProgramLibrary::GetCat(int category, int index) const {
  const Record* record = Find(category, index);
  return record == nullptr ? 0 : static_cast<uint8_t>(record->at(kCategoryByte));
}

bool ProgramLibrary::ArpeggiatorOn(int category, int index) const {
  const Record* record = Find(category, index);
  // A missing record reads as off. The cast keeps values from 128 up from turning negative.
  return record != nullptr && static_cast<uint8_t>(record->at(kArpByte)) > 0;
}

bool ProgramLibrary::UnisonOn(int category, int index) const {
  const Record* record = Find(category, index);
  return record != nullptr && static_cast<uint8_t>(record->at(kUnisonByte)) > 0;
}

// ---- Files and the start-up load ----

struct ProgramLibrary::PendingLoad {
  // Fixed by BeginLoad, so the worker does not have to ask DataFiles from its own thread.
  QString folder;
  std::atomic<int> percent{0};
  // Must stay the last member: members are destroyed in reverse order, and the destructor of a
  // future from std::async waits for its thread, so percent still exists while the worker counts
  // in it.
  std::future<carvelle::LibraryAutoCopy> result;  // valid once a worker reads
};

// Constructor and destructor are defined down here because deleting pending_ needs the complete
// PendingLoad.
ProgramLibrary::ProgramLibrary() = default;

ProgramLibrary::~ProgramLibrary() = default;

QByteArray ProgramLibrary::CatFormatHeader(int category) const {
  if (!ValidCategory(category)) return QByteArray();
  // No length and no terminator is stored: category 3 named "Bass" becomes its tag, ending in 03,
  // then "Bass", and the next tag ends the name.
  return carvelle::LibraryFormat::Tag(category) +
         category_names[static_cast<size_t>(category)].toUtf8();
}

QByteArray ProgramLibrary::CatGetCategories() const {
  QByteArray section;
  for (int i = 0; i < kCategories; ++i) section += CatFormatHeader(i);
  return section;
}

QList<QByteArray> ProgramLibrary::FileParts() const {
  // Settled before both the records and the names are read, so the two come from the same state.
  Settle();
  return carvelle::LibraryFileParts(records_, CatGetCategories());
}

QByteArray ProgramLibrary::FileCollect() const {
  const QList<QByteArray> parts = FileParts();
  // Adding up the sizes first lets the image be allocated once instead of growing part by part.
  qsizetype size = 0;
  for (const QByteArray& part : parts) size += part.size();
  QByteArray image;
  image.reserve(size);
  for (const QByteArray& part : parts) image += part;
  return image;
}

// Returns what lies between the two tags. With start "AA", end "BB" and text "AAxyzBB", s is 0, e
// is 5 and from is 2, which gives the three bytes "xyz". An empty result can mean a missing tag or
// nothing between them.
QByteArray ProgramLibrary::GetDataFromBlock(const QByteArray& start, const QByteArray& end,
                                              const QByteArray& text) {
  // The end tag is looked for from the fifth byte on.
  constexpr qsizetype kEndSearchFrom = 4;
  const qsizetype s = text.indexOf(start);
  const qsizetype e = text.indexOf(end, kEndSearchFrom);
  if (s < 0 || e < 0 || s >= e) return QByteArray();
  const qsizetype from = s + start.size();
  // Start and end tag can overlap in the text, which would make the length negative.
  if (from > e) return QByteArray();
  return text.mid(from, e - from);
}

// Parses the name section that Adopt kept from the last file taken in. Without one, or when it
// cannot be read or the name is empty, the default name is given.
QString ProgramLibrary::GetCategoryName(int category) const {
  Settle();
  if (!ValidCategory(category) || category_data_.isEmpty())
    return carvelle::DefaultCategoryName(category);
  carvelle::LibraryNames names;
  if (!carvelle::ReadLibraryNames(category_data_, &names).ok())
    return carvelle::DefaultCategoryName(category);
  const QString& name = names[static_cast<size_t>(category)];
  return name.isEmpty() ? carvelle::DefaultCategoryName(category) : name;
}

carvelle::Status ProgramLibrary::FileLoad(const QByteArray& text, QString* note) {
  return Load(text, false, note);
}

carvelle::Status ProgramLibrary::Load(const QByteArray& text, bool accept_empty, QString* note) {
  Settle();  // a file loaded during the start-up load goes after it
  carvelle::LibraryContents parsed;
  // Parsed into a local first, so a file that fails the check leaves the library untouched.
  if (const carvelle::Status checked = carvelle::ReadLibraryFile(text, &parsed); !checked.ok()) return checked;
  if (parsed.records == 0 && !accept_empty) {
    return carvelle::Status::Error(QStringLiteral("library file: it holds no programs"));
  }
  Adopt(parsed);
  if (note) *note = carvelle::LibraryRefiledNote(parsed.refiled);
  return carvelle::Status::Ok();
}

// Adds to the library instead of replacing it: a category with 10 records that gets 5 more has 15,
// and the old indexes 0..9 still hold. Names are replaced. The records are moved out of parsed, so
// its blocks are spent afterwards.
void ProgramLibrary::Adopt(carvelle::LibraryContents& parsed) {
  category_data_ = parsed.name_section;
  for (int i = 0; i < kCategories; ++i) {
    std::vector<Record>& records = records_[static_cast<size_t>(i)];
    std::vector<Record>& loaded = parsed.blocks[static_cast<size_t>(i)];
    if (records.empty()) {
      records = std::move(loaded);
    } else {
      records.insert(records.end(), std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()));
    }
    const QString& name = parsed.names[static_cast<size_t>(i)];
    category_names[static_cast<size_t>(i)] =
        name.isEmpty() ? carvelle::DefaultCategoryName(i) : name;
  }
  Announce();
}

carvelle::Status ProgramLibrary::LoadDataFile() {
  // A pending load is finished first; left for later, it would add its records on top of these.
  WaitForLoad();
  carvelle::LibraryAutoCopy read =
      carvelle::ReadLibraryAutoCopy(DataFiles::PathPreferences(), nullptr);
  return TakeAutoCopy(read);
}

carvelle::Status ProgramLibrary::TakeAutoCopy(carvelle::LibraryAutoCopy& read) {
  // Drops what an earlier load left behind, so neither an old block nor an old note of the saved
  // content outlives it.
  save_blocked_.clear();
  saved_.Forget();
  if (read.nothing) return carvelle::Status::Ok();  // a first start: nothing saved yet

  QString problem;
  if (!read.read) {
    problem = QStringLiteral("it could not be read");
  } else if (read.checked.ok()) {
    Adopt(read.contents);
    // Remembers what the file holds, so that SaveDataFile can skip writing a library that has not
    // changed.
    saved_ = read.saved;
    // Loaded; a note still goes to the start-up problems.
    const QString note = carvelle::LibraryRefiledNote(read.contents.refiled);
    return note.isEmpty() ? carvelle::Status::Ok() : carvelle::Status::Error(note);
  } else {
    problem = read.checked.reason();
  }
  const QString auto_copy = carvelle::LibraryAutoCopyName();
  QString kept_as;
  // Once the file is moved away its name is free, and the next save cannot overwrite the programs
  // that were not loaded.
  if (FolderFiles::SetAside(auto_copy, &kept_as)) {
    return carvelle::Status::Error(
        QString("%1 was not loaded (%2); it was kept as %3 and the library starts empty")
            .arg(auto_copy, problem, kept_as));
  }
  // The reason doubles as the flag: while it is not empty, SaveDataFile refuses to write.
  save_blocked_ = problem;
  return carvelle::Status::Error(QString("%1 was not loaded (%2) and could not be moved aside; it will "
                                         "not be replaced when the program quits")
                                     .arg(auto_copy, problem));
}

// Only registers the load. From here on it is pending, whether or not StartReading ever gets a
// worker going.
void ProgramLibrary::BeginLoad() {
  WaitForLoad();
  pending_ = std::make_unique<PendingLoad>();
  pending_->folder = DataFiles::PathPreferences();
}

void ProgramLibrary::StartReading() {
  // A valid result means a worker was already started; a second one would read the same file
  // again.
  if (pending_ == nullptr || pending_->result.valid()) return;
  // Stays good when WaitForLoad moves pending_, because only the owner changes and the PendingLoad
  // itself does not move.
  std::atomic<int>* percent = &pending_->percent;
  try {
    // The async policy forces a real thread. A deferred call would run only when its result is
    // fetched, and LoadReady would never see it ready.
    pending_->result =
        std::async(std::launch::async, [folder = pending_->folder, percent] { return carvelle::ReadLibraryAutoCopy(folder, percent); });
  } catch (const std::system_error&) {
    // No thread to be had: WaitForLoad reads the file itself.
  }
}

bool ProgramLibrary::LoadReady() const {
  // A wait of zero seconds only polls. Without a worker this stays false, so a caller cannot rely
  // on it alone to end a wait; WaitForLoad finishes the load either way.
  return pending_ != nullptr && pending_->result.valid() &&
         pending_->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

int ProgramLibrary::LoadPercent() const {
  constexpr int kAll = 100;
  // Relaxed order is enough, since the data itself is handed over through the future and not
  // through this number.
  return pending_ != nullptr ? pending_->percent.load(std::memory_order_relaxed) : kAll;
}

void ProgramLibrary::WaitForLoad() {
  if (pending_ == nullptr) return;
  // Taken first, so that the library's own reads below do not wait again.
  const std::unique_ptr<PendingLoad> pending = std::move(pending_);
  carvelle::LibraryAutoCopy read;
  try {
    // get() waits for the worker and throws again whatever it threw; without a worker the file is
    // read here, on the calling thread.
    read = pending->result.valid() ? pending->result.get() : carvelle::ReadLibraryAutoCopy(pending->folder, nullptr);
  } catch (...) {
    // An exception is turned into a failed read, so it does not escape from whichever library call
    // had to wait.
    read.read = false;
  }
  // Kept for TakeLoadResult, because the wait can happen inside calls that have no way to report
  // it.
  load_result_ = TakeAutoCopy(read);
}

// Hands out the result once; later calls give Ok until another load ends. It does not wait for a
// pending one.
carvelle::Status ProgramLibrary::TakeLoadResult() {
  carvelle::Status result = load_result_;
  load_result_ = carvelle::Status::Ok();
  return result;
}

carvelle::Status ProgramLibrary::SaveDataFile() {
  Settle();  // never a half-loaded library, and only once it is known what the file held
  if (!save_blocked_.isEmpty()) {
    return carvelle::Status::Error(QString("%1 was left as it is: it could not be read at start-up (%2)")
                                       .arg(carvelle::LibraryAutoCopyName(), save_blocked_));
  }
  const QString folder = DataFiles::PathPreferences();
  if (folder.isEmpty()) {
    return carvelle::Status::Error(QStringLiteral("no data folder to write the library into"));
  }
  // The records go to the file where they are, never joined into one image.
  const QList<QByteArray> parts = FileParts();
  const carvelle::SavedContent::Print print(parts);
  const QString path = folder + carvelle::LibraryAutoCopyName();
  // The same content at the same path needs no new write.
  if (saved_.Holds(path, print)) return carvelle::Status::Ok();
  bool written = false;
  const carvelle::Status result = carvelle::WriteLibraryAutoCopy(folder, parts, &written);
  // What counts is whether the file was written, not the status. Otherwise the file's content is
  // no longer certain, and forgetting it makes the next save write again.
  if (written) {
    saved_.Note(path, print);
  } else {
    saved_.Forget();
  }
  return result;
}
