#pragma once

#include <functional>
#include <vector>

#include "io/ResourceFiles.h"
#include "ui/widgets/ProgramDragList.h"

namespace carvelle {
class PictureBook;
class EditBuffer;
}

class ProgramRecord;
namespace carvelle {
class BankListSignals;
class BankLoaderSignals;
class MidiOutput;
class ProgramWriteQueue;
class Questions;
struct ProgramSelection;
}  // namespace carvelle
namespace ProgramListViews {
struct ListState;
}

// The bank manager's list of the 128 programs of the current bank
// (the selection's current_bank), each row painted by the stored program in the
// style of the row height. Selecting a row makes its slot current: the
// instrument switches to it (bank select, program change, dump request),
// or, with the host's "Use Loaded Data" on, the stored program goes to the
// instrument's edit buffer and the editor's own stays. The selected slots
// are dragged out as "Obj_Program" (copies in the library's drag list); the
// list takes dragged library and bank programs (written from the current
// slot on, after a question) and program bank files (replacing the bank).
// Created with the bank manager window.
class BankProgramList : public carvelle::ProgramDragList {
  Q_OBJECT

 public:
  static constexpr int kRows = 128;

  // Its copy, paste and drags go through the clipboard and drag list of
  // `library`; `files` gives the program that initialising a slot writes;
  // the writes into slots go through `queue`, whose stored banks the rows
  // show; a dropped file loads through
  // `loader`; what it changes in the stored banks is announced on
  // `bank_lists`; the rows take the row height of `list_views`; the current
  // bank and slot are those of `selection` (the MIDI state's); the program
  // changes, drops and loads go to the instrument through `output`; it asks
  // and tells through `questions`. All nine must outlive it.
  BankProgramList(carvelle::PictureBook& pictures, ProgramLibrary& library,
                  carvelle::ResourceFiles::Files& files, carvelle::ProgramWriteQueue& queue,
                  carvelle::BankLoaderSignals& loader, carvelle::BankListSignals& bank_lists,
                  const ProgramListViews::ListState& list_views,
                  carvelle::ProgramSelection& selection, carvelle::Questions& questions,
                  carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                  QWidget* parent = nullptr);

  // Makes `slot` current and switches the instrument to it, or auditions
  // it (see the class comment). Nothing for a negative slot or while the
  // edit buffer follows a change from outside the editor.
  void Action(int slot);
  // True when a row is selected. (C's assert macro takes the lower-case
  // name.)
  bool Assert() const { return ListIndex() >= 0; }
  std::vector<int> GetSelected() const { return SelectedRows(); }
  // Repaints every row from the stored bank.
  void RefreshMe();
  // The context menu at (x, y) of the list; false when nothing is
  // selected (no menu).
  bool PopUp(int x, int y);
  // The selected slots onto the library clipboard.
  void ExeCopyFromBank();
  // The clipboard into the bank from the current index, after a question.
  void ExePasteToBank();
  // The Rename dialog for the current slot.
  void ExeRenameProgram();
  // The basic program into the selected slots, after the write dialog.
  void ExeInitializeInBank();

  // The bank the list shows: the current bank, or bank 0 while that is
  // no bank of the editor (a bank select from outside may set any value).
  int ShownBank() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const override;
  carvelle::DrawnTexts CellTexts(int row, bool selected, QSize size) const override;
  void EventChange() override;
  bool EventMouseDown(int x, int y, bool contextual) override;
  void EventDoubleClick() override { ExeRenameProgram(); }
  void AddSelectionToDrag() override;
  void DropFile(const QString& path, Qt::DropAction action) override;
  void DropPrograms(const QMimeData& mime) override;

 private:
  // Slot label, two blanks, trimmed name.
  QString Label(int bank, int slot) const;
  // Program (bank, slot) of the stored banks the write queue writes into.
  ProgramRecord& Stored(int bank, int slot) const;

  carvelle::ResourceFiles::Files& files_;
  carvelle::ProgramWriteQueue& queue_;
  carvelle::BankLoaderSignals& loader_;
  carvelle::BankListSignals& bank_lists_;
  const ProgramListViews::ListState& list_views_;
  carvelle::ProgramSelection& selection_;
  carvelle::Questions& questions_;
  carvelle::MidiOutput& output_;
  carvelle::EditBuffer& edit_;  // what a selected or auditioned program goes to
  bool opened_ = false;
};
