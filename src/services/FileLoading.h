#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "format/Status.h"
#include "io/ResourceFiles.h"
#include "io/SavedContent.h"
#include "model/ProgramBanks.h"

class ProgramRecord;
namespace QuitSequence {
struct Steps;
}  // namespace QuitSequence
namespace SnapshotStore {
struct Snapshots;
}  // namespace SnapshotStore

namespace carvelle {

class BankListSignals;
class BankLoaderSignals;
class EditBuffer;
class MidiOutput;
class Questions;

}  // namespace carvelle

// Readers and writers of the program files: the three bank data files of
// the data folder and the all-banks data file, the snapshot file, single
// program files, program bank files and SysEx files.
//
// Every reader checks the length first, then the markers, then the counts,
// and changes the edit buffer, the stored banks or the snapshots only once
// everything was accepted. A refused input leaves them as they were and the
// reader returns false with a message naming the file kind and the numbers.
namespace FileLoading {

// ---- Tagged payloads ----

// The bytes strictly between the first `start_tag` of `source` and the
// first `end_tag` that begins at byte 15 (counting from 1) or later; empty
// when either is missing or the end tag comes first. Used with one-byte
// tags F0 and F7 to cut a message out of a file, and by the template and
// library readers.
QByteArray GetDataFromFile(const QByteArray& start_tag, const QByteArray& end_tag,
                              const QByteArray& source);

// ---- Bank data files ----

// The payload of banks 0..3, 4..7 and 8..11 of `banks`: their programs'
// 4096 bytes, bank by bank, slot 0 first.
QByteArray FormatUser(const EditorMemory::ProgramBanks& banks);
QByteArray FormatFactory(const EditorMemory::ProgramBanks& banks);
QByteArray FormatAddOn(const EditorMemory::ProgramBanks& banks);
// Whole bank data files of those banks: "PX______Data>" payload
// "<PX______Data", 2,097,178 bytes when every program holds data.
QByteArray AllBanksFileText(const EditorMemory::ProgramBanks& banks);
QByteArray FactoryBanksFileText(const EditorMemory::ProgramBanks& banks);
QByteArray AddOnBanksFileText(const EditorMemory::ProgramBanks& banks);
// As AllBanksFileText, into *text, whose block is used again when it
// is not shared (for a caller that writes the file many times).
void AllBanksFileText(const EditorMemory::ProgramBanks& banks, QByteArray* text);

// Loads bank `bank` (0..11) of `banks` from 128 programs of 4096 bytes
// (524,288 bytes) and tells the bank lists through `bank_lists`. Any other
// length or bank changes nothing and fails.
carvelle::Status LoadSynthBankData(EditorMemory::ProgramBanks& banks,
                                   carvelle::BankListSignals& bank_lists, int bank,
                                   const QByteArray& data);

// Start-up loads of the stored files, each given the file's whole text
// (empty when it is missing). An accepted text fills the file's four
// banks of `banks`; otherwise the file's fallback does: the User banks take the
// default banks that ship with the program, the Factory banks the same
// when those are complete, the Add-on banks the basic program (both taken
// from `files`). The bank lists are told of the filled banks through
// `bank_lists`. Fails with the reason when a non-empty text was refused.
carvelle::Status PreLoadUser(EditorMemory::ProgramBanks& banks,
                             carvelle::ResourceFiles::Files& files,
                             carvelle::BankListSignals& bank_lists, const QByteArray& file_text);
carvelle::Status PreLoadFactory(EditorMemory::ProgramBanks& banks,
                                carvelle::ResourceFiles::Files& files,
                                carvelle::BankListSignals& bank_lists, const QByteArray& file_text);
carvelle::Status PreLoadAddOn(EditorMemory::ProgramBanks& banks,
                              carvelle::ResourceFiles::Files& files,
                              carvelle::BankListSignals& bank_lists, const QByteArray& file_text);

// Reads a stored bank file from `file` (open for reading) in steps of
// 64 KiB, putting its programs into the four banks of `banks` from
// `first_bank` and
// fingerprinting it on the way, so that no copy of the whole file is made.
// Answers the fingerprint of the whole file when the whole-text check would
// accept it; nothing when the file must be read whole to tell (it does not
// begin with the start tag, is short, a read failed or the end tag is not
// right after the payload). The banks may then hold part of the file.
std::optional<carvelle::SavedContent::Print> ReadBankFileInSteps(QIODevice& file, int first_bank,
                                                                 EditorMemory::ProgramBanks& banks);

struct BankFilesLoad;

// What the three stored bank files and the stored snapshot file ("pxsnap.ini")
// of the data folder hold on the disk, with the operations that read and
// write them: the start-up load of the bank files (on a worker while
// start-up goes on), their quit-time writes, the snapshot list the file side
// reads and fills, and the snapshot file's read, write and import.
//
// The Session owns the one of the program's run (Session::stored_files())
// and hands it to the start-up and quit steps, the main window's bank lists,
// the snapshot windows and the snapshot file commands. Not copyable.
class StoredFiles {
 public:
  StoredFiles();
  // Waits for a load of the stored bank files under way, which would write
  // the banks, without taking it in.
  ~StoredFiles();
  StoredFiles(const StoredFiles&) = delete;
  StoredFiles& operator=(const StoredFiles&) = delete;

  // ---- The stored bank files ----

  // Reads the three stored files from the data folder and loads them into
  // `banks` in the order Factory, User, Add-on. A stored file that is refused is moved
  // aside (FolderFiles::SetAside) so the next quit writes a fresh one in its
  // place; one that cannot be moved aside is never overwritten (its PreSave
  // fails and says so). Returns one line per refused file. A load under way
  // (BeginBankFiles) ends first and is not taken in. The bank lists are told
  // through `bank_lists`. The default banks' bytes, which banks without a
  // file take, are let go of `files` afterwards.
  QStringList PreLoadBankFiles(EditorMemory::ProgramBanks& banks,
                               carvelle::ResourceFiles::Files& files,
                               carvelle::BankListSignals& bank_lists);

  // PreLoadBankFiles in two halves, so that start-up goes on while the
  // files are read. BeginBankFiles has a worker thread make the banks of
  // `banks`, read and check the three files and fill the banks of each file
  // it accepts, touching nothing else (`banks` must outlive the load, and
  // WaitForBankFiles takes the same ones; a load under way ends first);
  // nothing may read them until WaitForBankFiles has taken the load in. WaitForBankFiles, on the
  // GUI thread, waits for the worker (or reads the files itself when none
  // could be started), gives the other banks their fallback, tells the bank
  // lists, moves refused files aside and returns what PreLoadBankFiles would
  // have; nothing when no load is under way. The destructor waits for a
  // load under way.
  void BeginBankFiles(EditorMemory::ProgramBanks& banks);
  // With a load under way whose User or Factory file is missing, has the
  // default banks they fall back to read ahead in `files`
  // (ResourceFiles::BeginReadingDefaultBanks); otherwise does nothing.
  void BeginDefaultBanksWhenMissing(carvelle::ResourceFiles::Files& files) const;
  bool BankFilesPending() const { return bank_files_ != nullptr; }
  QStringList WaitForBankFiles(EditorMemory::ProgramBanks& banks,
                               carvelle::ResourceFiles::Files& files,
                               carvelle::BankListSignals& bank_lists);

  // Quit-time writes of the three stored files from `banks`; fail with the
  // reason when a file could not be written or was kept because it could
  // not be read.
  carvelle::Status PreSaveUser(const EditorMemory::ProgramBanks& banks);
  carvelle::Status PreSaveFactory(const EditorMemory::ProgramBanks& banks);
  carvelle::Status PreSaveAddOn(const EditorMemory::ProgramBanks& banks);

  // Fills the quit steps of the three bank files (written at every quit
  // from `banks`) and of the snapshot file (written when
  // snapshots_modified) of QuitSequence::QuitApp. The steps keep a
  // reference to this object and to `banks`, which must outlive them.
  void InstallQuitSteps(QuitSequence::Steps& quit, const EditorMemory::ProgramBanks& banks);

  // ---- The stored snapshot file ----

  // The list the snapshot file is read into and written from: the
  // session's (Session::snapshots(), handed over by the session). Without
  // one nothing is read into a list and the list saves empty.
  void UseSnapshots(SnapshotStore::Snapshots& snapshots) { snapshots_ = &snapshots; }

  // The snapshot file text of the current list: "PX______Libr>", every
  // snapshot's 4096 bytes in list order, "<PX______Libr".
  QByteArray SnapShotsText() const;

  // Reads "pxsnap.ini" once per run, before the first snapshot is added:
  // its snapshots are added ahead of any of the run, and the list does not
  // count as changed afterwards. A missing or empty file leaves the list
  // empty and is read again at the next need. A damaged file is moved
  // aside and its whole records are kept; the list then counts as changed,
  // so the next quit writes a fresh file. Fails with the reason (shown to
  // the user by the caller) for a damaged file.
  carvelle::Status PreLoadSnapShots();

  // Writes "pxsnap.ini" from the list (the 26-byte file of the two tags for
  // an empty list). Fails with the reason when it could not be written or
  // the damaged file could not be moved aside.
  carvelle::Status PreSaveSnapShots();

  // Appends the snapshots of a snapshot export or a program library file,
  // after the stored list (PreLoadSnapShots, whose failure the window that
  // offers the import reports when it opens). Fails with the reason,
  // nothing added, when the file holds no whole records between the tags.
  carvelle::Status LoadSnapFile(const QByteArray& file_text);

  // The stored snapshot file was read in this run (never cleared).
  bool snapshots_preloaded = false;
  // The snapshot list gained programs since the stored file was read; quit
  // writes "pxsnap.ini" only when set.
  bool snapshots_modified = false;

 private:
  static constexpr int kBankFiles = 3;

  // Waits for a load under way to end, without taking it in.
  void EndBankFiles();
  // Adds the records of `records` (back to back) one by one to the list.
  void AddRecords(const QByteArray& records);

  // A stored bank file that was refused at start-up and could not be moved
  // aside: it is kept as the user left it, so its quit-time write must not
  // replace it. In the order User, Factory, Add-on.
  std::array<bool, kBankFiles> kept_file_ = {};
  // What each stored bank file holds on the disk.
  std::array<carvelle::SavedContent, kBankFiles> saved_file_;
  // The start-up load of the stored bank files while it runs on a worker.
  std::unique_ptr<BankFilesLoad> bank_files_;
  // The snapshot list the file side reads and fills; not owned.
  SnapshotStore::Snapshots* snapshots_ = nullptr;
  // A damaged "pxsnap.ini" that could not be moved aside: never overwritten.
  bool kept_snapshot_file_ = false;
};

// An opened or dropped All Banks Data file: its four User banks go to the
// bank loader `loader` with `file_name` (the chosen file's name) as their
// title (nothing in the stored banks changes). Fails with the reason when
// the file is refused or no loader is connected to it.
carvelle::Status LoadSynthAll(carvelle::BankLoaderSignals& loader, const QByteArray& file_text,
                              const QString& file_name);

// ---- Single program files ----

// The 4096 program bytes of a single-program file: the whole file at 4096
// bytes; bytes 2..4097 at 4097; at 4688..4691 the message between the
// first F0 and the first F7 from byte 15 on, framed again, which must be a
// well-formed edit-buffer or program dump. Anything else fails with the
// reason, *record untouched.
carvelle::Status ReadProgramFile(const QByteArray& bytes, QByteArray* record);

// Loads a single-program file into the edit buffer `edit` (`slot_lists` null: sent
// as an edit-buffer dump with the undo step "Program load") or into slot
// (bank 0..7, prog 0..127) of the stored `banks` and the instrument's slot, written
// through `output`, telling the bank lists through `slot_lists`. Fails with
// the reason, nothing changed and nothing sent, when the file or the slot is
// refused. A program stored while the instrument is off-line is told
// through `questions`.
carvelle::Status LoadProgramSingleFile(EditorMemory::ProgramBanks& banks,
                                       carvelle::EditBuffer& edit, carvelle::Questions& questions,
                                       carvelle::MidiOutput& output, const QByteArray& bytes,
                                       int bank, int prog, carvelle::BankListSignals* slot_lists);

// ---- Bank and SysEx files ----

// The F0..F7 messages of `bytes`, each whole, in file order. Bytes outside
// messages are skipped; an F0 without an F7 after it ends the split.
// Linear in the length.
QList<QByteArray> SortSysexFile(const QByteArray& bytes);

// The 128 slots of a program bank file: 128 messages, or 256 of which the
// first 128 count; message k + 1 is slot k. A slot whose message is not
// 4690 bytes long stays empty (skipped); a 4690-byte message that is no
// well-formed program dump refuses the whole file. A refused file fails
// with the reason, *programs untouched.
carvelle::Status ReadBankFile(const QByteArray& bytes, std::array<QByteArray, 128>* programs);

// The program bank file of bank `bank` of `banks` (128 program dumps,
// 600,320 bytes), or empty when a program of the bank holds no data.
QByteArray ProgramBankFileText(const EditorMemory::ProgramBanks& banks, int bank);

// The four User banks of `banks` as 512 program dumps (2,401,280 bytes).
QByteArray SaveAllBanksasSysexFile(const EditorMemory::ProgramBanks& banks);

// A SysEx file's program dumps to the bank loader `loader`, with
// `file_name` (the chosen file's name) in its status line. Only well-formed
// program dumps with bank 0..11 and slot 0..127 are handed over, as views
// into `bytes` (valid during the hand-over only); the number of other
// messages goes to *skipped. Fails with the reason when no such dump was
// found or no loader is connected to it.
carvelle::Status LoadSysexFileToBanks(carvelle::BankLoaderSignals& loader, const QByteArray& bytes,
                                      const QString& file_name, int* skipped = nullptr);

}  // namespace FileLoading
