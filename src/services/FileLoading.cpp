#include "services/FileLoading.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "format/FileFormats.h"
#include "io/FolderFiles.h"
#include "io/ProgramFiles.h"
#include "io/ResourceFiles.h"
#include "io/SafeWrite.h"
#include "io/SavedContent.h"
#include "io/SnapshotFile.h"
#include "model/BankListSignals.h"
#include "model/CountedNoun.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/SnapshotStore.h"
#include "services/BankLoaderSignals.h"
#include "services/QuitSequence.h"
#include "services/SettingsStore.h"

namespace FileLoading {

namespace {

namespace layout = carvelle::resource_layout;
using Banks = EditorMemory::ProgramBanks;

// The three stored bank files, in the order of their banks.
enum class BankFile : int { kUser = 0, kFactory = 1, kAddOn = 2 };
constexpr int kBankFiles = 3;
using KeptFiles = std::array<bool, kBankFiles>;
using SavedFiles = std::array<carvelle::SavedContent, kBankFiles>;

// What the start-up load found of one stored file.
struct StoredFileRead {
  bool exists = false;
  bool empty = true;       // read as no bytes (missing, empty or unreadable)
  bool filled = false;     // its banks hold its programs
  carvelle::Status accepted = carvelle::Status::Ok();  // also Ok when it gave no bytes
  carvelle::SavedContent saved;  // what it holds, when filled
};
using StoredFileReads = std::array<StoredFileRead, kBankFiles>;

}  // namespace

struct BankFilesLoad {
  QString folder;
  std::future<StoredFileReads> result;  // valid once a worker reads
};

StoredFiles::StoredFiles() = default;

StoredFiles::~StoredFiles() {
  // A load under way writes the banks when it is taken in: it ends (and is
  // dropped) before anything else goes.
  EndBankFiles();
}

namespace {

int FirstBank(BankFile file) { return static_cast<int>(file) * layout::kBanksInFile; }

QString FileName(BankFile file) {
  switch (file) {
    case BankFile::kUser: return SettingsStore::DataUserFileName();
    case BankFile::kFactory: return SettingsStore::DataFactoryFileName();
    case BankFile::kAddOn: return SettingsStore::DataAddOnFileName();
  }
  return QString();
}

QByteArray StartTag() { return QByteArray(layout::kBankStartMarker); }
QByteArray EndTag() { return QByteArray(layout::kBankEndMarker); }

// Where the 2,097,152-byte payload of a bank data file starts in `text`,
// or the reason it holds none.
carvelle::Status BankPayload(const QByteArray& text, const QString& what, qsizetype* offset) {
  qsizetype length = 0;
  return carvelle::FindTaggedRecords(StartTag(), EndTag(), text, carvelle::kProgramSize,
                     layout::kBanksInFile * layout::kProgramsInBank, what, offset, &length, nullptr);
}

// Appends the programs of four banks of `banks` to `text`, straight from the programs.
void AppendBanks(const Banks& banks, int first_bank, QByteArray* text) {
  for (int bank = first_bank; bank < first_bank + layout::kBanksInFile; ++bank) {
    for (int slot = 0; slot < layout::kProgramsInBank; ++slot) {
      const ProgramRecord& program = banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
      text->append(reinterpret_cast<const char*>(program.data_bytes.data()),
                   carvelle::kProgramSize);
    }
  }
}

QByteArray FormatBanks(const Banks& banks, int first_bank) {
  QByteArray payload;
  payload.reserve(layout::kBankPayloadSize);
  AppendBanks(banks, first_bank, &payload);
  return payload;
}

// Written into one block, *text's own when it has one: the file is two
// megabytes.
void WriteBankFileText(const Banks& banks, int first_bank, QByteArray* text) {
  text->resize(layout::kBankFileSize);
  char* out = text->data();
  std::memcpy(out, layout::kBankStartMarker, layout::kBankMarkerLength);
  out += layout::kBankMarkerLength;
  for (int bank = first_bank; bank < first_bank + layout::kBanksInFile; ++bank) {
    for (int slot = 0; slot < layout::kProgramsInBank; ++slot) {
      const ProgramRecord& program = banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
      std::memcpy(out, program.data_bytes.data(), carvelle::kProgramSize);
      out += carvelle::kProgramSize;
    }
  }
  std::memcpy(out, layout::kBankEndMarker, layout::kBankMarkerLength);
}

QByteArray BankFileText(const Banks& banks, int first_bank) {
  QByteArray text;
  WriteBankFileText(banks, first_bank, &text);
  return text;
}

// Gives one stored program of `banks` the 4096 bytes at `data`; only the
// program bytes come from a file. Filled in place, as this runs for 1,536
// programs at every start.
void FillProgram(Banks& banks, int bank, int slot, const char* data) {
  banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)].SetData(
      QByteArray::fromRawData(data, carvelle::kProgramSize));
}

// Fills four banks from the payload at `offset` of `text`, which the caller
// found whole. The bank lists are not told.
void FillFourBanks(Banks& banks, int first_bank, const QByteArray& text, qsizetype offset) {
  const char* data = text.constData() + offset;
  for (int bank = first_bank; bank < first_bank + layout::kBanksInFile; ++bank) {
    for (int slot = 0; slot < layout::kProgramsInBank; ++slot, data += carvelle::kProgramSize) {
      FillProgram(banks, bank, slot, data);
    }
  }
}

void TellBankLists(carvelle::BankListSignals& bank_lists, int first_bank) {
  for (int bank = first_bank; bank < first_bank + layout::kBanksInFile; ++bank) {
    emit bank_lists.BankChanged(bank);
  }
}

// Fills the programs of four banks, slot after slot, from a payload that
// comes in pieces of any size.
class BankFiller {
 public:
  BankFiller(Banks& banks, int first_bank) : banks_(banks), first_bank_(first_bank) {}

  void Add(const char* data, qsizetype size) {
    while (size > 0) {
      if (partial_ == 0 && size >= carvelle::kProgramSize) {
        Put(data);
        data += carvelle::kProgramSize;
        size -= carvelle::kProgramSize;
        continue;
      }
      // A program cut by the end of a piece is put together here.
      const qsizetype take = std::min(carvelle::kProgramSize - partial_, size);
      std::memcpy(program_.data() + partial_, data, static_cast<size_t>(take));
      partial_ += take;
      data += take;
      size -= take;
      if (partial_ == carvelle::kProgramSize) {
        Put(program_.data());
        partial_ = 0;
      }
    }
  }

 private:
  void Put(const char* program) {
    if (next_ >= layout::kBanksInFile * layout::kProgramsInBank) return;
    FillProgram(banks_, first_bank_ + next_ / layout::kProgramsInBank, next_ % layout::kProgramsInBank,
                program);
    ++next_;
  }

  Banks& banks_;
  int first_bank_;
  int next_ = 0;  // the next program of the four banks, 0..511
  std::array<char, carvelle::kProgramSize> program_{};
  qsizetype partial_ = 0;
};

// Fills four banks of `banks` from the payload at `offset` of `text` and
// tells the bank lists through `bank_lists`.
void LoadFourBanks(Banks& banks, carvelle::BankListSignals& bank_lists, int first_bank,
                   const QByteArray& text, qsizetype offset) {
  FillFourBanks(banks, first_bank, text, offset);
  TellBankLists(bank_lists, first_bank);
}

void InitializeBanks(Banks& banks, carvelle::ResourceFiles::Files& files, int first_bank) {
  for (int bank = first_bank; bank < first_bank + layout::kBanksInFile; ++bank) {
    for (int slot = 0; slot < layout::kProgramsInBank; ++slot) {
      banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)].InitializeFrom(
          BasicProgramA(files));
    }
  }
}

// The default banks that ship with the program, into four banks. They are
// checked when read (ResourceFiles); should they still not hold four whole
// banks, the banks take the basic program, so that no stored program is
// left without data and the next quit writes a complete file.
void LoadDefaultBanks(Banks& banks, carvelle::ResourceFiles::Files& files,
                      carvelle::BankListSignals& bank_lists, int first_bank) {
  const QByteArray& defaults = DefaultBanksData(files);
  qsizetype offset = 0;
  if (BankPayload(defaults, QStringLiteral("default banks"), &offset).ok()) {
    LoadFourBanks(banks, bank_lists, first_bank, defaults, offset);
  } else {
    InitializeBanks(banks, files, first_bank);
  }
}

// The banks of a file that gives none: the default banks for the User and
// Factory banks, the basic program for the Add-on banks.
void LoadFallback(Banks& banks, carvelle::ResourceFiles::Files& files,
                  carvelle::BankListSignals& bank_lists, BankFile file) {
  if (file == BankFile::kAddOn) {
    InitializeBanks(banks, files, FirstBank(file));
  } else {
    LoadDefaultBanks(banks, files, bank_lists, FirstBank(file));
  }
}

carvelle::Status PreLoad(Banks& banks, carvelle::ResourceFiles::Files& files,
                         carvelle::BankListSignals& bank_lists, BankFile file,
                         const QByteArray& file_text) {
  const int first = FirstBank(file);
  qsizetype offset = 0;
  const bool first_start = file_text.isEmpty();  // no stored file yet
  const carvelle::Status accepted =
      first_start ? carvelle::Status::Ok() : BankPayload(file_text, FileName(file), &offset);
  if (!first_start && accepted.ok()) {
    LoadFourBanks(banks, bank_lists, first, file_text, offset);
    return accepted;
  }
  LoadFallback(banks, files, bank_lists, file);
  return accepted;
}

carvelle::Status PreSave(const Banks& banks, BankFile file, const KeptFiles& kept,
                         SavedFiles& saved) {
  if (kept[static_cast<size_t>(file)]) {
    return carvelle::Status::Error(
        QStringLiteral("%1 could not be read at start-up and could not be moved aside, so it was "
                       "left as it is.")
            .arg(FileName(file)));
  }
  return carvelle::SafeWrite::WriteChanged(FolderFiles::PreferFolder() + FileName(file),
                                           BankFileText(banks, FirstBank(file)),
                                           &saved[static_cast<size_t>(file)]);
}

}  // namespace

QByteArray GetDataFromFile(const QByteArray& start_tag, const QByteArray& end_tag,
                              const QByteArray& source) {
  const qsizetype a = source.indexOf(start_tag);
  const qsizetype b = source.indexOf(end_tag, carvelle::file_format::kEndTagSearchStart);
  if (a < 0 || b < 0 || a >= b) return QByteArray();
  const qsizetype from = a + start_tag.size();
  if (from > b) return QByteArray();  // an end tag inside the start tag
  return source.mid(from, b - from);
}

QByteArray FormatUser(const Banks& banks) { return FormatBanks(banks, FirstBank(BankFile::kUser)); }
QByteArray FormatFactory(const Banks& banks) {
  return FormatBanks(banks, FirstBank(BankFile::kFactory));
}
QByteArray FormatAddOn(const Banks& banks) {
  return FormatBanks(banks, FirstBank(BankFile::kAddOn));
}

QByteArray AllBanksFileText(const Banks& banks) {
  return BankFileText(banks, FirstBank(BankFile::kUser));
}
void AllBanksFileText(const Banks& banks, QByteArray* text) {
  WriteBankFileText(banks, FirstBank(BankFile::kUser), text);
}
QByteArray FactoryBanksFileText(const Banks& banks) {
  return BankFileText(banks, FirstBank(BankFile::kFactory));
}
QByteArray AddOnBanksFileText(const Banks& banks) {
  return BankFileText(banks, FirstBank(BankFile::kAddOn));
}

carvelle::Status LoadSynthBankData(Banks& banks, carvelle::BankListSignals& bank_lists, int bank,
                                   const QByteArray& data) {
  using carvelle::Status;
  if (bank < 0 || bank >= carvelle::kBankCount) {
    return Status::Error(QStringLiteral("bank %1 does not exist").arg(bank));
  }
  if (data.size() != layout::kBankSize) {
    return Status::Error(
        QStringLiteral("bank data: %1 bytes, need %2").arg(data.size()).arg(layout::kBankSize));
  }
  for (int slot = 0; slot < layout::kProgramsInBank; ++slot) {
    FillProgram(banks, bank, slot, data.constData() + qsizetype{slot} * carvelle::kProgramSize);
  }
  emit bank_lists.BankChanged(bank);
  return Status::Ok();
}

carvelle::Status PreLoadUser(Banks& banks, carvelle::ResourceFiles::Files& files,
                             carvelle::BankListSignals& bank_lists, const QByteArray& file_text) {
  return PreLoad(banks, files, bank_lists, BankFile::kUser, file_text);
}

carvelle::Status PreLoadFactory(Banks& banks, carvelle::ResourceFiles::Files& files,
                                carvelle::BankListSignals& bank_lists,
                                const QByteArray& file_text) {
  return PreLoad(banks, files, bank_lists, BankFile::kFactory, file_text);
}

carvelle::Status PreLoadAddOn(Banks& banks, carvelle::ResourceFiles::Files& files,
                              carvelle::BankListSignals& bank_lists, const QByteArray& file_text) {
  return PreLoad(banks, files, bank_lists, BankFile::kAddOn, file_text);
}

std::optional<carvelle::SavedContent::Print> ReadBankFileInSteps(
    QIODevice& file, int first_bank, EditorMemory::ProgramBanks& banks) {
  constexpr qsizetype kStep = 64 * 1024;  // a multiple of the fingerprint's block
  constexpr qsizetype kPayloadEnd = layout::kBankMarkerLength + layout::kBankPayloadSize;
  if (file.size() < layout::kBankFileSize) {
    return std::nullopt;
  }
  std::vector<char> step(static_cast<size_t>(kStep));
  std::array<char, layout::kBankMarkerLength> end_tag{};
  BankFiller filler(banks, first_bank);
  carvelle::SavedContent::PrintInSteps print;
  qsizetype at = 0;  // where `step` starts in the file
  for (;;) {
    const qint64 got = file.read(step.data(), kStep);
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    const char* data = step.data();
    if (at == 0 && (got < layout::kBankMarkerLength ||
                    std::memcmp(data, layout::kBankStartMarker, layout::kBankMarkerLength) != 0)) {
      return std::nullopt;
    }
    print.Add(QByteArrayView(data, got));
    const qsizetype payload_from = std::max<qsizetype>(at, layout::kBankMarkerLength);
    const qsizetype payload_to = std::min<qsizetype>(at + got, kPayloadEnd);
    if (payload_from < payload_to) filler.Add(data + (payload_from - at), payload_to - payload_from);
    const qsizetype tag_from = std::max<qsizetype>(at, kPayloadEnd);
    const qsizetype tag_to = std::min<qsizetype>(at + got, kPayloadEnd + layout::kBankMarkerLength);
    if (tag_from < tag_to) {
      std::memcpy(end_tag.data() + (tag_from - kPayloadEnd), data + (tag_from - at),
                  static_cast<size_t>(tag_to - tag_from));
    }
    at += got;
  }
  if (at < layout::kBankFileSize ||
      std::memcmp(end_tag.data(), layout::kBankEndMarker, layout::kBankMarkerLength) != 0) {
    return std::nullopt;
  }
  return print.Done();
}

namespace {

// DO NOT REORDER: the bank lists load the factory file first.
constexpr std::array<BankFile, kBankFiles> kLoadOrder = {BankFile::kFactory, BankFile::kUser, BankFile::kAddOn};

// Reads one stored file of `folder` and fills its banks of `banks` when it
// is accepted. Touches nothing but those banks, so that it can run on a
// worker thread.
StoredFileRead ReadStoredFile(BankFile file, const QString& folder, Banks& banks) {
  StoredFileRead read;
  const QString name = FileName(file);
  const QString path = folder + name;
  const int first = FirstBank(file);
  read.exists = QFile::exists(path);
  if (read.exists) {
    QFile device(path);
    const std::optional<carvelle::SavedContent::Print> print =
        device.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? ReadBankFileInSteps(device, first, banks)
                                                                 : std::nullopt;
    if (print) {
      read.empty = false;
      read.filled = true;
      read.saved.Note(path, *print);
      return read;
    }
  }
  // Not the usual file: read whole, as any other reader would.
  QByteArray text;
  if (!carvelle::SafeWrite::ReadFile(path, &text).ok()) text.clear();
  read.empty = text.isEmpty();
  if (read.empty) return read;  // nothing stored yet: the fallback fills the banks
  qsizetype offset = 0;
  read.accepted = BankPayload(text, name, &offset);
  if (read.accepted.ok()) {
    FillFourBanks(banks, first, text, offset);
    read.filled = true;
    if (read.exists) read.saved.Note(path, text);
  }
  return read;
}

StoredFileReads ReadStoredFiles(const QString& folder, Banks& banks) {
  // The banks are made here, also when no file fills them (a first start):
  // their megabytes of pages are then not made on the GUI thread.
  (void)banks.rows();
  StoredFileReads reads;
  for (BankFile file : kLoadOrder) reads[static_cast<size_t>(file)] = ReadStoredFile(file, folder, banks);
  return reads;
}

// Takes what the reads found in, on the GUI thread: the banks of the files
// not filled take their fallback, the bank lists are told, refused files
// are moved aside (noted in `kept` when they could not be), what the others
// hold goes to `saved`. One line per refused file.
QStringList TakeStoredFiles(Banks& banks, carvelle::ResourceFiles::Files& files,
                            carvelle::BankListSignals& bank_lists, StoredFileReads& reads,
                            KeptFiles& kept, SavedFiles& saved) {
  QStringList problems;
  for (BankFile file : kLoadOrder) {
    StoredFileRead& read = reads[static_cast<size_t>(file)];
    const QString name = FileName(file);
    if (read.filled) {
      TellBankLists(bank_lists, FirstBank(file));
    } else {
      LoadFallback(banks, files, bank_lists, file);
    }
    bool ok = read.accepted.ok();
    QString why = read.accepted.reason();
    if (ok && read.exists && read.empty) {
      ok = false;
      why = QStringLiteral("%1: empty or unreadable").arg(name);
    }
    if (ok) {
      if (read.exists) saved[static_cast<size_t>(file)] = read.saved;
      continue;
    }
    const QString replaced = file == BankFile::kAddOn
                                 ? QStringLiteral("its banks now hold the basic program")
                                 : QStringLiteral("its banks now hold the default programs");
    QString kept_as;
    if (FolderFiles::SetAside(name, &kept_as)) {
      problems << QStringLiteral("%1. The file was kept as %2 and %3.").arg(why, kept_as, replaced);
    } else {
      kept[static_cast<size_t>(file)] = true;
      problems << QStringLiteral("%1. %2, and the file could not be moved aside: it will not be "
                                 "overwritten.")
                      .arg(why, replaced.left(1).toUpper() + replaced.mid(1));
    }
  }
  // The banks hold the default programs they fell back to: the default
  // banks' bytes go (what needs them later reads them again).
  carvelle::ResourceFiles::Release(files,
                                   QString::fromLatin1(carvelle::ResourceFiles::kDefaultBanksFile));
  return problems;
}

}  // namespace

void StoredFiles::EndBankFiles() {
  if (bank_files_ && bank_files_->result.valid()) bank_files_->result.wait();
  bank_files_.reset();
}

void StoredFiles::BeginBankFiles(Banks& banks) {
  EndBankFiles();  // a load under way gives way to the new one
  auto load = std::make_unique<BankFilesLoad>();
  load->folder = FolderFiles::PreferFolder();
  try {
    // The worker is handed the banks, not the session: it makes them, off
    // this thread, and fills them.
    load->result = std::async(std::launch::async, [folder = load->folder, banks = &banks] {
      return ReadStoredFiles(folder, *banks);
    });
  } catch (const std::system_error&) {
    // No thread to be had: WaitForBankFiles reads the files itself.
  }
  bank_files_ = std::move(load);
}

void StoredFiles::BeginDefaultBanksWhenMissing(carvelle::ResourceFiles::Files& files) const {
  if (!bank_files_) return;
  const QString& folder = bank_files_->folder;
  if (!QFile::exists(folder + FileName(BankFile::kUser)) ||
      !QFile::exists(folder + FileName(BankFile::kFactory))) {
    carvelle::ResourceFiles::BeginReadingDefaultBanks(files);
  }
}

QStringList StoredFiles::WaitForBankFiles(Banks& banks, carvelle::ResourceFiles::Files& files,
                                          carvelle::BankListSignals& bank_lists) {
  if (!bank_files_) return {};
  // Taken first, so that what the take-in calls finds no load under way.
  const std::unique_ptr<BankFilesLoad> load = std::move(bank_files_);
  std::optional<StoredFileReads> reads;
  if (load->result.valid()) {
    try {
      reads = load->result.get();
    } catch (...) {
      // The worker gave up part-way: the files are read again here.
    }
  }
  if (!reads) reads = ReadStoredFiles(load->folder, banks);
  return TakeStoredFiles(banks, files, bank_lists, *reads, kept_file_, saved_file_);
}

QStringList StoredFiles::PreLoadBankFiles(Banks& banks, carvelle::ResourceFiles::Files& files,
                                          carvelle::BankListSignals& bank_lists) {
  EndBankFiles();
  StoredFileReads reads = ReadStoredFiles(FolderFiles::PreferFolder(), banks);
  return TakeStoredFiles(banks, files, bank_lists, reads, kept_file_, saved_file_);
}

carvelle::Status StoredFiles::PreSaveUser(const Banks& banks) {
  return PreSave(banks, BankFile::kUser, kept_file_, saved_file_);
}
carvelle::Status StoredFiles::PreSaveFactory(const Banks& banks) {
  return PreSave(banks, BankFile::kFactory, kept_file_, saved_file_);
}
carvelle::Status StoredFiles::PreSaveAddOn(const Banks& banks) {
  return PreSave(banks, BankFile::kAddOn, kept_file_, saved_file_);
}

void StoredFiles::InstallQuitSteps(QuitSequence::Steps& quit, const Banks& banks) {
  using QuitSequence::QuitStep;
  QuitSequence::SetQuitStep(quit, QuitStep::kSaveUserBanks,
                            [this, &banks] { return PreSaveUser(banks); });
  QuitSequence::SetQuitStep(quit, QuitStep::kSaveFactoryBanks,
                            [this, &banks] { return PreSaveFactory(banks); });
  QuitSequence::SetQuitStep(quit, QuitStep::kSaveAddOnBanks,
                            [this, &banks] { return PreSaveAddOn(banks); });
  QuitSequence::SetQuitStep(quit, QuitStep::kSaveSnapshots, [this] {
    return snapshots_modified ? PreSaveSnapShots() : carvelle::Status::Ok();
  });
}

carvelle::Status LoadSynthAll(carvelle::BankLoaderSignals& loader, const QByteArray& file_text,
                              const QString& file_name) {
  qsizetype offset = 0;
  const carvelle::Status found = BankPayload(file_text, QStringLiteral("All Banks Data file"), &offset);
  if (!found.ok()) return found;
  if (!loader.HasLoader()) return carvelle::Status::Error(QStringLiteral("The bank loader is not available."));
  // The four banks are handed over where they stand in the file.
  loader.BanksLoaded(
      QByteArray::fromRawData(file_text.constData() + offset, layout::kBankPayloadSize), file_name,
      -1);
  return carvelle::Status::Ok();
}

// ---- The stored snapshot list ----

void StoredFiles::AddRecords(const QByteArray& records) {
  if (snapshots_ == nullptr) return;
  ProgramRecord work;
  for (qsizetype at = 0; at + carvelle::kProgramSize <= records.size(); at += carvelle::kProgramSize) {
    work.SetData(records.mid(at, carvelle::kProgramSize));
    SnapshotStore::AddSnapshot(*snapshots_, work);
  }
}

QByteArray StoredFiles::SnapShotsText() const {
  const int count = snapshots_ != nullptr ? snapshots_->list.snapshot_count : 0;
  QList<QByteArray> records;
  records.reserve(count);
  for (int i = 0; i < count; ++i) {
    records.append(snapshots_->list.snapshot_programs[static_cast<size_t>(i)].Data());
  }
  return carvelle::SnapshotFile::Text(records);
}

carvelle::Status StoredFiles::PreLoadSnapShots() {
  using carvelle::Status;
  if (snapshots_preloaded) return Status::Ok();
  const QString name = carvelle::SnapshotFile::StoredName();
  const QByteArray text = FolderFiles::LoadPrefer(name);
  if (text.isEmpty()) return Status::Ok();  // none stored yet: looked for again at the next need

  QByteArray records;
  const Status read = carvelle::SnapshotFile::ReadStored(text, &records);
  // A list stored empty is read again at the next need, as a missing one.
  if (read.ok() && records.isEmpty()) return Status::Ok();

  // Set before the additions, so that they do not start another load.
  snapshots_preloaded = true;
  AddRecords(records);
  if (read.ok()) {
    snapshots_modified = false;
    return Status::Ok();
  }

  const int recovered = static_cast<int>(records.size() / carvelle::kProgramSize);
  // The next quit writes a fresh file in place of the damaged one.
  snapshots_modified = true;
  QString kept_as;
  if (FolderFiles::SetAside(name, &kept_as)) {
    return Status::Error(QStringLiteral("%1. The file was kept as %2; %3 %4 recovered from it.")
                             .arg(read.reason(), kept_as,
                                  carvelle::CountedNoun(recovered, "whole snapshot", "whole snapshots"),
                                  carvelle::WasOrWere(recovered)));
  }
  kept_snapshot_file_ = true;
  return Status::Error(QStringLiteral("%1. %2 %3 recovered; the file could not be moved aside "
                                      "and will not be overwritten.")
                           .arg(read.reason(),
                                carvelle::CountedNoun(recovered, "whole snapshot", "whole snapshots"),
                                carvelle::WasOrWere(recovered)));
}

carvelle::Status StoredFiles::PreSaveSnapShots() {
  const QString name = carvelle::SnapshotFile::StoredName();
  if (kept_snapshot_file_) {
    return carvelle::Status::Error(
        QStringLiteral("%1 could not be read and could not be moved aside, so it was left as it is.")
            .arg(name));
  }
  return FolderFiles::SavePrefer(name, SnapShotsText());
}

carvelle::Status StoredFiles::LoadSnapFile(const QByteArray& file_text) {
  QByteArray records;
  const carvelle::Status read = carvelle::SnapshotFile::ReadExported(file_text, &records);
  if (!read.ok()) return read;
  // The stored snapshots come first.
  if (!snapshots_preloaded) (void)PreLoadSnapShots();
  AddRecords(records);
  return carvelle::Status::Ok();
}

}  // namespace FileLoading
