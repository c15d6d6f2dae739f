#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>
#include <vector>

#include "format/DataFileNames.h"
#include "format/Status.h"
#include "io/SavedContent.h"
#include "model/ProgramRecord.h"

namespace carvelle {

// A list that the phantom store fills and reads the selection of: the
// phantom bank list and the phantom program list of a window. Rows hold
// cells (column 0 first). Setting the selection from here must not call
// back into the store: the store runs what the host's selection handler
// would itself.
class PhantomListView {
 public:
  virtual ~PhantomListView() = default;
  virtual void ClearRows() = 0;
  virtual void AddRow(const QStringList& cells) = 0;
  virtual void SetRow(int row, const QStringList& cells) = 0;
  virtual int RowCount() const = 0;
  // The selected row (the first one when several are), or -1.
  virtual int SelectedRow() const = 0;
  // Selects `row` alone; -1 clears the selection.
  virtual void SelectRow(int row) = 0;
  // Adds `row` to the selection (lists with several selected rows).
  virtual void AddToSelection(int row) { (void)row; }
  virtual bool IsRowSelected(int row) const { return row >= 0 && row == SelectedRow(); }
  // The text of a cell as the user left it ("" outside the rows).
  virtual QString CellText(int row, int column) const {
    (void)row, (void)column;
    return QString();
  }
};

// The programs of a bank on show: a fixed number of programs, all blank
// until set. Their storage (half a megabyte) is made when one is first
// reached, so a run that never shows such a bank never touches it, and the
// object costs nothing to make before main. Not copied.
class ProgramsOnShow {
 public:
  explicit ProgramsOnShow(size_t count) : count_(count) {}
  ProgramsOnShow(const ProgramsOnShow&) = delete;
  ProgramsOnShow& operator=(const ProgramsOnShow&) = delete;

  size_t size() const { return count_; }
  // REQUIRES: slot < size()
  ProgramRecord& operator[](size_t slot) { return Programs()[slot]; }
  const ProgramRecord& operator[](size_t slot) const { return Programs()[slot]; }
  std::vector<ProgramRecord>::const_iterator begin() const { return Programs().cbegin(); }
  std::vector<ProgramRecord>::const_iterator end() const { return Programs().cend(); }
  // Every program blank again.
  void Clear() { programs_ = {}; }

 private:
  std::vector<ProgramRecord>& Programs() const {
    if (programs_.empty()) programs_.resize(count_);
    return programs_;
  }

  size_t count_;
  mutable std::vector<ProgramRecord> programs_;
};

}  // namespace carvelle

// The editor-side program banks ("phantom" banks) kept on the computer: the
// banks with their names and data, the bank on show, the selection that the
// phantom banks window and the write dialog share, and the bank and program
// commands of the phantom banks window. One object, PhantomFiles::Phantoms(), alive until
// quit. It asks for the rename dialog with a signal that the main window
// connects.
class PhantomRows : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPrograms = 128;
  static constexpr int kProgramBytes = 4096;
  static constexpr int kBankBytes = kPrograms * kProgramBytes;  // 0x80000
  static constexpr int kMaxBanks = 1001;
  static constexpr int kSysexBankBytes = 600320;  // 128 program dumps
  static constexpr const char* kMarker = "endofbanks";
  static constexpr const char* kFileName = carvelle::DataFileNames::kPhantomBanks;
  static constexpr const char* kInitialName = "INITIAL PROGRAMS";

  // One phantom bank: its name, as the bytes it was read or typed with, and
  // its programs, slot s at s * 4096. A bank whose data is not kBankBytes
  // long shows no programs.
  struct PhantomBank {
    QByteArray name;
    QByteArray data;
  };

  PhantomRows();

  std::vector<PhantomBank> phantom_banks;
  // The programs of the bank on show (SelectBank or ChangeFactoryList),
  // kPrograms entries.
  carvelle::ProgramsOnShow slots_on_show;
  bool write_shows_phantoms = false;  // the write dialog shows its phantom panel
  bool phantom_shown = false;         // the phantom banks (not the factory banks) are shown
  int phantom_bank = -1;              // selected phantom bank, -1 for none
  int phantom_slot = -1;              // selected slot, -1 for none
  carvelle::PhantomListView* phantom_bank_list = nullptr;
  carvelle::PhantomListView* phantom_slot_list = nullptr;

  // The bank's name as shown.
  static QString DisplayName(const QByteArray& name);
  // A name typed or taken from a file name: its bytes without CR and LF.
  static QByteArray NameBytes(const QString& text);

  // ---- The collection file ----

  // The path of the collection's own file in the data folder.
  static QString PathPhantomData();
  // Parses a collection file into `banks`. A bank without a name line takes
  // the name of the same entry of `old_banks`. On failure `banks` is left
  // alone and the reason says what is wrong.
  static carvelle::Status ReadCollection(const QByteArray& file,
                                         const std::vector<PhantomBank>& old_banks,
                                         std::vector<PhantomBank>* banks);
  // The same from an open device (a file is read bank by bank).
  static carvelle::Status ReadCollection(QIODevice& device,
                                         const std::vector<PhantomBank>& old_banks,
                                         std::vector<PhantomBank>* banks);
  // Replaces the collection with the file at `path`; a refused file leaves
  // the collection and the lists as they were and the reason names the file.
  carvelle::Status PreLoadPhantom(const QString& path);
  // Writes the collection to `path`, bank by bank, through a temporary file
  // renamed over the old one. An empty collection writes nothing.
  carvelle::Status PreSavePhantom(const QString& path) const;

  // Start-up: loads the collection's own file. A missing one gives one
  // "INITIAL PROGRAMS" bank; so does a refused one, which is first set
  // aside beside it (a failure, with the reason). When it cannot be set
  // aside, quitting will not write over it. Takes in what BeginStartUp
  // read when it was called, else reads the file itself.
  carvelle::Status StartUp();
  // Has a worker read and check the collection's own file (and take its
  // fingerprint) while the start steps before StartUp run. The worker
  // touches only the file and its own result; StartUp, on the GUI thread,
  // takes it in and sets a refused file aside.
  void BeginStartUp();
  // Quit: writes the collection's own file when the collection changed
  // (fails with the reason when it could not be written or must not be).
  carvelle::Status SaveAtQuit() const;

  // ---- Banks ----

  // Appends a bank when `data` is kBankBytes long; a name shorter than three
  // bytes becomes the bank's number. Refused (false) past kMaxBanks, with a
  // message. The new bank is selected in the bound lists.
  bool AddBank(const QByteArray& data, const QByteArray& name);
  QByteArray GetPrgData(int bank, int prog) const;
  void SetPrgData(int bank, int prog, const QByteArray& program);
  QByteArray ExportStr(int bank) const;
  bool ExeAddInitializedBank();
  void ExeRenamePhantomBank(int row);

  void FileSaveSet();
  void MenuFileSaveBankCollectionFile() { FileSaveSet(); }
  void MenuFileLoadBankCollectionFile();
  void MenuEditNewCollection();
  void MenuEditAddIntializedbank();
  void MenuEditClearBank();

  // ---- Lists and selection ----

  // Binds the two lists (they must stay alive while bound, or be unbound
  // with Unbind), lists the banks ("1.", name), restores the remembered bank
  // and slot and stores the lists' selections back; with no bank selected
  // and at least one bank, selects the first.
  void populate(carvelle::PhantomListView* bank_list, carvelle::PhantomListView* program_list);
  // Forgets the lists if they are these.
  void Unbind(carvelle::PhantomListView* bank_list, carvelle::PhantomListView* program_list);
  // phantom_bank = the bank list's selection; loads that bank's programs into
  // slots_on_show and lists its slots ("001", name, category), selecting phantom_slot.
  void SelectBank();
  bool AssertBp();
  std::vector<int> GetSelected();
  QString StringPhantomRange(int from, int to) const;
  QByteArray collectPhantomBank() const;

  // ---- Programs ----

  // Stores the edit buffer, named `name` with category `category`, into the
  // selected slot (phantom_bank, phantom_slot). Refuses (false) while not phantom_shown,
  // or with no bank or slot selected: with `ask` the user is told why ("No
  // banks avaiable!", "Select program destination."). The name and category
  // go into the edit buffer's own bytes. A slot whose bytes are not the
  // basic program's is replaced only after "Replace " + the slot's label
  // and name + "?" was answered Yes. Returns true when stored.
  bool ExeAddCurrentProg(const QString& name, int category, bool ask);
  // A drop of `kind` ("Obj_Program", "Obj_Library", "Obj_Bank").
  void ExeDragToPhantom(const QString& kind);
  void ExeCopyFromPhantom();
  void ExePasteToPhantom();
  void ExeInitializePhantom();
  void ExeRenamePhantomRow(int row);
  void ExeChangeCategory();
  void UpdateRow(int row);
  // The program context menu's items (caption, code; code 0 a separator).
  std::vector<std::pair<QString, int>> ProgMenuItems();
  void ConstructProgPopmenu(int x, int y);
  void ExeProgMenu(int code);
  void SendAndEdit();
  void ExeChangeName();
  void MenuEditAddCurrentProgram();
  void MenuEditCopyX() { ExeCopyFromPhantom(); }
  void MenuEditPaste() { ExePasteToPhantom(); }
  void MenuEditInitialize() { ExeInitializePhantom(); }
  void MenuEditRename() { ExeChangeName(); }

  // ---- Import and export ----

  // The factory bank `bank` (0..3) of the shipped data into slots_on_show and the
  // program list.
  void ChangeFactoryList(int bank);
  // The programs of factory bank `bank` (fewer than kBankBytes when the
  // shipped data is short).
  QByteArray FactoryBank(int bank);
  void MenuLoadBankFromFromFile();
  // A bank from a file's bytes: a raw bank, or 128 program dumps that each
  // pass the dump check. Refused files give the reason.
  carvelle::Status LoadBankFromBytes(const QByteArray& bytes, const QString& file_name);
  void MenuLoadFromGeneticsTopOffSpring();
  void MenuLoadFromProgramBank(int bank);
  void MenuMIDIDumpBanktoBank(int bank);
  // The name the export of the shown bank to `bank` suggests;
  // `factory_title` is the title of the factory bank highlighted in the
  // phantom window's factory list while that list shows, else "".
  QString ExportName(int bank, const QString& factory_title = QString()) const;
  void MenuExportBank(int bank, const QString& factory_title = QString());
  void FormatPhProgramBank(int bank, bool reset);

  // The name an initialised program carries.
  static QString InitialisedName();

 signals:
  // The rename dialog for phantom slot `slot`, modal: the program list row
  // is updated when the connected receivers return.
  void RenameRequested(int slot);

 private:
  void ListPrograms();
  void Reselect(int count);
  bool SaveThroughDialog();
  // The collection's own file could not be set aside: never write over it.
  bool keep_file_ = false;
  // What the collection's own file holds on the disk: a quit with an
  // unchanged collection writes nothing.
  mutable carvelle::SavedContent saved_;
  // The file's parts: the banks as they are, then the marker and the names.
  QList<QByteArray> FileParts() const;
  static QList<QByteArray> PartsOf(const std::vector<PhantomBank>& banks);
  // What start-up reads of the collection's own file.
  struct StartRead {
    QString path;
    bool given = false;  // the file exists and is not empty
    carvelle::Status status = carvelle::Status::Ok();
    std::vector<PhantomBank> banks;
    carvelle::SavedContent saved;  // what it holds, when read
  };
  static StartRead ReadAtStart(const QString& path);
  static carvelle::Status ReadCollectionFile(const QString& path, const std::vector<PhantomBank>& old_banks,
                                             std::vector<PhantomBank>* banks);
  // Waits for a read begun by BeginStartUp, without taking it in.
  void EndStartRead();
  // The start-up read while it runs on a worker.
  std::future<StartRead> start_read_;
  // The bytes of an initialised program, and the factory programs of the
  // shipped data, cut out: each made the first time it is needed.
  const QByteArray& BasicProgramBytes();
  const QByteArray& FactoryPayload();
  std::optional<QByteArray> basic_program_;
  std::optional<QByteArray> factory_payload_;
};

namespace PhantomFiles {

// This session's phantom store.
PhantomRows& Phantoms();

}  // namespace PhantomFiles
