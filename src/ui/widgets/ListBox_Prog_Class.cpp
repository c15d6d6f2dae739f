/*
 * Lists the programs of one stored bank and turns row changes, menu choices, drags and drops into
 * operations on that bank. Painting, labels and commands read the shared bank table through
 * ShownBank and Stored, so a repaint is enough after the data changes. A change of row goes
 * through Action, which writes the slot to the shared Cur_SPr; the menu and rename paths call
 * Action first when the current row and Cur_SPr differ.
 */
#include "ui/widgets/ListBox_Prog_Class.h"

#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "format/PX_FileTypes.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditBuffer.h"
#include "model/ProgramRows.h"
#include "model/Question.h"
#include "services/Declaration_Module_Shell.h"
#include "services/File_Manager.h"
#include "services/Files_Module.h"
#include "services/Migration_Module.h"
#include "services/NewLibrary_Module.h"
#include "services/Program_Module.h"
#include "services/Window_Menus.h"
#include "ui/widgets/renwin.h"


namespace {

constexpr int kMenuTexts = 9;
constexpr int kMenuCopy = 0, kMenuPaste = 1, kMenuRename = 2, kMenuInitialize = 3;
// The expanded row's marks end this far before the right edge.
constexpr int kMarksMargin = 24;

// Gives a reference into the shared table. Neither index is checked: pass a bank from ShownBank
// and a slot in 0..kRows - 1, since the cast turns -1 into a huge index.
PX_program& Stored(int bank, int slot) {
  return Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
}

}  // namespace

ListBox_Prog_Class::ListBox_Prog_Class(QWidget* parent)
    : carvelle::ProgramDragList(parent, QStringLiteral("Obj_Program"), PX_FileTypes::ProgramBank()) {
  SetDefaultRowHeight(NewLibrary_Module::State().RowsHeight);
  SetRowCount(kRows);
}

// A bank number outside 0..kBankCount - 1, such as -1, becomes 0, so the result can index the
// table directly.
int ListBox_Prog_Class::ShownBank() {
  const int bank = Program_Module::State().Cur_SBn;
  return bank >= 0 && bank < carvelle::kBankCount ? bank : 0;
}

QString ListBox_Prog_Class::Label(int bank, int slot) {
  return Declaration_Module::FormatPrg(bank, slot) + "  " + Stored(bank, slot).trimName();
}

void ListBox_Prog_Class::showEvent(QShowEvent* event) {
  carvelle::ProgramListBox::showEvent(event);
  if (opened_) return;
  opened_ = true;
  if (OpenMe) OpenMe();
  SetDefaultRowHeight(NewLibrary_Module::State().RowsHeight);
  SetRowCount(kRows);
}

void ListBox_Prog_Class::Action(int slot) {
  // The guards come before the write to Cur_SPr, so a refused call leaves the selected slot as it
  // was.
  if (slot < 0 || slot >= kRows || ListCount() == 0 ||
      carvelle::FollowingOutsideChange(Declaration_Module::State().EVL_EDIT.Changes()))
    return;
  Program_Module::State().Cur_SPr = slot;
  const int bank = ShownBank();
  if (!Auto()) {
    NewLibrary_Module::SelectBankProgram(bank, slot, true);
    return;
  }
  const PX_program& stored = Stored(bank, slot);
  if (!stored.OK()) return;
  // Named so that it lives until SendEditProgram has returned; an unnamed temporary would end
  // before the send.
  const carvelle::ChangeOriginScope shown(Declaration_Module::State().EVL_EDIT.Changes(),
                                          carvelle::ChangeOrigin::kShown);
  PX_program sender;
  sender.SendEditProgram(stored, false);
}

void ListBox_Prog_Class::RefreshMe() { viewport()->update(); }

void ListBox_Prog_Class::PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const {
  if (row >= kRows) {
    g.fillRect(cell, Qt::black);
    return;
  }
  const int bank = ShownBank();
  const PX_program& p = Stored(bank, row);
  switch (carvelle::RowStyleOfHeight(DefaultRowHeight())) {
    case carvelle::RowStyle::kExpanded:
      p.RowDrawExp(selected, bank, row, g, cell.size(), kMarksMargin);
      break;
    case carvelle::RowStyle::kNameOnly:
      p.RowDrawNn(selected, bank, row, g, cell.size());
      break;
    case carvelle::RowStyle::kNameAndCategory:
      p.RowDrawNcat(selected, bank, row, g, cell.size());
      break;
  }
}

// Has to choose bank, style and margin just as PaintCell does, or the reported texts would differ
// from the drawn ones; the 24-pixel margin counts for the expanded style alone.
carvelle::DrawnTexts ListBox_Prog_Class::CellTexts(int row, bool selected, QSize size) const {
  if (row >= kRows) return {};
  const int bank = ShownBank();
  const carvelle::RowStyle style = carvelle::RowStyleOfHeight(DefaultRowHeight());
  return carvelle::BankRowTexts(Stored(bank, row), style, selected, bank, row, size,
                                style == carvelle::RowStyle::kExpanded ? kMarksMargin : 0);
}

void ListBox_Prog_Class::EventChange() {
  if (carvelle::FollowingOutsideChange(Declaration_Module::State().EVL_EDIT.Changes())) return;
  const int current = ListIndex();
  if (current >= 0) Action(current);
}

// A press on a disabled list returns true with no menu, a plain press returns false, and a
// contextual press returns PopUp's answer, which is false when no row is selected.
bool ListBox_Prog_Class::EventMouseDown(int x, int y, bool contextual) {
  if (!isEnabled()) return true;
  if (!contextual) return false;
  return PopUp(x, y);
}

bool ListBox_Prog_Class::PopUp(int x, int y) {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return false;
  // Labels and rename work on Cur_SPr, so it is first brought in line with the current row.
  if (ListIndex() != Program_Module::State().Cur_SPr) Action(ListIndex());
  const int bank = ShownBank();
  QStringList texts;
  // The position in texts is the command number that the switch below tests, so all nine entries
  // exist before any is filled. Entries without a command stay empty: Paste when nothing was
  // copied, Paste and Rename when several rows are selected.
  for (int i = 0; i < kMenuTexts; ++i) texts.append(QString());
  if (rows.size() == 1) {
    const QString label = Label(bank, Program_Module::State().Cur_SPr);
    texts[kMenuCopy] = "Copy: " + label;
    if (NewLibrary_Module::State().PLIB.CopyCount() > 0) texts[kMenuPaste] = "Paste: " + NewLibrary_Module::State().PLIB.CopyRangeString(true);
    texts[kMenuRename] = "Rename: " + label;
    texts[kMenuInitialize] = "Initialize: " + label;
  } else {
    const QString range = Window_Menus::StringProgramRange(bank, rows.front(), bank, rows.back());
    texts[kMenuCopy] = "Copy: " + range;
    texts[kMenuInitialize] = "Initialize: " + range;
  }
  switch (PopMenuAt(texts, x, y)) {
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
    default:
      break;
  }
  return true;
}

void ListBox_Prog_Class::ExeCopyFromBank() {
  // Clearing first makes the selection replace the earlier copy; with no row selected COPY ends up
  // empty.
  NewLibrary_Module::State().PLIB.COPY.clear();
  const int bank = ShownBank();
  for (const int row : SelectedRows()) NewLibrary_Module::State().PLIB.CopyAddOneProgram(Stored(bank, row), false);
}

void ListBox_Prog_Class::ExePasteToBank() {
  if (ListIndex() < 0) return;
  NewLibrary_Module::State().PLIB.CopyPasteToBank(ShownBank(), ListIndex());
}

void ListBox_Prog_Class::ExeRenameProgram() {
  if (ListCount() == 0 || ListIndex() < 0) return;
  if (ListIndex() != Program_Module::State().Cur_SPr) Action(ListIndex());
  const int bank = ShownBank();
  const int slot = Program_Module::State().Cur_SPr;
  // Action can return without storing a slot and Cur_SPr is shared, so its range is checked again
  // before it indexes the bank.
  if (slot < 0 || slot >= kRows) return;
  renwin::Get()->SetRename(Stored(bank, slot), bank, slot, QStringLiteral("BN"));
}

// The question names just the first and last selected rows, while the whole row list goes on to
// ExeInitializeProgramsInBank. For rows 4, 5 and 6, line2 joins the FormatPrg names of 4 and 6.
void ListBox_Prog_Class::ExeInitializeInBank() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  const int bank = ShownBank();
  QString line1;
  QString line2;
  // Slots are named as every list shows them, counted from 1.
  if (rows.size() == 1) {
    line1 = QStringLiteral("Write/Replace Program: ");
    line2 = Declaration_Module::FormatPrg(bank, rows.front()) + " " + Stored(bank, rows.front()).trimName() +
            " in the Bank?";
  } else {
    line1 = QStringLiteral("Write/Replace Programs: ");
    line2 = Declaration_Module::FormatPrg(bank, rows.front()) + "  . . . " +
            Declaration_Module::FormatPrg(bank, rows.back()) + " in the Bank?";
  }
  NewLibrary_Module::ExeInitializeProgramsInBank(bank, line1, line2, rows);
}

void ListBox_Prog_Class::AddSelectionToDrag() {
  const int bank = ShownBank();
  for (const int r : SelectedRows()) NewLibrary_Module::State().PLIB.DragAddProgram(Stored(bank, r), false);
}

void ListBox_Prog_Class::DropFile(const QString& path, Qt::DropAction action) {
  (void)File_Manager::Drop_File(path, static_cast<int>(action), QString::fromLatin1(File_Manager::kDropBankData),
                                ShownBank());
}

void ListBox_Prog_Class::DropPrograms(const QMimeData& mime) {
  const int bank = ShownBank();
  const QString refused = NewLibrary_Module::State().PLIB.DragToBankProgram(mime.text(), bank, Program_Module::State().Cur_SPr);
  // A non-empty result is the refusal text to show; the bank is updated in either case.
  if (!refused.isEmpty()) carvelle::Tell(refused);
  NewLibrary_Module::UpdateProgramBanks(bank);
}
