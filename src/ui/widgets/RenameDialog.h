#pragma once

#include <QDialog>
#include <QString>

class PhantomRows;
class ProgramLibrary;
class ProgramRecord;
class UndoHistory;
class QLabel;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
class CategoryNames;
class EditBuffer;
class LibrarySignals;
class Questions;
class MidiOutput;
}
namespace SnapshotStore {
struct Snapshots;
}
class QLineEdit;
class QPushButton;

// The rename dialog: one name field and, where the program's category
// belongs to the same program, its category label, which opens the
// category pop-up. Six modes, by code: "BN" a stored bank program, "SN" a
// snapshot, "ED" the edit buffer's layer-A name, "LR" its layer-B name,
// "LL" a library entry, "PHAN" a phantom program. The preparing operations
// show it modally and return when it has closed, so at most one exists; it
// is destroyed when it closes. No owner keeps it: without a parent, it is
// one of the application's top-level widgets while it exists.
class RenameDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 291;
  static constexpr int kHeight = 101;

  // The open dialog, or a new one that asks and tells through `questions`
  // and shows categories by their `names`; both must outlive it.
  static RenameDialog* Get(carvelle::Questions& questions, const carvelle::CategoryNames& names);
  // The open dialog, or nullptr.
  static RenameDialog* Current();

  // Fills the dialog from `program` (its name, or for "LR" layer B's name,
  // and its category) for the mode `code`, with bank and slot, and shows
  // it. A bank program of an Add-on bank ("BN", banks 8..11) is refused
  // with a message: the instrument could not take the renamed program.
  // For the edit buffer ("ED", "LR"), `program` is its program
  // (carvelle::EditBuffer::program), which OK renames as one undo step.
  // REQUIRES: `code` is not "BN" (SetRenameStored).
  void SetRename(const ProgramRecord& program, int bank, int slot, const QString& code);
  // SetRename for program (bank, slot) of the stored `banks` ("BN"); OK
  // writes the renamed program into that slot and the instrument's through
  // `output`, resetting the edit buffer's undo history `undo`, and
  // announces it through `bank_lists`; all four must outlive the dialog.
  void SetRenameStored(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                       carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                       const ProgramRecord& program, int bank, int slot);
  // Entry `index` of `category` of `library`; OK renames it there and
  // announces the new name through `library_signals`. Both must outlive the
  // dialog.
  void SetRenameLib(ProgramLibrary& library, carvelle::LibrarySignals& library_signals,
                    int category, int index, const QString& code);
  // Snapshot `slot` of `snapshots` ("SN"); OK renames it there, which must
  // outlive the dialog.
  void SetRenameSnapshot(SnapshotStore::Snapshots& snapshots, int slot);
  // The phantom program in `slot` of `phantoms`: shown, and OK renames it
  // in the phantom bank; `phantoms` must outlive the dialog.
  void SetRenamePhan(PhantomRows& phantoms, int slot);

  void PushButton1Action();  // Cancel
  void PushButton2Action();  // OK
  // The category pop-up of the label; a choice goes into categX.
  void CategMouseDown();

  QString kind;
  int bank_number = 0;
  int program_number = 0;
  int category_index = 0;

  QLineEdit* name_field;
  QLabel* category_caption;
  QLabel* category_label;
  QPushButton* ok_button;
  QPushButton* cancel_button;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RenameDialog(carvelle::Questions& questions, const carvelle::CategoryNames& names,
               QWidget* parent);
  ~RenameDialog() override;
  void ShowModal();

  // The library and its announcer, for a library entry (SetRenameLib).
  ProgramLibrary* library_ = nullptr;
  carvelle::LibrarySignals* library_signals_ = nullptr;
  // The stored banks, their lists' announcer and the way out, for a stored
  // program (SetRenameStored).
  EditorMemory::ProgramBanks* banks_ = nullptr;
  UndoHistory* undo_ = nullptr;
  carvelle::BankListSignals* bank_lists_ = nullptr;
  carvelle::MidiOutput* output_ = nullptr;
  // The edit buffer whose program SetRename was handed (ED, LR): the
  // announcer that program is linked to.
  carvelle::EditBuffer* edit_ = nullptr;
  // The snapshots, for a snapshot (SetRenameSnapshot).
  SnapshotStore::Snapshots* snapshots_ = nullptr;
  // The phantom store, for a phantom program (SetRenamePhan).
  PhantomRows* phantoms_ = nullptr;
  // Set when the rename was refused before the dialog showed: the dialog
  // only waits to be destroyed, and Get makes a new one.
  bool refused_ = false;
  carvelle::Questions& questions_;
  const carvelle::CategoryNames& category_names_;
};
