/*
 * Holds a collection of program banks in memory, reads and writes it as one file, and edits one
 * bank at a time through a working copy of its programs. Selecting a bank unpacks its bytes from
 * phantom_banks into slots_on_show; edits change slots_on_show first and then write the program
 * back, so the two must be kept in step. Factory programs are listed through the same
 * slots_on_show, and phantom_shown keeps them out of the banks. phantom_bank and phantom_slot
 * follow the list selections, which AssertBp reads afresh. At start, BeginStartUp begins the file
 * read that StartUp collects; SaveAtQuit uses what StartUp noted.
 */
#include "services/PhantomRows.h"

#include <QBuffer>
#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <system_error>

#include "format/FileTypes.h"
#include "format/MemoryPages.h"
#include "format/SevenBitPacking.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "io/SafeWrite.h"
#include "io/SysexExport.h"
#include "model/BankNames.h"
#include "model/Command.h"
#include "model/CountedNoun.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/EditBufferRequests.h"
#include "services/FileChooser.h"
#include "services/FileCommands.h"
#include "services/FileLoading.h"
#include "services/OutgoingBank.h"
#include "services/PhantomFiles.h"
#include "services/ProgramExchange.h"
#include "services/TransferStaging.h"

namespace carvelle {

bool PhantomListing::IsRowSelected(int row) const {
  return std::find(selected.begin(), selected.end(), row) != selected.end();
}

// The column is checked against the row's own cells, since rows are plain string lists and may
// differ in length. A position outside gives an empty string.
QString PhantomListing::CellText(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 ||
      column >= rows[static_cast<size_t>(row)].size())
    return QString();
  return rows[static_cast<size_t>(row)][column];
}

void PhantomListing::Clear() {
  rows.clear();
  selected.clear();
}

// A row that doesn't exist, such as -1, leaves nothing selected; Populate and ListPrograms rely on
// this to drop a selection.
void PhantomListing::SelectRow(int row) {
  selected.clear();
  AddToSelection(row);
}

// Keeps `selected` ascending and free of duplicates: adding 3 to {1, 5} gives {1, 3, 5}. Code that
// takes the front and back of the selection as its lowest and highest row depends on this order.
void PhantomListing::AddToSelection(int row) {
  if (row < 0 || row >= RowCount() || IsRowSelected(row)) return;
  selected.insert(std::upper_bound(selected.begin(), selected.end(), row), row);
}

}  // namespace carvelle

namespace {

constexpr int kProgramBytes = PhantomRows::kProgramBytes;
constexpr int kBankBytes = PhantomRows::kBankBytes;
// Must equal the length of PhantomRows::kMarker without its closing zero: the searches compare
// this many bytes, and the names are read from this far behind the marker's start.
constexpr int kMarkerLength = 10;
// One program's share of a SysEx bank file. LoadBankFromBytes finds message k at k * kDumpBytes,
// so message 2 (counted from 0) starts at byte 9380.
constexpr int kDumpBytes = PhantomRows::kSysexBankBytes / PhantomRows::kPrograms;  // 4690
// Counted from 0: WriteShownBankToBank takes banks 0 to 7 as targets and refuses 8 to 11.
constexpr int kFirstAddOnBank = 8;

// Slots count from 0 inside and from 1 on show: slot 0 gives "001", slot 41 gives "042".
QString Slot3(int slot) { return QStringLiteral("%1").arg(slot + 1, 3, 10, QLatin1Char('0')); }

// The name has to stay in cell 1, because ExeRenamePhantomRow puts the typed text there.
QStringList ProgramRow(const carvelle::CategoryNames& names, int slot,
                       const ProgramRecord& program) {
  return {Slot3(slot), program.Name(), program.Category(names)};
}

QString CollectionFilter() { return FileTypes::Filter({&FileTypes::BankCollection()}); }

// FirstMarker's answer when the device could not be read.
constexpr qint64 kUnreadable = -2;

// Where the first end-of-banks marker stands in `device`, or -1. Read a
// block at a time, so that a large file is never held whole.
qint64 FirstMarker(QIODevice& device) {
  constexpr qint64 kBlock = qint64{1} << 16;
  if (!device.seek(0)) return kUnreadable;
  // Room for a full block behind the carried bytes, of which there are at most kMarkerLength - 1.
  QByteArray block(kBlock + kMarkerLength, Qt::Uninitialized);
  // Each block starts with the last bytes of the one before, so that a
  // marker across two blocks is found.
  qint64 kept = 0;
  // Position in the device of the first byte of `block`, so that a hit at `at` in the block lies
  // at block_start + at in the file.
  qint64 block_start = 0;
  for (;;) {
    const qint64 read = device.read(block.data() + kept, kBlock);
    if (read < 0) return kUnreadable;
    const qint64 size = kept + read;
    const qsizetype at = QByteArrayView(block.constData(), size)
                             .indexOf(QByteArrayView(PhantomRows::kMarker, kMarkerLength));
    if (at >= 0) return block_start + at;
    // The end is tested only after the search, so the bytes of the last read have been looked
    // through by now.
    if (read == 0) return -1;
    // Nine bytes are carried, one fewer than the marker has. That is enough to complete a marker
    // cut by the block's end, and too few to hold a whole one that was already searched. After a
    // first read of 65536 bytes, block_start becomes 65527.
    kept = std::min<qint64>(size, kMarkerLength - 1);
    // memmove, as the ranges can overlap after a short read: with 12 bytes in the block, bytes 3
    // to 11 move to 0 to 8.
    std::memmove(block.data(), block.constData() + size - kept, kept);
    block_start += size - kept;
  }
}

}  // namespace

// slots_on_show has kPrograms records from the start and is only changed record by record, so the
// code indexes it by any slot below kPrograms without asking its size.
PhantomRows::PhantomRows() : slots_on_show(kPrograms) {}

// Built from the data files at the first call and kept. ExeAddCurrentProg compares slots with
// these bytes to tell an initialized slot from a used one, and new banks are filled with them.
const QByteArray& PhantomRows::BasicProgramBytes() {
  if (!basic_program_) {
    ProgramRecord basic;
    basic.InitializeFrom(BasicProgramA(DataFiles()));
    basic_program_ = basic.Data();
  }
  return *basic_program_;
}

// Taken out of the data files at the first call and kept, so that switching between factory banks
// only cuts slices from it.
const QByteArray& PhantomRows::FactoryPayload() {
  if (!factory_payload_) {
    factory_payload_ =
        FileLoading::GetDataFromFile("PX______Data>", "<PX______Data", DefaultBanksData(DataFiles()));
  }
  return *factory_payload_;
}

QString PhantomRows::InitialisedName() {
  ProgramRecord basic;
  basic.InitializeFrom(BasicProgramA(DataFiles()));
  return basic.TrimName();
}

QString PhantomRows::DisplayName(const QByteArray& name) { return QString::fromUtf8(name); }

// Line ends must not get into a stored name: the collection file ends a name with CR LF, so a CR
// inside one would end it early and move the names behind it to the wrong banks.
QByteArray PhantomRows::NameBytes(const QString& text) {
  QByteArray bytes = text.toUtf8();
  bytes.removeIf([](char c) { return c == '\r' || c == '\n'; });
  return bytes;
}

// ---- The collection file ----

QString PhantomRows::PathPhantomData() { return FolderFiles::PreferFolder() + kFileName; }

// Wraps the bytes in a buffer device so that bytes and files go through the same checks in the
// other overload.
carvelle::Status PhantomRows::ReadCollection(const QByteArray& file,
                                              const std::vector<PhantomBank>& old_banks,
                                              std::vector<PhantomBank>* banks) {
  QBuffer buffer;
  buffer.setData(file);
  if (!buffer.open(QIODevice::ReadOnly))
    return carvelle::Status::Error(QStringLiteral("it could not be read"));
  return ReadCollection(buffer, old_banks, banks);
}

// Works in the order size, marker, number of banks, bank bytes, names. The result is built in
// `read` and moved to `banks` at the very end, so an error at any step leaves the caller's vector
// as it was.
carvelle::Status PhantomRows::ReadCollection(QIODevice& device,
                                              const std::vector<PhantomBank>& old_banks,
                                              std::vector<PhantomBank>* banks) {
  using carvelle::Status;
  const qint64 size = device.size();
  if (size < kBankBytes) {
    return Status::Error(
        QStringLiteral("it holds %1, fewer than one bank of %2")
            .arg(carvelle::CountedNoun(size, "byte", "bytes"))
            .arg(kBankBytes));
  }
  const Status unreadable =
      Status::Error(QStringLiteral("it could not be read: %1").arg(device.errorString()));
  // Every file this program writes has the marker right after its last
  // bank. Bank bytes are not escaped (a program name may read
  // "endofbanks"), so the bank boundaries are tried first, the last one
  // first: the names that follow the marker are far shorter than a bank.
  qint64 marker = -1;
  // Starts at the last boundary that still leaves room for a marker. Two banks, the marker and 20
  // bytes of names give k = 2, then 1. A file of exactly one bank gives k = 0, and the loop
  // doesn't run. Boundary 0 is left out, as no bank would stand before it.
  for (qint64 k = (size - kMarkerLength) / kBankBytes; k >= 1 && marker < 0; --k) {
    char found[kMarkerLength];
    if (!device.seek(k * kBankBytes) || device.read(found, kMarkerLength) != kMarkerLength)
      return unreadable;
    if (std::memcmp(found, kMarker, kMarkerLength) == 0) marker = k * kBankBytes;
  }
  if (marker < 0) {
    // No boundary has the marker, so it is searched for at any position and the first one found
    // counts.
    marker = FirstMarker(device);
    if (marker == kUnreadable) return unreadable;
    if (marker < 0) return Status::Error(QStringLiteral("the end-of-banks marker is missing"));
    if (marker < kBankBytes) {
      return Status::Error(
          QStringLiteral("the end-of-banks marker comes before the end of the first bank"));
    }
  }
  // The division drops an incomplete last bank: a marker two and a half banks into the file gives
  // two banks. The half is skipped, because the names are read from behind the marker.
  const qint64 count = marker / kBankBytes;
  // Checked before the vector and the bank blocks are made, so the size of a file alone can't make
  // this ask for more memory than kMaxBanks banks need.
  if (count > kMaxBanks) {
    return Status::Error(
        QStringLiteral("it holds %1 banks, more than %2").arg(count).arg(kMaxBanks));
  }
  // Each bank is read straight into a block of its own.
  std::vector<PhantomBank> read(static_cast<size_t>(count));
  if (!device.seek(0)) return unreadable;
  for (qint64 b = 0; b < count; ++b) {
    PhantomBank& bank = read[static_cast<size_t>(b)];
    bank.data = QByteArray(kBankBytes, Qt::Uninitialized);
    if (device.read(bank.data.data(), kBankBytes) != kBankBytes) return unreadable;
    // Only a provisional name: a name line for this bank replaces it further down.
    if (static_cast<size_t>(b) < old_banks.size())
      bank.name = old_banks[static_cast<size_t>(b)].name;
  }
  if (!device.seek(marker + kMarkerLength)) return unreadable;
  const QByteArray names = device.readAll();
  // One name per line, each ending in CR LF; an empty line names its bank
  // "BANK n", and so does a missing line unless the bank had a name before.
  // A CR without its LF still ends the line. Lines beyond the last bank and
  // text after the last line end are ignored.
  qsizetype start = 0;
  qint64 line = 0;
  // The names "Lead", CR LF, CR LF, "Pads", CR LF give the banks "Lead", "BANK 2" and "Pads". The
  // loop ends as soon as `line` reaches the number of banks, which also keeps the index into
  // `read` in range.
  for (qsizetype k = 0; k < names.size() && line < count; ++k) {
    if (names[k] != '\r') continue;
    PhantomBank& bank = read[static_cast<size_t>(line)];
    bank.name = k == start ? QByteArray("BANK ") + QByteArray::number(line + 1)
                           : names.mid(start, k - start);
    // Without this step over the LF it would become the first character of the next name, and an
    // empty line would no longer be seen as empty.
    if (k + 1 < names.size() && names[k + 1] == '\n') ++k;
    start = k + 1;
    ++line;
  }
  // A bank without a name of its own is named as an empty line names it,
  // so that it keeps that name through the next save and load.
  for (qint64 b = 0; b < count; ++b) {
    PhantomBank& bank = read[static_cast<size_t>(b)];
    if (bank.name.isEmpty()) bank.name = QByteArray("BANK ") + QByteArray::number(b + 1);
  }
  *banks = std::move(read);
  return Status::Ok();
}

carvelle::Status PhantomRows::ReadCollectionFile(const QString& path,
                                                 const std::vector<PhantomBank>& old_banks,
                                                 std::vector<PhantomBank>* banks) {
  QFile file(path);
  // A file that can't be opened is passed on as no bytes at all, so it fails the size check and
  // the user reads that it holds 0 bytes.
  const carvelle::Status status = file.open(QIODevice::ReadOnly)
                                      ? ReadCollection(file, old_banks, banks)
                                      : ReadCollection(QByteArray(), old_banks, banks);
  if (status.ok()) return status;
  return carvelle::Status::Error(
      QStringLiteral("%1 is not a bank collection: %2.").arg(QFileInfo(path).fileName(), status.reason()));
}

// Reads into a vector of its own, because phantom_banks supplies the earlier names during the read
// and must survive a failure. The lists are not refreshed here; the caller has to call Populate.
carvelle::Status PhantomRows::PreLoadPhantom(const QString& path) {
  std::vector<PhantomBank> read;
  const carvelle::Status status = ReadCollectionFile(path, phantom_banks, &read);
  if (status.ok()) phantom_banks = std::move(read);
  return status;
}

// With no banks nothing is written and the answer is still Ok. A file without a bank would be
// refused by ReadCollection when loaded again.
carvelle::Status PhantomRows::PreSavePhantom(const QString& path) const {
  if (phantom_banks.empty()) return carvelle::Status::Ok();
  return carvelle::SafeWrite::WriteParts(path, FileParts());
}

QList<QByteArray> PhantomRows::FileParts() const { return PartsOf(phantom_banks); }

QList<QByteArray> PhantomRows::PartsOf(const std::vector<PhantomBank>& banks) {
  // The banks go out as they are (shared, not copied), then the marker and
  // the names.
  QList<QByteArray> parts;
  // One part per bank and one more for the marker with the names.
  parts.reserve(static_cast<qsizetype>(banks.size()) + 1);
  QByteArray tail(kMarker);
  for (const PhantomBank& bank : banks) {
    // A bank of the wrong size goes out as zero bytes of full length. This keeps the later banks
    // and the marker on the boundaries where ReadCollection looks first.
    parts.append(bank.data.size() == kBankBytes ? bank.data : QByteArray(kBankBytes, '\0'));
    // Names go out in bank order, since a name belongs to its bank only by its line number.
    tail += bank.name;
    tail += "\r\n";
  }
  parts.append(tail);
  return parts;
}

// Works from `path` alone and touches no member, which lets BeginStartUp run it on another thread
// while the object is in use.
PhantomRows::StartRead PhantomRows::ReadAtStart(const QString& path) {
  StartRead read;
  read.path = path;
  // A file that is absent or has no bytes counts as not given: StartUp then begins with one new
  // bank and reports no error, instead of setting a damaged file aside.
  read.given = QFileInfo(path).size() > 0;
  if (!read.given) return read;
  // Start-up begins with no banks, so no bank keeps an earlier name.
  read.status = ReadCollectionFile(path, {}, &read.banks);
  // Travels with the banks to StartUp, which keeps it as saved_ for the save at quitting.
  if (read.status.ok()) read.saved.Note(path, PartsOf(read.banks));
  return read;
}

// A read begun earlier is waited for first. The path is worked out on the calling thread and
// handed over by value, so the worker holds no pointer to this object.
void PhantomRows::BeginStartUp() {
  EndStartRead();
  try {
    start_read_ =
        std::async(std::launch::async, [path = PathPhantomData()] { return ReadAtStart(path); });
  } catch (const std::system_error&) {
    // No thread to be had: StartUp reads the file itself.
  }
}

// Waits for a running read before letting go of its result. A future without a read is left alone,
// as waiting on it is not allowed.
void PhantomRows::EndStartRead() {
  if (start_read_.valid()) start_read_.wait();
  start_read_ = {};
}

// Sets the object back to its starting state first, so that calling it again doesn't carry over
// banks, the write block or the note of an earlier file. Whatever the file holds, it goes on to
// end with the banks read or with a try at adding one initialized bank.
carvelle::Status PhantomRows::StartUp() {
  keep_file_ = false;
  saved_.Forget();
  phantom_banks.clear();
  const QString path = PathPhantomData();
  std::optional<StartRead> begun;
  if (start_read_.valid()) {
    try {
      // Waits if the worker is still reading. An exception from the worker comes out here and
      // leaves `begun` empty.
      begun = start_read_.get();
    } catch (...) {
      // The worker gave up part-way: the file is read again here.
    }
  }
  start_read_ = {};
  // The early result counts only if it was read from the path in force now; if that has changed
  // since BeginStartUp, the file is read here.
  StartRead read = begun && begun->path == path ? std::move(*begun) : ReadAtStart(path);
  if (read.given) {
    if (read.status.ok()) {
      phantom_banks = std::move(read.banks);
      saved_ = read.saved;
      return read.status;
    }
    QString kept_as;
    QString message = read.status.reason();
    if (FolderFiles::SetAside(kFileName, &kept_as)) {
      message +=
          QStringLiteral(" It was kept as %1; the phantom banks start with one bank.").arg(kept_as);
    } else {
      // Blocks SaveAtQuit, which would otherwise replace the user's unreadable file with the
      // single new bank made below.
      keep_file_ = true;
      message += QStringLiteral(" It could not be set aside and will not be written over.");
    }
    (void)ExeAddInitializedBank();
    return carvelle::Status::Error(message);
  }
  (void)ExeAddInitializedBank();
  return carvelle::Status::Ok();
}

// Passes the note made at start-up along with the parts, so that the writer can tell what has
// changed. An empty collection writes nothing and leaves the file on disk as it is.
carvelle::Status PhantomRows::SaveAtQuit() const {
  if (keep_file_) {
    return carvelle::Status::Error(
        QStringLiteral("%1 was not saved: the damaged file there could not be set aside.").arg(kFileName));
  }
  if (phantom_banks.empty()) return carvelle::Status::Ok();
  return carvelle::SafeWrite::WriteChangedParts(PathPhantomData(), FileParts(), &saved_);
}

// ---- Banks ----

bool PhantomRows::AddBank(const QByteArray& data, const QByteArray& name) {
  if (data.size() != kBankBytes) return false;
  if (static_cast<int>(phantom_banks.size()) >= kMaxBanks) {
    Asked().Tell(QStringLiteral("The collection already holds %1 banks, the most it can hold.")
                     .arg(kMaxBanks));
    return false;
  }
  PhantomBank bank;
  bank.data = data;
  // Names of fewer than three bytes are replaced by the bank's number: "AB" given to the fifth
  // bank becomes "5". The number is worked out before the bank is appended, hence the + 1.
  bank.name =
      name.size() < 3 ? QByteArray::number(static_cast<qsizetype>(phantom_banks.size()) + 1) : name;
  phantom_banks.push_back(std::move(bank));
  // Without bound lists the bank is only stored. With them, a row is appended so that row n goes
  // on standing for phantom_banks[n], and the new bank is selected and loaded.
  if (lists_bound_) {
    bank_listing.rows.push_back({QString::number(bank_listing.RowCount() + 1) + '.',
                                 DisplayName(phantom_banks.back().name)});
    bank_listing.SelectRow(bank_listing.RowCount() - 1);
    emit BankListChanged();
    slot_listing.SelectRow(0);
    // Set before SelectBank, because ListPrograms takes the slot to select from phantom_slot after
    // it has emptied the slot list.
    phantom_slot = 0;
    SelectBank();
  }
  return true;
}

// `bank` must be a valid index; it is not checked here. A bank that is too short gives fewer than
// kProgramBytes bytes, which is why ExeAddCurrentProg looks at the size.
QByteArray PhantomRows::ProgramData(int bank, int prog) const {
  return phantom_banks[static_cast<size_t>(bank)].data.mid(
      static_cast<qsizetype>(prog) * kProgramBytes, kProgramBytes);
}

// The sizes are checked, but `bank` and `prog` must be in range. Calling data() gives the bank
// bytes of its own if they are shared, so copies handed out by ExportStr or FileParts don't change
// with it.
void PhantomRows::SetProgramData(int bank, int prog, const QByteArray& program) {
  QByteArray& data = phantom_banks[static_cast<size_t>(bank)].data;
  if (data.size() != kBankBytes || program.size() < kProgramBytes) return;
  std::memcpy(data.data() + static_cast<qsizetype>(prog) * kProgramBytes, program.constData(),
              kProgramBytes);
}

QByteArray PhantomRows::ExportStr(int bank) const {
  return phantom_banks[static_cast<size_t>(bank)].data;
}

// Fills the slots with copies of the basic program. False means that no bank was added, either
// because that program has the wrong size or because AddBank refused.
bool PhantomRows::ExeAddInitializedBank() {
  const QByteArray& program = BasicProgramBytes();
  if (program.size() != kProgramBytes) return false;  // no bank AddBank would take
  // Half a megabyte written at once: its pages made present in one go
  // rather than one page fault at a time (a first start makes this bank).
  QByteArray bank(kBankBytes, Qt::Uninitialized);
  carvelle::MakePagesPresent(bank.constData(), static_cast<size_t>(bank.size()));
  for (int i = 0; i < kPrograms; ++i)
    std::memcpy(bank.data() + static_cast<qsizetype>(i) * kProgramBytes, program.constData(), kProgramBytes);
  return AddBank(bank, kInitialName);
}

void PhantomRows::ExeRenamePhantomBank(int row, const QString& text) {
  if (!phantom_shown || !lists_bound_ || bank_listing.SelectedRow() < 0) return;
  if (row < 0 || row >= static_cast<int>(phantom_banks.size())) return;
  // The list keeps the text as typed.
  if (row < bank_listing.RowCount() && bank_listing.rows[static_cast<size_t>(row)].size() > 1)
    bank_listing.rows[static_cast<size_t>(row)][1] = text;
  // No shortest length applies here, unlike in AddBank. If the third bank's name is emptied, the
  // file gets an empty line for it, and the next load names it "BANK 3".
  phantom_banks[static_cast<size_t>(row)].name = NameBytes(text);
}

// False stands for a cancelled dialog as well as for a failed save, and the failure has been told
// by then. MenuEditNewCollection needs no more than this to decide whether the old banks may go.
bool PhantomRows::SaveThroughDialog(FileChooser::Chooser& chooser) {
  const QString path = PhantomFiles::DialogSave(
      chooser, QStringLiteral("Save Program Banks Collection"), CollectionFilter(), "");
  if (path.isEmpty()) return false;
  const carvelle::Status status = PreSavePhantom(path);
  if (!status.ok()) Asked().Tell(status.reason());
  return status.ok();
}

void PhantomRows::FileSaveSet(FileChooser::Chooser& chooser) {
  if (phantom_shown) (void)SaveThroughDialog(chooser);
}

void PhantomRows::MenuFileLoadBankCollectionFile(FileChooser::Chooser& chooser) {
  if (!phantom_shown) return;
  const QString path = PhantomFiles::DialogLoad(
      chooser, QStringLiteral("Load Program Banks Collection"), CollectionFilter(), "");
  if (path.isEmpty()) return;
  const carvelle::Status status = PreLoadPhantom(path);
  if (!status.ok()) {
    Asked().Tell(status.reason());
    return;
  }
  // The bank number selected before stays selected if the new collection has it; otherwise its
  // first bank is selected.
  Populate();
}

void PhantomRows::MenuEditNewCollection(FileChooser::Chooser& chooser) {
  // OK saves first, NO goes on without saving, Cancel keeps the collection.
  const carvelle::Answer answer =
      Asked().Ask({QStringLiteral("Save Current Collection?"), carvelle::Choices::kCancelOkNo});
  if (answer != carvelle::Answer::kOk && answer != carvelle::Answer::kNo) return;
  // A save that is cancelled or fails keeps the collection.
  if (answer == carvelle::Answer::kOk && !phantom_banks.empty() && !SaveThroughDialog(chooser))
    return;
  phantom_banks.clear();
  (void)ExeAddInitializedBank();
  // The bank list still had the old rows when AddBank appended its own, so row numbers and banks
  // no longer agree. Populate lists the one remaining bank afresh.
  Populate();
}

void PhantomRows::MenuEditAddIntializedbank() {
  if (phantom_shown) (void)ExeAddInitializedBank();
}

void PhantomRows::MenuEditClearBank() {
  if (!phantom_shown || !lists_bound_) return;
  const int s = bank_listing.SelectedRow();
  if (s < 0 || s >= static_cast<int>(phantom_banks.size())) return;
  // phantom_bank isn't changed here. With the second of three banks removed it stays 1, so
  // Populate selects the former third bank; with the last one removed, the first bank is selected.
  phantom_banks.erase(phantom_banks.begin() + s);
  Populate();
}

// ---- Lists and selection ----

int PhantomRows::BindLists() {
  lists_bound_ = true;
  return ++binding_;
}

// Only the latest binding can be undone. If a second window binds before the first lets go, the
// first one's number is out of date and the lists stay bound for the second.
void PhantomRows::Unbind(int binding) {
  if (binding == binding_) lists_bound_ = false;
}

// Rebuilds the bank list from phantom_banks and then loads the selected bank. To be called after
// banks were replaced or removed, since the old rows no longer match the vector then.
void PhantomRows::Populate() {
  if (!lists_bound_) return;
  bank_listing.Clear();
  for (size_t n = 0; n < phantom_banks.size(); ++n) {
    bank_listing.rows.push_back({QString::number(n + 1) + '.', DisplayName(phantom_banks[n].name)});
  }
  const int remembered_slot = phantom_slot;
  bool cleared = false;
  if (phantom_bank >= 0 && phantom_bank < bank_listing.RowCount()) {
    bank_listing.SelectRow(phantom_bank);
  } else {
    bank_listing.SelectRow(-1);
    slot_listing.Clear();
    cleared = true;
  }
  if (bank_listing.SelectedRow() < 0 && bank_listing.RowCount() > 0) bank_listing.SelectRow(0);
  emit BankListChanged();
  // Receivers of BankListChanged may select something and so change phantom_slot. The value from
  // before is put back, as ListPrograms selects by it.
  phantom_slot = remembered_slot;
  // A successful load has already emitted SlotListChanged through ListPrograms. Only a slot list
  // that was emptied above and not filled again still has to be announced.
  if (!LoadSelectedBank() && cleared) emit SlotListChanged();
  // No bank is left to select, so both positions go to -1 and AddDestinationReady refuses until
  // there is a selection.
  if (bank_listing.SelectedRow() < 0) {
    phantom_bank = -1;
    phantom_slot = -1;
  }
}

void PhantomRows::SelectBank(int row) {
  if (!lists_bound_) return;
  bank_listing.SelectRow(row);
  SelectBank();
}

void PhantomRows::SelectBank() { (void)LoadSelectedBank(); }

// True only if a bank was copied into slots_on_show and listed. On false no SlotListChanged has
// been emitted, which Populate makes use of.
bool PhantomRows::LoadSelectedBank() {
  if (!lists_bound_ || bank_listing.RowCount() == 0) return false;
  const int bank = bank_listing.SelectedRow();
  if (bank < 0 || bank >= static_cast<int>(phantom_banks.size())) return false;
  phantom_bank = bank;
  const QByteArray& data = phantom_banks[static_cast<size_t>(bank)].data;
  if (data.size() != kBankBytes) return false;
  // Program s starts at byte s * kProgramBytes; the size check above makes sure that the last
  // slice is a full one too.
  for (int s = 0; s < kPrograms; ++s) {
    (void)slots_on_show[static_cast<size_t>(s)].SetData(data.mid(s * kProgramBytes, kProgramBytes));
  }
  ListPrograms();
  return true;
}

// Rows may come in any order: AddToSelection sorts them and drops repeated and invalid ones.
// phantom_slot is not updated here but by the next AssertBp.
void PhantomRows::SetSlotSelection(const std::vector<int>& rows) {
  if (!lists_bound_) return;
  slot_listing.selected.clear();
  for (int row : rows) slot_listing.AddToSelection(row);
}

void PhantomRows::ListPrograms() {
  if (!lists_bound_) return;
  slot_listing.Clear();
  for (int s = 0; s < kPrograms; ++s)
    slot_listing.rows.push_back(
        ProgramRow(Library().category_names, s, slots_on_show[static_cast<size_t>(s)]));
  // A remembered slot outside the bank is turned into no selection, and the next line reads back
  // what the list accepted.
  slot_listing.SelectRow(phantom_slot >= 0 && phantom_slot < kPrograms ? phantom_slot : -1);
  phantom_slot = slot_listing.SelectedRow();
  emit SlotListChanged();
}

// More than a test: it takes both positions from the lists, so it can change phantom_slot, or set
// it to -1, even when the answer is false. Code that needs the earlier slot must keep its own
// copy.
bool PhantomRows::AssertBp() {
  if (!lists_bound_) return false;
  phantom_bank = bank_listing.SelectedRow();
  phantom_slot = slot_listing.SelectedRow();
  return phantom_bank >= 0 && phantom_slot >= 0;
}

// Gives a copy in ascending order, so callers can change the selection while they go through it.
// It is also empty when no bank is selected, whatever the slot list shows.
std::vector<int> PhantomRows::GetSelected() {
  std::vector<int> rows;
  if (!AssertBp()) return rows;
  for (int row : slot_listing.selected) {
    if (row < slot_listing.RowCount()) rows.push_back(row);
  }
  return rows;
}

// Names only the two ends. Rows 0 and 1 give "1  Lead and 2  Pad", rows 0 to 3 give "1  Lead... to
// 4  Pad"; equal ends give a single entry.
QString PhantomRows::StringPhantomRange(int from, int to) const {
  from = std::clamp(from, 0, kPrograms - 1);
  to = std::clamp(to, 0, kPrograms - 1);
  const auto text = [this](int row) {
    return QString::number(row + 1) + "  " + slots_on_show[static_cast<size_t>(row)].TrimName();
  };
  if (from == to) return text(from);
  const QString joint = to == from + 1 ? QStringLiteral(" and ") : QStringLiteral("... to ");
  return text(from).trimmed() + joint + text(to).trimmed();
}

// Joins the programs on show, which may be factory programs. The result has kBankBytes only if the
// records together supply that many, and MenuExportBank tests for this.
QByteArray PhantomRows::CollectPhantomBank() const {
  QByteArray bank;
  bank.reserve(kBankBytes);
  for (const ProgramRecord& program : slots_on_show) bank += program.Data();
  return bank;
}

// ---- Programs ----

void PhantomRows::Reselect(int count) {
  if (!lists_bound_) return;
  // Kept in a local, because the rows are counted from here: phantom_slot 10 and a count of 3
  // select rows 10, 11 and 12, fewer at the end of the list.
  const int first = phantom_slot;
  slot_listing.SelectRow(first);
  for (int row = first + 1; row < first + count && row < slot_listing.RowCount(); ++row)
    slot_listing.AddToSelection(row);
  emit SlotSelectionChanged();
  // Read after the signal, so that a selection changed by one of its receivers is taken over.
  phantom_bank = bank_listing.SelectedRow();
  phantom_slot = slot_listing.SelectedRow();
}

// Brings the list row and the stored bank up to date with slots_on_show[row]. It calls AssertBp,
// which sets phantom_slot from the list again; callers that loop over slots or reselect afterwards
// therefore keep the slot in a local.
void PhantomRows::UpdateRow(int row) {
  if (row < 0 || row >= kPrograms || !AssertBp()) return;
  const ProgramRecord& program = slots_on_show[static_cast<size_t>(row)];
  if (row < slot_listing.RowCount()) {
    slot_listing.rows[static_cast<size_t>(row)] =
        ProgramRow(Library().category_names, row, program);
    emit SlotRowChanged(row);
  }
  if (phantom_bank < static_cast<int>(phantom_banks.size()))
    SetProgramData(phantom_bank, row, program.Data());
}

// Tests phantom_bank and phantom_slot as they stand, without reading the lists, so it also works
// while none are bound. With `ask` false it refuses silently.
bool PhantomRows::AddDestinationReady(bool ask) {
  if (!phantom_shown || edit_ == nullptr) return false;
  if (phantom_banks.empty() || (lists_bound_ && bank_listing.RowCount() == 0)) {
    if (ask) Asked().Tell(QStringLiteral("No banks avaiable!"));
    return false;
  }
  const bool selected = phantom_bank >= 0 &&
                        phantom_bank < static_cast<int>(phantom_banks.size()) &&
                        phantom_slot >= 0 && phantom_slot < kPrograms;
  if (!selected) {
    if (ask) Asked().Tell(QStringLiteral("Select program destination."));
    return false;
  }
  return true;
}

bool PhantomRows::ExeAddCurrentProg(const QString& name, int category, bool ask) {
  if (!AddDestinationReady(ask)) return false;
  // The slot on show is the selected bank's (the factory view is not phantom_shown).
  const QByteArray current = ProgramData(phantom_bank, phantom_slot);
  // Only a slot that differs from the basic program leads to a question, so an initialized slot is
  // filled without one.
  if (current.size() == kProgramBytes && current != BasicProgramBytes()) {
    ProgramRecord slot;
    (void)slot.SetData(current);
    const QString label = carvelle::FormatPrg(-1, phantom_slot);
    const QString question = "Replace " + label + "  " + slot.TrimName() + "?";
    if (Asked().Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes) return false;
  }
  // A reference, not a copy: the new name and category are set in the edit buffer itself and stay
  // there after the program is stored.
  ProgramRecord& edit = edit_->program();
  edit.SetNameA(name);
  // Keeps the lowest eight bits: 259 becomes 3.
  edit.SetCat(category & 0xFF);
  slots_on_show[static_cast<size_t>(phantom_slot)].CopyFrom(edit);
  // Written directly instead of through UpdateRow, which does nothing unless lists are bound; this
  // way the program is stored in either case.
  SetProgramData(phantom_bank, phantom_slot, edit.Data());
  if (lists_bound_ && phantom_slot < slot_listing.RowCount()) {
    slot_listing.rows[static_cast<size_t>(phantom_slot)] =
        ProgramRow(Library().category_names, phantom_slot, edit);
    emit SlotRowChanged(phantom_slot);
    Reselect(1);
  }
  return true;
}

void PhantomRows::ExeDragToPhantom(const QString& kind) {
  if (!phantom_shown) return;
  if (!AssertBp()) {
    Asked().Tell(QStringLiteral("Select destination."));
    return;
  }
  ProgramLibrary& library = Library();
  // A drag from a bank list only names a place in the exchange pair, so its program is fetched
  // into the drag list here. For the other two kinds the drag list must have been filled already.
  if (kind == QLatin1String("Obj_Bank")) {
    const int64_t bank = exchange_ != nullptr ? exchange_->pair().exchange_bank_a : -1;
    const int64_t slot = exchange_ != nullptr ? exchange_->pair().exchange_slot_a : -1;
    // Without an exchange object both numbers are -1, and this range check turns the drag into an
    // empty one.
    if (banks_ != nullptr && bank >= 0 && slot >= 0 && bank < 12 && slot < kPrograms) {
      library.DragAddProgram((*banks_)[static_cast<size_t>(bank)][static_cast<size_t>(slot)], true);
    }
  } else if (kind != QLatin1String("Obj_Program") && kind != QLatin1String("Obj_Library")) {
    return;
  }
  const int count = library.DragCount();
  if (count == 0) return;
  // The loop below must count from this copy, since UpdateRow sets phantom_slot anew.
  const int s = phantom_slot;
  const auto named = [this](int row) {
    return Slot3(row) + " " + slots_on_show[static_cast<size_t>(row)].TrimName();
  };
  QString question = "Replace: " + named(s);
  // Three programs dropped on slot 10 ask about "011 ..." to "013 ..."; the upper end stops at the
  // last slot, just as the loop does.
  if (count > 1) question += "...  ..." + named(std::min(s + count - 1, kPrograms - 1));
  if (Asked().Ask({question + "?", carvelle::Choices::kYesNo}) != carvelle::Answer::kYes) return;
  // Programs that would fall behind the last slot are left out; they don't run on into the next
  // bank.
  for (int i = 0; i < count && s + i < kPrograms; ++i) {
    slots_on_show[static_cast<size_t>(s + i)].CopyFrom(library.dragged[static_cast<size_t>(i)]);
    UpdateRow(s + i);
  }
  // Emptied only after the programs were placed. A No above returns earlier and leaves the drag
  // list filled.
  library.dragged.clear();
}

// Doesn't ask for phantom_shown, so factory programs can be copied as well and pasted into a bank
// later. The clipboard keeps its content when nothing is selected.
void PhantomRows::ExeCopyFromPhantom() {
  const std::vector<int> rows = GetSelected();
  if (rows.empty()) return;
  ProgramLibrary& library = Library();
  library.clipboard.clear();
  for (int row : rows) library.CopyAddOneProgram(slots_on_show[static_cast<size_t>(row)], false);
}

void PhantomRows::ExePasteToPhantom() {
  const ProgramLibrary& library = Library();
  if (!phantom_shown || !AssertBp() || library.CopyCount() == 0) return;
  const int s = phantom_slot;
  int pasted = 0;
  // `pasted` counts only the programs that fitted: with five on the clipboard and two slots left
  // it ends at 2, and Reselect marks those two.
  for (int j = 0; j < library.CopyCount() && s + j < kPrograms; ++j, ++pasted) {
    slots_on_show[static_cast<size_t>(s + j)].CopyFrom(library.clipboard[static_cast<size_t>(j)]);
    UpdateRow(s + j);
  }
  // UpdateRow may have moved phantom_slot, and Reselect counts from it.
  phantom_slot = s;
  Reselect(pasted);
}

void PhantomRows::ExeInitializePhantom() {
  if (!phantom_shown) return;
  const std::vector<int> rows = GetSelected();
  if (rows.empty()) return;
  for (int row : rows) {
    if (row >= kPrograms) continue;
    // Only the working copy is reset here; the UpdateRow that follows carries it into the bank.
    slots_on_show[static_cast<size_t>(row)].InitializeFrom(BasicProgramA(DataFiles()));
    UpdateRow(row);
  }
  phantom_slot = rows.front();
  Reselect(static_cast<int>(rows.size()));
}

void PhantomRows::ExeRenamePhantomRow(int row, const QString& text) {
  if (row < 0 || row >= kPrograms || !lists_bound_) return;
  // The list keeps the text as typed until the row is listed again.
  if (row < slot_listing.RowCount() && slot_listing.rows[static_cast<size_t>(row)].size() > 1)
    slot_listing.rows[static_cast<size_t>(row)][1] = text;
  // Names are stored as typed, without line ends.
  slots_on_show[static_cast<size_t>(row)].SetNameA(QString::fromUtf8(NameBytes(text)));
  // While factory programs are on show the new name stays in the working copy. UpdateRow would
  // write the whole factory program into the selected phantom bank.
  if (phantom_shown && bank_listing.SelectedRow() >= 0) UpdateRow(row);
}

void PhantomRows::ExeChangeCategory() {
  if (!phantom_shown || !AssertBp()) return;
  const int category = Library().PopCategory(Asked());
  // A negative number means that no category was chosen, and the program stays as it is.
  if (category < 0) return;
  const int slot = phantom_slot;
  slots_on_show[static_cast<size_t>(slot)].SetCat(category);
  UpdateRow(slot);
  phantom_slot = slot;
  Reselect(1);
}

// The numbers are the codes that RunProgramMenuItem switches on, with 0 for a separator; change
// them in both places. With factory programs on show only Copy is offered, since the other items
// write to a bank.
std::vector<std::pair<QString, int>> PhantomRows::ProgramMenuItems() {
  std::vector<std::pair<QString, int>> items;
  const std::vector<int> rows = GetSelected();
  if (rows.empty()) return items;
  const QString name = slots_on_show[static_cast<size_t>(phantom_slot)].TrimName();
  // The rows are sorted, so front and back are the ends of the range; gaps between them don't show
  // in the text.
  const QString range = StringPhantomRange(rows.front(), rows.back());
  const bool several = rows.size() > 1;
  const ProgramLibrary& library = Library();
  if (phantom_shown) items.emplace_back(QStringLiteral("Add Current Program "), 5);
  items.emplace_back(several ? "Copy: " + range : "Copy " + name, 1);
  if (phantom_shown && library.CopyCount() == 1)
    items.emplace_back("Paste " + library.clipboard.front().TrimName(), 2);
  if (phantom_shown && library.CopyCount() > 1) {
    items.emplace_back("Paste " + library.clipboard.front().TrimName() + "..." +
                           library.clipboard.back().TrimName(),
                       2);
  }
  if (phantom_shown) {
    items.emplace_back(QStringLiteral("-"), 0);
    items.emplace_back(several ? "Initialize: " + range : "Initialize " + name, 4);
  }
  return items;
}

void PhantomRows::ShowProgramMenu(int x, int y, carvelle::EditBufferRequests& requests) {
  const auto items = ProgramMenuItems();
  if (items.empty()) return;
  carvelle::MenuItem menu;
  for (const auto& [caption, code] : items) {
    if (code == 0) {
      menu.AddSeparator();
    } else {
      menu.AddItem(caption, code);
    }
  }
  const int chosen = Asked().PopUpMenuAt(menu, QPoint(x, y));
  // Only positive codes stand for a command; anything else means that none was chosen.
  if (chosen > 0) RunProgramMenuItem(chosen, requests);
}

// Reads the selection again, because it may have changed while the menu was open.
void PhantomRows::RunProgramMenuItem(int code, carvelle::EditBufferRequests& requests) {
  if (!AssertBp()) return;
  switch (code) {
    case 1:
      ExeCopyFromPhantom();
      break;
    case 2:
      ExePasteToPhantom();
      break;
    case 3:
      ExeChangeName();
      break;
    case 4:
      ExeInitializePhantom();
      break;
    case 5:
      MenuEditAddCurrentProgram(requests);
      break;
    default:
      break;
  }
}

// Without a selection it returns before a view is switched. It works for factory programs too, as
// it sends whatever slots_on_show holds.
void PhantomRows::SendAndEdit() {
  if (!AssertBp()) return;
  emit CommandRequested(carvelle::Command::kShowVoiceView);
  if (edit_ != nullptr)
    edit_->program().SendEditProgram(slots_on_show[static_cast<size_t>(phantom_slot)], true);
  emit CommandRequested(carvelle::Command::kShowMainWindow);
}

void PhantomRows::ExeChangeName() {
  if (!phantom_shown || !AssertBp()) return;
  const int slot = phantom_slot;
  // A directly connected receiver has finished when this returns. UpdateRow then lists the slot
  // and stores it in the bank with whatever the receiver changed.
  emit RenameRequested(slot);
  UpdateRow(slot);
}

void PhantomRows::MenuEditAddCurrentProgram(carvelle::EditBufferRequests& requests) {
  // Without the instrument the program is added at once: a missing
  // destination is said before, not after, the word that it was not asked.
  if (!requests.InstrumentOnLine() && !AddDestinationReady(true)) return;
  requests.ReqDumpToPHAN();
}

// ---- Import and export ----

QByteArray PhantomRows::FactoryBank(int bank) {
  // A bank number past the end of the payload gives an empty array, as mid() cuts at the end.
  if (bank < 0) return QByteArray();
  return FactoryPayload().mid(static_cast<qsizetype>(bank) * kBankBytes, kBankBytes);
}

// Puts factory programs into slots_on_show without UpdateRow, so the phantom banks keep their
// bytes. To get back to a phantom bank, that bank has to be loaded again through SelectBank or
// Populate.
void PhantomRows::ChangeFactoryList(int bank) {
  if (carvelle::FollowingOutsideChange(edit_) || bank < 0 || !lists_bound_) return;
  const QByteArray data = FactoryBank(bank);
  slot_listing.Clear();
  for (int k = 0; k < kPrograms; ++k) {
    ProgramRecord& program = slots_on_show[static_cast<size_t>(k)];
    // Starts from a fresh record, so that a slot for which the payload has no data doesn't go on
    // showing the program listed before.
    program = ProgramRecord();
    (void)program.SetData(data.mid(static_cast<qsizetype>(k) * kProgramBytes, kProgramBytes));
    slot_listing.rows.push_back(
        {Slot3(k), program.TrimName(), program.Category(Library().category_names)});
  }
  slot_listing.SelectRow(0);
  emit SlotListChanged();
  phantom_bank = bank_listing.SelectedRow();
  phantom_slot = slot_listing.SelectedRow();
}

// The size alone decides how the bytes are read: kBankBytes is taken as a plain bank,
// kSysexBankBytes as one dump message per program, and other sizes are refused. The file name also
// becomes the bank's name.
carvelle::Status PhantomRows::LoadBankFromBytes(const QByteArray& bytes,
                                                 const QString& file_name) {
  using carvelle::Status;
  const QByteArray name = NameBytes(file_name);
  if (bytes.size() == kBankBytes) {
    // MenuLoadBankFromFromFile compares the reason with this very text to stay silent, because
    // AddBank has already told the user about a full collection. The wording must be the same in
    // both methods and at the end of this one.
    return AddBank(bytes, name) ? Status::Ok()
                                 : Status::Error(QStringLiteral("The bank was not added."));
  }
  if (bytes.size() != kSysexBankBytes) {
    return Status::Error(
        QStringLiteral("%1 is not a Zizirar I bank file: a whole bank of programs, as Save "
                       "Program Bank or Export Bank as SysEx File saves it, was expected.\n(It "
                       "holds %2; a bank file holds %3 or %4 bytes.)")
            .arg(file_name, carvelle::CountedNoun(bytes.size(), "byte", "bytes"))
            .arg(kBankBytes)
            .arg(kSysexBankBytes));
  }
  // Each message is read where it stands. All are checked before the bank
  // is made, then unpacked straight into their places in it.
  const auto message = [&bytes](int k) {
    // Refers to the bytes without copying them, so a message may only be used while `bytes`
    // exists.
    return QByteArray::fromRawData(bytes.constData() + static_cast<qsizetype>(k) * kDumpBytes,
                                   kDumpBytes);
  };
  // An Ok status here means that the message passed CheckDump but could not be unpacked. Messages
  // are counted from 1 for the user.
  const auto refused = [&file_name](int k, const Status& check) {
    return Status::Error(
        QStringLiteral("%1: message %2 is not a program dump (%3).")
            .arg(file_name)
            .arg(k + 1)
            .arg(check.ok() ? QStringLiteral("it does not unpack") : check.reason()));
  };
  for (int k = 0; k < kPrograms; ++k) {
    const Status check = carvelle::CheckDump(message(k));
    if (!check.ok()) return refused(k, check);
  }
  QByteArray bank(kBankBytes, Qt::Uninitialized);
  for (int k = 0; k < kPrograms; ++k) {
    auto* program =
        reinterpret_cast<uint8_t*>(bank.data()) + static_cast<qsizetype>(k) * kProgramBytes;
    // A failure leaves only the local block half filled; the collection is first touched by
    // AddBank below.
    if (!SevenBitPacking::UnPackInto(message(k),
                                     std::span<uint8_t, kProgramBytes>(program, kProgramBytes)))
      return refused(k, Status::Ok());
  }
  return AddBank(bank, name) ? Status::Ok()
                              : Status::Error(QStringLiteral("The bank was not added."));
}

void PhantomRows::MenuLoadBankFromFromFile(FileChooser::Chooser& chooser) {
  if (!phantom_shown) return;
  const QString path = PhantomFiles::DialogLoad(
      chooser, "Load " + QString(BankNaming::kSynthName) + " Program Banks",
      FileTypes::Filter({&FileTypes::RozovurXBanks()}), "");
  if (path.isEmpty()) return;
  // A file that can't be read arrives as no bytes, and the user is told that it holds 0 bytes.
  const carvelle::Status status =
      LoadBankFromBytes(PhantomFiles::LoadBinaryFile(path), QFileInfo(path).fileName());
  if (!status.ok() && status.reason() != QLatin1String("The bank was not added."))
    Asked().Tell(status.reason());
}

void PhantomRows::MenuLoadFromGeneticsTopOffSpring() {
  if (!phantom_shown || offspring_ == nullptr) return;
  const auto& kids = offspring_->top;
  // top_count may not lead past the end of the array, so the smaller number counts.
  const int count = std::min<int>(offspring_->top_count, static_cast<int>(kids.size()));
  int n = 1;
  QByteArray bank;
  for (int i = 0; i < count; ++i) {
    // A full bank is added only when another program follows, and the last one is added behind the
    // loop. So kPrograms offspring make one bank, one more makes a second bank filled up with
    // basic programs, and none at all still makes a bank of basic programs. The test for equality
    // needs programs of exactly kProgramBytes.
    if (bank.size() == kBankBytes) {
      // Stops at the first refusal, so a full collection is reported once; banks added before that
      // stay.
      if (!AddBank(bank, "Top Offspring " + QByteArray::number(n))) return;
      ++n;
      bank.clear();
    }
    bank += kids[static_cast<size_t>(i)].Data();
  }
  while (bank.size() < kBankBytes) bank += BasicProgramBytes();
  (void)AddBank(bank, "Top Offspring " + QByteArray::number(n));
}

// Copies the bytes, so later changes in the source bank don't reach the new phantom bank.
void PhantomRows::MenuLoadFromProgramBank(int bank) {
  if (!phantom_shown || banks_ == nullptr || bank < 0 || bank >= 12) return;
  QByteArray data;
  data.reserve(kBankBytes);
  for (int k = 0; k < kPrograms; ++k) {
    data += (*banks_)[static_cast<size_t>(bank)][static_cast<size_t>(k)].Data();
  }
  const QString name =
      carvelle::BankName(bank, carvelle::BankNameForm::kSynthFile);
  (void)AddBank(data, name.toUtf8());
}

void PhantomRows::WriteShownBankToBank(carvelle::TransmitSession& transmit,
                                       TransferStaging::StagingBanks& staging, int bank) {
  if (bank < 0 || bank >= 12) return;
  // The instrument takes program dumps into the User and Factory banks only.
  if (bank >= kFirstAddOnBank) {
    Asked().Tell(
        QStringLiteral("Programs cannot be dumped into %1; only User and Factory banks take them.")
            .arg(carvelle::BankName(bank, carvelle::BankNameForm::kMenuName)));
    return;
  }
  auto& slot = staging.staged_banks[static_cast<size_t>(bank)];
  // Kept in `staging` and not in a local, so that it outlives this call. A bank staged earlier for
  // the same number is destroyed by the assignment.
  slot = std::make_unique<OutgoingBank>(bank);
  slot->WriteBankPhantom(transmit, slots_on_show, bank, false);
}

// `bank` is the number the export is meant for, not the phantom bank on show. A phantom bank
// called "Pads" gives "Pads" with the target's short name in brackets; a factory bank gives its
// title, or the general name if the title is empty.
QString PhantomRows::ExportName(int bank, const QString& factory_title) const {
  const QString short_name = BankNaming::BankNameShort(bank);
  QString name = QString(BankNaming::kSynthName) + " Bank " + short_name;
  if (phantom_shown) {
    if (!phantom_banks.empty() && phantom_bank >= 0 &&
        phantom_bank < static_cast<int>(phantom_banks.size())) {
      name = DisplayName(phantom_banks[static_cast<size_t>(phantom_bank)].name) + " (" +
             short_name + ")";
    }
  } else if (!factory_title.isEmpty()) {
    name = factory_title;
  }
  return name;
}

void PhantomRows::MenuExportBank(FileChooser::Chooser& chooser, int bank,
                                 const QString& factory_title) {
  if (bank < 0 || bank >= 12) return;
  const QString name = ExportName(bank, factory_title);
  // Tested before the dialog opens, so the user isn't asked for a file name in vain.
  if (CollectPhantomBank().size() != kBankBytes) {
    Asked().Tell(QStringLiteral("Program Bank not complete!"));
    return;
  }
  SysexExport::ExportQueue queue;
  // The dumps carry the number of the target bank, while their content comes from the programs on
  // show.
  FormatPhProgramBank(queue, bank);
  QByteArray file;
  file.reserve(kSysexBankBytes);
  for (const QByteArray& message : queue.program_dumps) file += message;
  const carvelle::Status saved = FileCommands::FileSaveAs(
      chooser, file, "Save " + QString(BankNaming::kSynthName) + " Program Bank",
      FileTypes::Filter({&FileTypes::RawSysex(), &FileTypes::ProgramBank()}), name);
  if (!saved.ok()) Asked().Tell(saved.reason());
}

// The place k in the list is also the program number given to the dump, so the programs keep their
// order in the target bank.
void PhantomRows::FormatPhProgramBank(SysexExport::ExportQueue& queue, int bank) const {
  for (int k = 0; k < kPrograms; ++k)
    SysexExport::FormatProgramSet(queue, slots_on_show[static_cast<size_t>(k)], bank, k);
}
