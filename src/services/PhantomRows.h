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
#include "io/ResourceFiles.h"
#include "io/SavedContent.h"
#include "io/SysexExport.h"
#include "model/Command.h"
#include "model/Offspring.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "model/Question.h"
#include "services/ProgramLibrary.h"

namespace FileChooser {
class Chooser;
}
namespace ProgramExchange {
class SlotExchange;
}
namespace TransferStaging {
class StagingBanks;
}

namespace carvelle {

class EditBuffer;
class EditBufferRequests;
class TransmitSession;

// What one phantom list shows: its rows of cells (column 0 first) and its
// selected rows, ascending; the first of them is the list's selected row.
// The phantom store keeps one for the bank list and one for the program
// list; the window that bound the lists shows them. Copyable.
struct PhantomListing {
  std::vector<QStringList> rows;
  std::vector<int> selected;

  int RowCount() const { return static_cast<int>(rows.size()); }
  // The selected row (the first one when several are), or -1.
  int SelectedRow() const { return selected.empty() ? -1 : selected.front(); }
  bool IsRowSelected(int row) const;
  // The text of a cell ("" outside the rows).
  QString CellText(int row, int column) const;
  // Rows and selection gone.
  void Clear();
  // Selects `row` alone; a row outside the rows (-1 too) clears the selection.
  void SelectRow(int row);
  // Adds `row` to the selection; nothing outside the rows.
  void AddToSelection(int row);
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
// commands of the phantom banks window. The session owns the one the program
// uses (Session::phantoms()) and hands it to the windows and steps that use it.
// It asks for the rename dialog with a signal that the main window connects.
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

  // The data files the basic program and the shipped banks are read from;
  // the session hands its own when it starts. Until then (a store outside a
  // session) the store's own files serve, read from the compiled-in data.
  void UseFiles(carvelle::ResourceFiles::Files& files) { files_ = &files; }
  // The program library whose clipboard, drag list and category menu the
  // store's copy, paste, drops and category change use, and whose drag list
  // the phantom program list's drags fill; the session hands its own, which
  // must outlive the store. Until then the store's own (empty) library
  // serves.
  void UseLibrary(ProgramLibrary& library) { library_ = &library; }
  ProgramLibrary& Library() { return library_ != nullptr ? *library_ : own_library_; }
  // The slot exchange whose source slot a dropped bank program comes from;
  // the session hands its own, which must outlive the store. Until then a
  // dropped bank program adds nothing.
  void UseExchange(const ProgramExchange::SlotExchange& exchange) { exchange_ = &exchange; }
  // The genetics offspring "Load from Genetics Top Offspring" takes the top
  // offspring from; a store without them loads none.
  void UseOffspring(const EditorMemory::Offspring& offspring) { offspring_ = &offspring; }
  // The stored banks a dropped bank program and "Load from Bank" read; the
  // session hands its own, which must outlive the store. A store without
  // them adds and loads nothing from them.
  void UseBanks(const EditorMemory::ProgramBanks& banks) { banks_ = &banks; }
  // The questions the store asks and tells through; the session hands its
  // own, which must outlive the store. Until then nothing is shown and
  // every question has its Unanswered answer.
  void UseQuestions(carvelle::Questions& questions) { questions_ = &questions; }
  // The edit buffer the store adds from and sends to; the session hands its
  // own, which must outlive the store. Until then nothing is added from it
  // or sent to it.
  void UseEditBuffer(carvelle::EditBuffer& edit) { edit_ = &edit; }
  // The edit buffer handed by UseEditBuffer (none before it); the program
  // list sends the programs it plays to it.
  carvelle::EditBuffer* edit_buffer() const { return edit_; }

  std::vector<PhantomBank> phantom_banks;
  // The programs of the bank on show (SelectBank or ChangeFactoryList),
  // kPrograms entries.
  carvelle::ProgramsOnShow slots_on_show;
  bool write_shows_phantoms = false;  // the write dialog shows its phantom panel
  bool phantom_shown = false;         // the phantom banks (not the factory banks) are shown
  int phantom_bank = -1;              // selected phantom bank, -1 for none
  int phantom_slot = -1;              // selected slot, -1 for none
  // What the bank list and the program list show while a window has the
  // lists bound (BindLists).
  carvelle::PhantomListing bank_listing;
  carvelle::PhantomListing slot_listing;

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
  QByteArray ProgramData(int bank, int prog) const;
  void SetProgramData(int bank, int prog, const QByteArray& program);
  QByteArray ExportStr(int bank) const;
  bool ExeAddInitializedBank();
  // The bank list's row `row` was edited in place to `text`: the bank takes
  // it as its name (line ends dropped). Only while the phantom banks show
  // and a bank is selected.
  void ExeRenamePhantomBank(int row, const QString& text);

  // The commands that ask for a file ask through `chooser`.
  void FileSaveSet(FileChooser::Chooser& chooser);
  void MenuFileSaveBankCollectionFile(FileChooser::Chooser& chooser) { FileSaveSet(chooser); }
  void MenuFileLoadBankCollectionFile(FileChooser::Chooser& chooser);
  void MenuEditNewCollection(FileChooser::Chooser& chooser);
  void MenuEditAddIntializedbank();
  void MenuEditClearBank();

  // ---- Lists and selection ----

  // A window takes the lists: from now on bank_listing and slot_listing
  // are what its lists show, and the store announces their changes. The
  // answer identifies this binding (for Unbind and ListsBoundTo).
  int BindLists();
  // Forgets the lists when `binding` is still the latest one.
  void Unbind(int binding);
  bool ListsBoundTo(int binding) const { return lists_bound_ && binding == binding_; }
  bool ListsBound() const { return lists_bound_; }
  // Lists the banks ("1.", name) in the bound lists, restores the
  // remembered bank and slot and takes the selections they leave; with no
  // bank selected and at least one bank, selects the first. Announces
  // BankListChanged and SlotListChanged.
  void Populate();
  // The user selected bank row `row`: it becomes phantom_bank, its
  // programs are loaded into slots_on_show and listed ("001", name,
  // category), selecting phantom_slot.
  void SelectBank(int row);
  // The same for the bank list's selected row.
  void SelectBank();
  // The user selected these rows of the program list (phantom_slot is
  // taken from them when a command needs it).
  void SetSlotSelection(const std::vector<int>& rows);
  bool AssertBp();
  std::vector<int> GetSelected();
  QString StringPhantomRange(int from, int to) const;
  QByteArray CollectPhantomBank() const;

  // ---- Programs ----

  // Whether the edit buffer can be stored: the phantom banks are shown, one
  // exists and a slot of one is selected; with `ask` the user is told why
  // not ("No banks avaiable!", "Select program destination.").
  bool AddDestinationReady(bool ask);

  // Stores the edit buffer, named `name` with category `category`, into the
  // selected slot (phantom_bank, phantom_slot). Refuses (false) while not phantom_shown,
  // or with no bank or slot selected: with `ask` the user is told why ("No
  // banks avaiable!", "Select program destination."). The name and category
  // go into the edit buffer's own bytes. A slot whose bytes are not the
  // basic program's is replaced only after "Replace " + the slot's label
  // and name + "?" was answered Yes. Returns true when stored.
  bool ExeAddCurrentProg(const QString& name, int category, bool ask);
  // A drop of `kind` ("Obj_Program", "Obj_Library", "Obj_Bank"); a bank
  // program dropped is the exchange's source A.
  void ExeDragToPhantom(const QString& kind);
  void ExeCopyFromPhantom();
  void ExePasteToPhantom();
  void ExeInitializePhantom();
  // The program list's row `row` was edited in place to `text`: the
  // program on show takes it as its name (line ends dropped), and so does
  // the bank's slot while the phantom banks show.
  void ExeRenamePhantomRow(int row, const QString& text);
  void ExeChangeCategory();
  void UpdateRow(int row);
  // The program context menu's items (caption, code; code 0 a separator).
  std::vector<std::pair<QString, int>> ProgramMenuItems();
  // The program context menu at (x, y) and its items; "Add Current
  // Program" asks for the edit buffer through `requests`.
  void ShowProgramMenu(int x, int y, carvelle::EditBufferRequests& requests);
  void RunProgramMenuItem(int code, carvelle::EditBufferRequests& requests);
  void SendAndEdit();
  void ExeChangeName();
  // Asks the instrument for its edit buffer to add to the phantom bank (the
  // editor's own is added at once while the instrument is not connected).
  void MenuEditAddCurrentProgram(carvelle::EditBufferRequests& requests);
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
  void MenuLoadBankFromFromFile(FileChooser::Chooser& chooser);
  // A bank from a file's bytes: a raw bank, or 128 program dumps that each
  // pass the dump check. Refused files give the reason.
  carvelle::Status LoadBankFromBytes(const QByteArray& bytes, const QString& file_name);
  void MenuLoadFromGeneticsTopOffSpring();
  void MenuLoadFromProgramBank(int bank);
  // Writes the phantom bank on show into the User or Factory bank `bank`
  // through a new staged bank of `staging` in slot `bank`, which replaces
  // what the bank loader staged there, by the bank writes `transmit`; an
  // Add-on bank is refused with a message.
  void WriteShownBankToBank(carvelle::TransmitSession& transmit,
                            TransferStaging::StagingBanks& staging, int bank);
  // The name the export of the shown bank to `bank` suggests;
  // `factory_title` is the title of the factory bank highlighted in the
  // phantom window's factory list while that list shows, else "".
  QString ExportName(int bank, const QString& factory_title = QString()) const;
  void MenuExportBank(FileChooser::Chooser& chooser, int bank,
                      const QString& factory_title = QString());
  // Appends the dumps of the 128 programs on show, as bank `bank`, to `queue`.
  void FormatPhProgramBank(SysexExport::ExportQueue& queue, int bank) const;

  // The name an initialised program carries.
  QString InitialisedName();

 signals:
  // The bank list's rows and selection are new (bank_listing).
  void BankListChanged();
  // The program list's rows and selection are new (slot_listing).
  void SlotListChanged();
  // Row `row` of the program list has new cells.
  void SlotRowChanged(int row);
  // The program list's selection is new.
  void SlotSelectionChanged();
  // The rename dialog for phantom slot `slot`, modal: the program list row
  // is updated when the connected receivers return.
  void RenameRequested(int slot);
  // The main window is to carry out `command` (show the voice view, come
  // to the front), as the send-and-edit of a phantom program asks.
  void CommandRequested(carvelle::Command command);

 private:
  void ListPrograms();
  void Reselect(int count);
  // SelectBank; true when it listed the bank's programs.
  bool LoadSelectedBank();
  bool lists_bound_ = false;
  int binding_ = 0;
  bool SaveThroughDialog(FileChooser::Chooser& chooser);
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
  carvelle::ResourceFiles::Files& DataFiles() { return files_ != nullptr ? *files_ : own_files_; }
  carvelle::ResourceFiles::Files* files_ = nullptr;
  carvelle::ResourceFiles::Files own_files_;
  ProgramLibrary* library_ = nullptr;
  ProgramLibrary own_library_;
  const ProgramExchange::SlotExchange* exchange_ = nullptr;
  const EditorMemory::Offspring* offspring_ = nullptr;
  const EditorMemory::ProgramBanks* banks_ = nullptr;
  carvelle::Questions& Asked() { return questions_ != nullptr ? *questions_ : own_questions_; }
  carvelle::Questions* questions_ = nullptr;
  carvelle::EditBuffer* edit_ = nullptr;
  carvelle::Questions own_questions_;
  std::optional<QByteArray> basic_program_;
  std::optional<QByteArray> factory_payload_;
};
