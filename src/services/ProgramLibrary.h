#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "format/LibraryFormat.h"
#include "format/Status.h"
#include "io/SavedContent.h"
#include "model/CategoryNames.h"
#include "model/DrawnText.h"
#include "model/ProgramRecord.h"

class UndoHistory;
namespace EditorMemory {
class ProgramBanks;
}

// The program library: whole 4096-byte program records sorted into 31
// categories (0..30), one name per category, the category the library list
// shows, and the editor-wide program clipboard and drag list. There is one,
// the session's (carvelle::Session::library()); it is an identity object and
// is not copied.
//
// Each record is a block of its own, so that deleting, moving or cutting
// records moves only the handles of those after them, never their bytes.
//
// At start-up the automatic copy is read and checked on a worker thread
// once the main window shows (BeginLoad, StartReading); it is taken in on
// the GUI thread in one step. Until then the library holds nothing of it,
// and every function below that reads or changes records or names waits
// for the load and takes it in first, so no command ever sees or saves a
// half-loaded library. category_names, read directly, holds the default names
// until then.
//
// Indexes count from 0 within a category. Some operations take (index,
// category) and others (category, index); callers rely on both orders.
// A read of a record that does not exist gives a neutral result (an empty
// block, "", 0, false) and reports nothing; a category outside 0..30 is
// never used as an index.
//
// The file functions return a carvelle::Status. Those that can also leave
// the user a note after success ("3 program(s) ... were put in ...") take
// a `note` argument: set on success (empty when there is nothing to say),
// left as it was on failure. A cancelled dialog is a success that changed
// nothing.
class QPainter;

namespace carvelle {
class BankListSignals;
class LibrarySignals;
class PictureBook;
class EditBufferRequests;
class Questions;
class MidiOutput;
class ProgramWriteQueue;
struct LibraryAutoCopy;
struct LibraryContents;
}  // namespace carvelle
namespace FileChooser {
class Chooser;
}

class ProgramLibrary {
 public:
  static constexpr int kItemSize = carvelle::LibraryFormat::kRecordSize;
  static constexpr int kCategories = carvelle::LibraryFormat::kCategories;

  // Empty categories with their default names; nothing is loaded.
  ProgramLibrary();
  ProgramLibrary(const ProgramLibrary&) = delete;
  ProgramLibrary& operator=(const ProgramLibrary&) = delete;
  // Waits for a load under way.
  ~ProgramLibrary();

  // Every later change of the records or the category names is announced
  // on `announcer` (LibrarySignals::ContentsChanged), which must outlive the
  // library or be replaced first; nullptr announces nothing.
  void AnnounceChangesTo(carvelle::LibrarySignals* announcer) { announcer_ = announcer; }

  // The categories' names, which the editor's windows and lists are handed
  // to show a program's category (the default names until a file is read).
  carvelle::CategoryNames category_names;
  // The category the library list shows.
  int current_category = 0;
  // The program clipboard and the drag list. Each entry owns its bytes.
  std::vector<ProgramRecord> clipboard;
  std::vector<ProgramRecord> dragged;
  int CopyCount() const { return static_cast<int>(clipboard.size()); }
  int DragCount() const { return static_cast<int>(dragged.size()); }

  // ---- Records ----

  // Writes `category` into byte 413 of `record` (the caller's block changes
  // too) and appends a copy to the category. Returns false and changes
  // nothing for a record that is not 4096 bytes or a category outside 0..30.
  bool AddItem(QByteArray& record, int category);
  // Removes record `index`; nothing when it does not exist.
  void DeleteItem(int index, int category);
  // Removes every listed record; repeats, any order and indexes beyond the
  // count do no harm. The others keep their order.
  void DeleteItemS(const std::vector<int>& indexes, int category);
  // The record (its bytes are shared until either side changes them), or
  // an empty block when it does not exist.
  QByteArray Item(int index, int category) const;
  // The record's 20 name bytes, blanks kept. Name bytes below 20 become
  // blanks in the stored record first. "" when the record does not exist.
  QString GetName(int category, int index);
  // Stores `name` in the record's name bytes: printable ASCII, cut to 20
  // characters, padded with blanks (as ProgramRecord::SetNameA). Nothing when
  // the record does not exist.
  void SetName(int category, int index, const QString& name);
  // Copies the first 4096 bytes of `record` over the stored record, byte
  // 413 included. Nothing when the record does not exist or the block is
  // shorter than 4096 bytes.
  void ReplaceItem(int category, int index, const QByteArray& record);
  int CategorySize(int category) const;
  // Gives `category` the name `name`, cut to its first 20 UTF-8 bytes at a
  // character boundary. False, and nothing changes, for a name under 2
  // bytes, a category outside 0..30 or a name that holds a category tag
  // ("CATEGORY00".."CATEGORY30"), which the library file cannot keep: then
  // *why, when given, says so for the user.
  bool SetCategoryName(int category, const QString& name, QString* why = nullptr);
  // Empties the category; its name stays.
  void ClearCat(int category);
  // Empties every category; the names stay.
  void ClearAll();
  // True when any category holds a whole record.
  bool HasData() const;
  // Sends the record to the instrument's edit buffer, which also becomes
  // the editor's edit buffer `edit`; nothing when the record does not exist.
  void SendItem(ProgramRecord& edit, int index, int category);
  // Byte 413 / arpeggiator / unison of layer A; 0 / false for no record.
  int GetCat(int category, int index) const;
  bool ArpeggiatorOn(int category, int index) const;
  bool UnisonOn(int category, int index) const;

  // ---- Rows of the library list (ProgramLibraryRows.cpp) ----

  // Paint record `index` of `category` as one row of the library list
  // through `g` (origin at the row's top-left corner, `row` its size), in
  // the expanded (48 high), names-and-categories (32) or names-only (20)
  // style: its number in the category from 1, its name (GetName, so name
  // bytes below 20 become blanks in the stored record), its category's
  // name and, expanded, the marks of GetBpm, Fx1Name, Fx2Name,
  // arpeggiator and unison placed from the right edge. The record is read
  // where it is stored, never copied. An index beyond the category paints
  // its number, category 0's name and no marks.
  void RowBoxExp(bool selected, int category, int index, carvelle::PictureBook& pictures,
                 QPainter& g, QSize row);
  void RowBoxNcat(bool selected, int category, int index, carvelle::PictureBook& pictures,
                  QPainter& g, QSize row);
  void RowBoxNn(bool selected, int category, int index, carvelle::PictureBook& pictures,
                QPainter& g, QSize row);
  // The texts those three paint for the row, in the row's coordinates
  // (carvelle::ProgramRowTexts), `style` naming which of them.
  carvelle::DrawnTexts RowTexts(carvelle::RowStyle style, bool selected, int category, int index,
                                QSize row);
  // "BPM " and byte 386 in decimal; "" when the record does not exist.
  QString GetBpm(int category, int index) const;
  // The short name of effect 1's type (byte 183) / effect 2's (193): "OFF"
  // .. "SPL" for 0..13, "" for other values or a record that does not
  // exist.
  QString Fx1Name(int category, int index) const;
  QString Fx2Name(int category, int index) const;

  // ---- Files (the bytes are read and formatted in LibraryFile.h) ----

  // The whole library file image of the current contents.
  QByteArray FileCollect() const;
  // The same bytes in parts: the start marker, each record as it is stored,
  // the end marker and the name section.
  QList<QByteArray> FileParts() const;
  // The name section alone: CatFormatHeader of 0..30 joined.
  QByteArray CatGetCategories() const;
  // The tag of `category` followed by its name's UTF-8 bytes.
  QByteArray CatFormatHeader(int category) const;
  // The bytes strictly between the first `start` tag and the first `end`
  // tag found from the fifth byte on; empty unless both exist in order.
  static QByteArray GetDataFromBlock(const QByteArray& start, const QByteArray& end,
                                        const QByteArray& text);
  // The name of `category` in the name section of the last loaded file,
  // or its default name when that section has none.
  QString GetCategoryName(int category) const;

  // Loads a whole library file image: its records are added after those
  // already in each category (by their byte 413; a byte above 30 files the
  // record under category 0) and the 31 names are taken from the file, or
  // the defaults where it has none. The image is checked whole before
  // anything changes: a foreign or damaged image, or one without programs,
  // changes nothing and fails with the reason. On success at least one
  // record was added and *note tells how many records had no valid
  // category, or is empty.
  carvelle::Status FileLoad(const QByteArray& text, QString* note = nullptr);

  // The start-up load of the automatic copy proxlib.ini. A missing or empty
  // file gives an empty library. A file that cannot be read, or is no
  // library the program can read, is moved aside (FolderFiles::SetAside),
  // the library starts empty, and the failure says where the file was
  // kept. When it could not be moved aside, the quit save leaves it alone.
  // A copy of an empty library restores the category names. A copy loaded
  // with a note (records refiled under category 0) is loaded, but fails
  // with the note, so that start-up shows it.
  carvelle::Status LoadDataFile();
  // Writes proxlib.ini at quit, when the library differs from what the
  // file holds. The previous copy becomes proxlib.ini.bak (the same file
  // under a second name, not a copy); the write is atomic. Fails with the
  // reason, or when the file found at start-up could not be read nor moved
  // aside (it is then left as it is).
  carvelle::Status SaveDataFile();

  // ---- The start-up load in the background ----

  // Puts the load of proxlib.ini from the data folder under way (a load
  // under way is taken in first); StartReading then has a worker thread
  // read and check it, touching nothing of the library.
  void BeginLoad();
  void StartReading();
  // True from BeginLoad until the load is taken in.
  bool LoadPending() const { return pending_ != nullptr; }
  // True when the worker has finished, so that taking the load in does not
  // wait; false when no load is under way or it is not being read.
  bool LoadReady() const;
  // How far the worker has come, 0..100; 100 when no load is under way.
  int LoadPercent() const;
  // Takes a load under way in, as LoadDataFile does (records, names, setting
  // a damaged file aside): waits for the worker, or reads the file here
  // when no worker was started.
  void WaitForLoad();
  // The result of the last load taken in, once: what LoadDataFile would have
  // returned; Ok when there is none left to report.
  carvelle::Status TakeLoadResult();

  // Save As: fails with "Nothing to save." for an image under 1000 bytes
  // (no record), otherwise the save dialog of `chooser`. Fails with the reason when the
  // write failed; *written (when given) is true only when the file was
  // written, false for a cancel.
  carvelle::Status FileSaveLibraryAs(FileChooser::Chooser& chooser, const QString& suggested_name,
                                     bool* written = nullptr);
  // Load As: the open dialog, then FileLoad. Fails for a refused or
  // unreadable file (the reason); a cancel changes nothing.
  carvelle::Status FileLoadLibraryAs(FileChooser::Chooser& chooser, QString* note = nullptr);

  // ---- Clipboard and drag list (ProgramLibraryClipboard.cpp) ----

  // Adding with `restart` empties the list first; every entry is a copy.
  void CopyAddPrograms(const std::vector<ProgramRecord>& programs, bool restart);
  // Copies of records `rows` of `category`; rows that do not exist add
  // nothing.
  void CopyAddProgramsFromLib(const std::vector<int>& rows, int category, bool restart);
  void CopyAddOneProgram(const ProgramRecord& program, bool restart);
  // Asks the instrument for its edit buffer through `requests`; when the
  // answer comes, it becomes the only clipboard program
  // (EditBufferRequests::ReqDumpToCOPY). Without an answer the clipboard
  // stays as it was; while the instrument is not connected the editor's own
  // program is copied at once.
  void CopyAddEditProgram(carvelle::EditBufferRequests& requests);
  // The first clipboard program goes to the instrument's edit buffer and
  // becomes the editor's edit buffer `edit`.
  void CopyPasteToEdit(ProgramRecord& edit);
  // The clipboard into consecutive slots of `bank` from `slot` (the last at
  // most 127) through the program write queue `queue`, after its
  // confirmation, then the bank's lists refresh (announced on `bank_lists`);
  // the question names the target slots from the queue's stored banks.
  // Nothing for a negative slot or an empty clipboard. Defined in
  // ProgramLibraryWrites.cpp.
  void CopyPasteToBank(carvelle::ProgramWriteQueue& queue, carvelle::BankListSignals& bank_lists,
                       int bank, int slot);
  // "" for an empty clipboard; with `range`: one name, "A and B" or
  // "A ... Z"; without: the first name. Names are trimmed.
  QString CopyRangeString(bool range) const;

  void DragAddPrograms(const std::vector<ProgramRecord>& programs, bool restart);
  void DragAddProgram(const ProgramRecord& program, bool restart);
  // Adds the drag list to `category`, or with a negative category each
  // program to the category its byte 413 names (0 when that is above 30);
  // then empties the drag list.
  void DragToLib(int category);
  // A drop of kind `kind` on slot `slot` of `bank`: asks before replacing
  // and writes the dragged programs from that slot on, up to slot 127, each
  // into the stored bank and the instrument at once; then empties the drag
  // list. Drops of another kind, of an empty drag list, and a No change
  // nothing. The Add-on banks (8..11) take no program dumps: such a drop is
  // refused before any question. Returns the text to show for a refused
  // drop, otherwise "". The programs are written through `output` and the
  // bank lists are told through `bank_lists`; asks and tells through
  // `questions`. The programs go into `banks`; a write resets the edit
  // buffer's undo history `undo`.
  QString DragToBankProgram(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                            carvelle::Questions& questions, carvelle::BankListSignals& bank_lists,
                            carvelle::MidiOutput& output, const QString& kind, int bank, int slot);
  // A pop-up menu of categories 0..29 at the pointer; the chosen category
  // or -1.
  int PopCategory(const carvelle::Questions& questions) const;
  // Does nothing.
  void Untitled() {}

 private:
  struct PendingLoad;
  using Record = QByteArray;

  // A read of the library records waits for the start-up load.
  void Settle() const {
    // The library's contents are those of the automatic copy being read, so
    // a const reader may take it in; library is never a const object.
    if (pending_) const_cast<ProgramLibrary*>(this)->WaitForLoad();
  }
  // Takes a checked file in: its records after those in each category, its
  // names for all 31 categories.
  void Adopt(carvelle::LibraryContents& parsed);
  // The start-up load's handling of what a read of proxlib.ini found.
  carvelle::Status TakeAutoCopy(carvelle::LibraryAutoCopy& read);
  // FileLoad; with `accept_empty` an image without records also counts
  // (its names are taken), as the automatic copy of an empty library must.
  carvelle::Status Load(const QByteArray& text, bool accept_empty, QString* note);
  // Tells the announcer of AnnounceChangesTo that the contents changed.
  void Announce() const;
  // Record `index` of `category`, or nullptr when it does not exist.
  Record* Find(int category, int index);
  const Record* Find(int category, int index) const;
  static bool ValidCategory(int category) { return category >= 0 && category < kCategories; }
  // The stored bytes of record `index`: 4096 of them, or none when it does
  // not exist. Valid until the category changes.
  std::span<const uint8_t> RecordView(int category, int index) const;
  // What a library row shows of record `index` of `category`.
  carvelle::RowLabels RowLabelsOf(int category, int index);
  void PaintRow(carvelle::RowStyle style, bool selected, int category, int index,
                carvelle::PictureBook& pictures, QPainter& g, QSize row);

  // Category c's records in order, one 4096-byte block each.
  std::array<std::vector<Record>, kCategories> records_;
  // The name section of the last loaded file.
  QByteArray category_data_;
  // The start-up load under way, and the result of the last one taken in.
  std::unique_ptr<PendingLoad> pending_;
  carvelle::Status load_result_;
  // The automatic copy found at start-up could be neither read nor moved
  // aside: the quit save must not replace it.
  QString save_blocked_;
  // What proxlib.ini holds on the disk.
  carvelle::SavedContent saved_;
  carvelle::LibrarySignals* announcer_ = nullptr;
};
