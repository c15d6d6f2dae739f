/*
 * Shows one stored bank as rows and turns selecting, the context menu, dragging and dropping into
 * calls on the library, the write queue and the file services. No program is cached here:
 * painting, labels and copies read it through Stored, with the bank ShownBank gives at that
 * moment. A selection change runs through EventChange into Action, which moves
 * selection_.current_program. PopUp and ExeRenameProgram call Action themselves when the list
 * index and that slot differ, while the commands for several rows work from SelectedRows.
 */
#include "ui/widgets/BankProgramList.h"

#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "format/FileTypes.h"
#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRows.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/BankWrites.h"
#include "services/FileCommands.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/ProgramWriteQueue.h"
#include "ui/widgets/RenameDialog.h"

namespace {

constexpr int kMenuTexts = 9;
// These are both positions in the text list and the answers PopUp expects from PopMenuAt, so the
// two uses must stay in step.
constexpr int kMenuCopy = 0, kMenuPaste = 1, kMenuRename = 2, kMenuInitialize = 3;
// The expanded row's marks end this far before the right edge.
constexpr int kMarksMargin = 24;

}  // namespace

// Gives a reference into the queue's own banks, not a copy, and checks no range: a negative index
// would become a huge one in the cast. Callers take the bank from ShownBank and keep the slot
// within 0 to kRows - 1.
ProgramRecord& BankProgramList::Stored(int bank, int slot) const {
  return queue_.stored_banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

BankProgramList::BankProgramList(
    carvelle::PictureBook& pictures, ProgramLibrary& library, carvelle::ResourceFiles::Files& files,
    carvelle::ProgramWriteQueue& queue, carvelle::BankLoaderSignals& loader,
    carvelle::BankListSignals& bank_lists, const ProgramListViews::ListState& list_views,
    carvelle::ProgramSelection& selection, carvelle::Questions& questions,
    carvelle::MidiOutput& output, carvelle::EditBuffer& edit, QWidget* parent)
    : carvelle::ProgramDragList(pictures, library, parent, QStringLiteral("Obj_Program"),
                                FileTypes::ProgramBank()),
      files_(files),
      queue_(queue),
      loader_(loader),
      bank_lists_(bank_lists),
      list_views_(list_views),
      selection_(selection),
      questions_(questions),
      output_(output),
      edit_(edit) {
  SetDefaultRowHeight(list_views_.rows_height);
  SetRowCount(kRows);
}

// Only the answer falls back to bank 0; selection_.current_bank keeps its value, so code here that
// indexes the banks must use this method and not the field.
int BankProgramList::ShownBank() const {
  const int bank = selection_.current_bank;
  return bank >= 0 && bank < carvelle::kBankCount ? bank : 0;
}

QString BankProgramList::Label(int bank, int slot) const {
  return carvelle::FormatPrg(bank, slot) + "  " + Stored(bank, slot).TrimName();
}

void BankProgramList::showEvent(QShowEvent* event) {
  carvelle::ProgramListBox::showEvent(event);
  if (opened_) return;
  opened_ = true;
  // list_views_ is a reference, so the height may have changed since the constructor read it; the
  // first show takes it again.
  SetDefaultRowHeight(list_views_.rows_height);
  SetRowCount(kRows);
}

void BankProgramList::Action(int slot) {
  if (slot < 0 || slot >= kRows || ListCount() == 0 || carvelle::FollowingOutsideChange(&edit_))
    return;
  // Set before the branches, so the slot becomes current even when the audition below stops at a
  // stored program that is not OK.
  selection_.current_program = slot;
  const int bank = ShownBank();
  if (!Auto()) {
    ProgramListViews::SelectBankProgram(queue_.stored_banks(), edit_, output_, selection_,
                                        bank_lists_, bank, slot, true);
    return;
  }
  const ProgramRecord& stored = Stored(bank, slot);
  if (!stored.OK()) return;
  // The scope object needs a name: a temporary would end with this statement, before
  // SendEditProgram runs.
  const carvelle::ChangeOriginScope shown(&edit_, carvelle::ChangeOrigin::kShown);
  edit_.program().SendEditProgram(stored, false);
}

void BankProgramList::RefreshMe() { viewport()->update(); }

void BankProgramList::PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const {
  // Rows from kRows on have no stored program, so they are blacked out before Stored could index
  // past the bank.
  if (row >= kRows) {
    g.fillRect(cell, Qt::black);
    return;
  }
  const int bank = ShownBank();
  const ProgramRecord& p = Stored(bank, row);
  switch (carvelle::RowStyleOfHeight(DefaultRowHeight())) {
    case carvelle::RowStyle::kExpanded:
      p.RowDrawExp(library_.category_names, selected, bank, row, pictures_, g, cell.size(),
                   kMarksMargin);
      break;
    case carvelle::RowStyle::kNameOnly:
      p.RowDrawNn(selected, bank, row, pictures_, g, cell.size());
      break;
    case carvelle::RowStyle::kNameAndCategory:
      p.RowDrawNcat(library_.category_names, selected, bank, row, pictures_, g, cell.size());
      break;
  }
}

// Must pick the same bank, style and margin as PaintCell, or the texts reported for a row would
// differ from those painted. The margin applies to the expanded style alone.
carvelle::DrawnTexts BankProgramList::CellTexts(int row, bool selected, QSize size) const {
  if (row >= kRows) return {};
  const int bank = ShownBank();
  const carvelle::RowStyle style = carvelle::RowStyleOfHeight(DefaultRowHeight());
  return carvelle::BankRowTexts(library_.category_names, Stored(bank, row), style, selected, bank,
                                row, size,
                                style == carvelle::RowStyle::kExpanded ? kMarksMargin : 0);
}

void BankProgramList::EventChange() {
  if (carvelle::FollowingOutsideChange(&edit_)) return;
  const int current = ListIndex();
  if (current >= 0) Action(current);
}

// A disabled list answers true at once, so no menu opens; a plain press answers false, and a
// contextual one passes on PopUp's answer.
bool BankProgramList::EventMouseDown(int x, int y, bool contextual) {
  if (!isEnabled()) return true;
  if (!contextual) return false;
  return PopUp(x, y);
}

bool BankProgramList::PopUp(int x, int y) {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return false;
  // The single-row labels below and ExeRenameProgram go by current_program, so it is brought to
  // the list index before any text is built.
  if (ListIndex() != selection_.current_program) Action(ListIndex());
  const int bank = ShownBank();
  QStringList texts;
  // Every entry starts empty and only those that apply get a text: with several rows, Paste and
  // Rename stay empty, and with one row Paste needs a filled clipboard.
  for (int i = 0; i < kMenuTexts; ++i) texts.append(QString());
  if (rows.size() == 1) {
    const QString label = Label(bank, selection_.current_program);
    texts[kMenuCopy] = "Copy: " + label;
    if (library_.CopyCount() > 0) texts[kMenuPaste] = "Paste: " + library_.CopyRangeString(true);
    texts[kMenuRename] = "Rename: " + label;
    texts[kMenuInitialize] = "Initialize: " + label;
  } else {
    const QString range = BankNaming::StringProgramRange(queue_.stored_banks(), bank, rows.front(),
                                                         bank, rows.back());
    texts[kMenuCopy] = "Copy: " + range;
    texts[kMenuInitialize] = "Initialize: " + range;
  }
  switch (PopMenuAt(questions_, texts, x, y)) {
    case kMenuCopy:
      ExeCopyFromBank();
      break;
    case kMenuPaste:
      ExePasteToBank();
      break;
    case kMenuRename:
      ExeRenameProgram();
      break;
    case kMenuInitialize:
      ExeInitializeInBank();
      break;
    // Any other answer runs no command, yet the method still returns true because the menu was
    // shown.
    default:
      break;
  }
  return true;
}

void BankProgramList::ExeCopyFromBank() {
  // Cleared first so that a copy replaces the earlier one; with no row selected the clipboard is
  // left empty.
  library_.clipboard.clear();
  const int bank = ShownBank();
  for (const int row : SelectedRows()) library_.CopyAddOneProgram(Stored(bank, row), false);
}

void BankProgramList::ExePasteToBank() {
  if (ListIndex() < 0) return;
  library_.CopyPasteToBank(queue_, bank_lists_, ShownBank(), ListIndex());
}

void BankProgramList::ExeRenameProgram() {
  if (ListCount() == 0 || ListIndex() < 0) return;
  if (ListIndex() != selection_.current_program) Action(ListIndex());
  const int bank = ShownBank();
  const int slot = selection_.current_program;
  // Action can return without moving the slot, so the range is checked again before Stored indexes
  // with it.
  if (slot < 0 || slot >= kRows) return;
  RenameDialog::Get(questions_, library_.category_names)
      ->SetRenameStored(queue_.stored_banks(), edit_.undo_history(), bank_lists_, output_,
                        Stored(bank, slot), bank, slot);
}

void BankProgramList::ExeInitializeInBank() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  const int bank = ShownBank();
  QString line1;
  QString line2;
  // Slots are named as every list shows them, counted from 1.
  if (rows.size() == 1) {
    line1 = QStringLiteral("Write/Replace Program: ");
    line2 = carvelle::FormatPrg(bank, rows.front()) + " " + Stored(bank, rows.front()).TrimName() +
            " in the Bank?";
  } else {
    line1 = QStringLiteral("Write/Replace Programs: ");
    // Names just the two ends: for rows 4, 5 and 6 the line joins the labels of slots 4 and 6,
    // while `rows` still hands all three to the write.
    line2 = carvelle::FormatPrg(bank, rows.front()) + "  . . . " +
            carvelle::FormatPrg(bank, rows.back()) + " in the Bank?";
  }
  BankWrites::ExeInitializeProgramsInBank(queue_, files_, bank, line1, line2, rows);
}

void BankProgramList::AddSelectionToDrag() {
  const int bank = ShownBank();
  // Appends without clearing first, unlike ExeCopyFromBank.
  for (const int r : SelectedRows()) library_.DragAddProgram(Stored(bank, r), false);
}

void BankProgramList::DropFile(const QString& path, Qt::DropAction action) {
  (void)FileCommands::LoadDroppedFile(
      queue_.stored_banks(), edit_, questions_, loader_, bank_lists_, output_, path,
      static_cast<int>(action), QString::fromLatin1(FileCommands::kDropBankData), ShownBank());
}

void BankProgramList::DropPrograms(const QMimeData& mime) {
  // Read once, so the programs are dropped into the same bank that is announced below, even if the
  // selection changes in between.
  const int bank = ShownBank();
  const QString refused = library_.DragToBankProgram(queue_.stored_banks(), edit_.undo_history(),
                                                     questions_, bank_lists_, output_, mime.text(),
                                                     bank, selection_.current_program);
  // A non-empty text is the reason to show the user; the bank lists are updated in either case.
  if (!refused.isEmpty()) questions_.Tell(refused);
  ProgramListViews::UpdateProgramBanks(bank_lists_, bank);
}
