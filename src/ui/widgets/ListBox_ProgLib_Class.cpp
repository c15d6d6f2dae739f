/*
 * Shows one category of the shared program library as rows and carries out auditions, menu
 * commands, drags, drops and file loads on it. The library lives in NewLibrary_Module's state, not
 * in the widget, so a change of Current_Cat or of the records here is seen by all other code using
 * that state. FunDisplayCat brings category, rows and height into line; the add, move and delete
 * commands alter the library and then call RaiseChangeCategory. Selection reaches the edit buffer
 * through EventChange when auto audition is on, and through a press on the send mark when it is
 * off. A few optional callbacks supply what the widget does not know itself, such as its parent's
 * height.
 */
#include "ui/widgets/ListBox_ProgLib_Class.h"

#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>

#include "format/PX_FileTypes.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditBuffer.h"
#include "model/Question.h"
#include "model/ValueTexts.h"
#include "pictures/Pictures.h"
#include "services/Declaration_Module_Shell.h"
#include "services/Files_Module.h"
#include "services/LibraryImport.h"
#include "services/Migration_Module.h"
#include "services/NewLibrary_Module.h"
#include "services/Program_Module.h"
#include "ui/widgets/renwin.h"


namespace {

// The expanded style's send mark and its click area.
constexpr int kExpandedHeight = 48;
// These two place the mark inside the row; PaintCell and InSendArea both use them, so picture and
// click area move together.
constexpr int kExpandedMarkX = 240;
constexpr int kExpandedMarkY = 8;
// Other styles: the mark stands this far from the list's right edge.
constexpr int kMarkFromRight = 80;
// The width serves both row styles. The height is used for the centred mark, while the expanded
// style has its own limit in InSendArea.
constexpr int kSendAreaWidth = 43;
constexpr int kSendAreaHeight = 15;
// The highest slot index, not a count: slots 0 to 127 make 128 programs in a bank.
constexpr int kLastSlot = 127;

constexpr int kMenuTexts = 11;
// Positions in the menu's text list. PopUp fills the texts and tests the result by these same
// numbers.
constexpr int kMenuCopy = 0, kMenuPaste = 1, kMenuCut = 2, kMenuDelete = 3, kMenuRename = 4, kMenuSeparator = 5,
              kMenuSelectAll = 6;

}  // namespace

ListBox_ProgLib_Class::ListBox_ProgLib_Class(QWidget* parent)
    : carvelle::ProgramDragList(parent, QStringLiteral("Obj_Library"), PX_FileTypes::P6Library()) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetDefaultRowHeight(NewLibrary_Module::State().RowsHeight);
}

void ListBox_ProgLib_Class::showEvent(QShowEvent* event) {
  carvelle::ProgramListBox::showEvent(event);
  if (opened_) return;
  // Set before the callback runs, so that a further show event raised from within OpenMe does not
  // run it a second time.
  opened_ = true;
  // Takes the height as it is at the first show, in case the shared state changed since
  // construction, and does so before OpenMe sees the list.
  SetDefaultRowHeight(NewLibrary_Module::State().RowsHeight);
  if (OpenMe) OpenMe();
}

// ---- Display ----

void ListBox_ProgLib_Class::FunDisplayCat(int category) {
  // The category comes first because the painting and name lookups read it from the shared state;
  // the row count would otherwise apply to the old category.
  NewLibrary_Module::State().PLIB.Current_Cat = category;
  SetRowCount(NewLibrary_Module::State().PLIB.getCatSize(category));
  setVisible(ListCount() > 0);
  setHeight();
  // Comes after setHeight on purpose of order: that method may switch the bar off, and this line
  // has the last word.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ListBox_ProgLib_Class::setHeight() {
  // Without the callback the parent height counts as 0.
  const int parent_height = getParentHeight ? getParentHeight() : 0;
  // Twenty pixels stay free below the list. For a parent height of 500 and a top of 80 that leaves
  // 400: eight rows of 48 want 388 and fit, nine want 436 and are cut to 400 with a scroll bar.
  const int room = parent_height - y() - 20;
  const int wanted = ListCount() * DefaultRowHeight() + 4;
  if (wanted < room) {
    resize(width(), wanted);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    resize(width(), room);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
}

QString ListBox_ProgLib_Class::FunGetCatSizeString(int category) const {
  const int n = NewLibrary_Module::State().PLIB.getCatSize(category);
  return n > 0 ? "(" + QString::number(n) + ")" : QStringLiteral("-");
}

void ListBox_ProgLib_Class::SelectCurCat(int category) {
  NewLibrary_Module::State().PLIB.Current_Cat = category;
  // Only the category has changed so far; the row count still belongs to the previous one until
  // FunDisplayCat is called for the new one.
  RaiseChangeCategory();
  scrollToTop();
}

void ListBox_ProgLib_Class::RefreshMe() {
  const int current = ListIndex();
  // Deselecting first is what makes the second call count as a change. EventChange skips the -1 in
  // between, so at most one audition follows.
  SetListIndex(-1);
  SetListIndex(current);
}

// ---- Auditions ----

void ListBox_ProgLib_Class::Audition(int row) {
  PX_program program;
  // Works on a local copy of the record. If SetData refuses the data, nothing is sent.
  if (!program.SetData(NewLibrary_Module::State().PLIB.getItem(row, NewLibrary_Module::State().PLIB.Current_Cat))) return;
  // The scope object holds the origin kShown until the method returns, so it has to be created
  // before the send and keep a name.
  const carvelle::ChangeOriginScope shown(Declaration_Module::State().EVL_EDIT.Changes(),
                                          carvelle::ChangeOrigin::kShown);
  program.SendEditProgram(program, Miscellinous::LIVEEDIT);
}

void ListBox_ProgLib_Class::ChangeLibSelection(int row) {
  // Requires auto audition on, where SendLibSelection requires it off, so one press or selection
  // goes through just one of the two.
  if (!Auto() || row < 0 || ListCount() == 0) return;
  Audition(row);
}

void ListBox_ProgLib_Class::SendLibSelection(int row) {
  if (Auto() || row < 0 || ListCount() == 0) return;
  Audition(row);
}

void ListBox_ProgLib_Class::Action() {
  // Checks for an outside change before anything else, so that following one does not lead to a
  // new send.
  if (carvelle::FollowingOutsideChange(Declaration_Module::State().EVL_EDIT.Changes()) || !Assert() ||
      !Auto())
    return;
  const carvelle::ChangeOriginScope shown(Declaration_Module::State().EVL_EDIT.Changes(),
                                          carvelle::ChangeOrigin::kShown);
  SEND(ListIndex());
}

void ListBox_ProgLib_Class::SEND(int row) { NewLibrary_Module::State().PLIB.SendItem(row, NewLibrary_Module::State().PLIB.Current_Cat); }

// ---- Rows ----

bool ListBox_ProgLib_Class::Assert() const { return ListCount() > 0 && ListIndex() >= 0; }

// The upper test matters for a row number kept from before a delete: after a list shrinks from six
// rows to four, row 5 is caught here.
bool ListBox_ProgLib_Class::notAsserted(int row) const { return row < 0 || ListCount() == 0 || row > ListCount() - 1; }

// Category first, then row; getItem and SendItem take them the other way round, and a swap would
// compile.
QString ListBox_ProgLib_Class::GetName(int row) const { return NewLibrary_Module::State().PLIB.GetName(NewLibrary_Module::State().PLIB.Current_Cat, row); }

QString ListBox_ProgLib_Class::Label(int row) const { return QString::number(row + 1) + "  " + GetName(row); }

bool ListBox_ProgLib_Class::InSendArea(int width, int h, int x, int y) {
  if (h == kExpandedHeight) {
    // Both y limits are included, giving 15 pixel rows from 8 to 22, while both x limits are left
    // out.
    return x > kExpandedMarkX && x < kExpandedMarkX + kSendAreaWidth && y >= kExpandedMarkY &&
           y <= kExpandedMarkY + 14;
  }
  // The division is done in doubles to match the position PaintCell draws at. With h = 18 the top
  // is 1.5, so y from 2 to 16 is inside.
  const double top = (h - 15) / 2.0;
  return x > width - kMarkFromRight && x < width - kMarkFromRight + kSendAreaWidth && y > top &&
         y < top + kSendAreaHeight;
}

void ListBox_ProgLib_Class::PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const {
  const QSize size = cell.size();
  const int category = NewLibrary_Module::State().PLIB.Current_Cat;
  // The row height alone decides the style. There is no default case, so a style added later needs
  // its own case here to have its content painted.
  switch (carvelle::RowStyleOfHeight(DefaultRowHeight())) {
    case carvelle::RowStyle::kExpanded:
      NewLibrary_Module::State().PLIB.RowBoxExp(selected, category, row, g, size);
      break;
    case carvelle::RowStyle::kNameOnly:
      NewLibrary_Module::State().PLIB.RowBoxNn(selected, category, row, g, size);
      break;
    case carvelle::RowStyle::kNameAndCategory:
      NewLibrary_Module::State().PLIB.RowBoxNcat(selected, category, row, g, size);
      break;
  }
  // With auto audition on, the selection itself sends the record and no mark is drawn.
  if (Auto()) return;
  const int h = DefaultRowHeight();
  if (h == kExpandedHeight) {
    g.drawImage(QPointF(kExpandedMarkX, kExpandedMarkY), SendPhUp());
  } else {
    // Uses the width of the whole list, the same value EventCellClick hands to InSendArea, so the
    // mark and its click area agree.
    g.drawImage(QPointF(width() - kMarkFromRight, (h - 15) / 2.0), SendPhUp());
  }
}

void ListBox_ProgLib_Class::EventChange() {
  // Stops a selection that was set by following an outside change from being auditioned in turn.
  if (carvelle::FollowingOutsideChange(Declaration_Module::State().EVL_EDIT.Changes())) return;
  const int current = ListIndex();
  if (current >= 0 && ListCount() > 0) ChangeLibSelection(current);
}

bool ListBox_ProgLib_Class::EventMouseDown(int x, int y, bool contextual) {
  // A disabled list reports the press as taken, so neither the menu nor the send mark reacts.
  if (!isEnabled()) return true;
  if (contextual) {
    PopUp(x, y);
    return true;
  }
  const QModelIndex under = indexAt(QPoint(x, y));
  if (!under.isValid()) return false;
  const QRect cell = visualRect(under);
  // Turns list coordinates into cell coordinates, which InSendArea expects. With a cell at y 144
  // and a press at y 160, the mark is tested at y 16.
  return EventCellClick(under.row(), x - cell.x(), y - cell.y());
}

bool ListBox_ProgLib_Class::EventCellClick(int row, int x, int y) {
  if (row < 0 || ListCount() == 0) return false;
  if (!InSendArea(width(), DefaultRowHeight(), x, y)) return false;
  // Selecting here sends nothing while auto audition is off, because ChangeLibSelection then
  // returns; the line below makes the one send.
  if (ListIndex() != row) SetListIndex(row);
  SendLibSelection(ListIndex());
  return true;
}

// ---- Drags and drops ----

void ListBox_ProgLib_Class::AddSelectionToDrag() {
  PX_program working;
  for (const int r : SelectedRows()) {
    // Rows whose data SetData refuses are left out, so the reused record cannot add a previous
    // row's program again.
    if (working.SetData(NewLibrary_Module::State().PLIB.getItem(r, NewLibrary_Module::State().PLIB.Current_Cat))) NewLibrary_Module::State().PLIB.DragAddProgram(working, false);
  }
}

void ListBox_ProgLib_Class::DropFile(const QString& path, Qt::DropAction action) {
  DropFileToLib(path, static_cast<int>(action), QStringLiteral("Library"), 0);
}

// The dropped data itself is ignored; the programs are taken from the shared library's drag list
// and filed under the current category.
void ListBox_ProgLib_Class::DropPrograms(const QMimeData&) { FunAddFromDragToLib(NewLibrary_Module::State().PLIB.Current_Cat); }

// ---- Commands ----

void ListBox_ProgLib_Class::Tell(const carvelle::Status& status, const QString& note) const {
  const QString& message = LibraryImport::MessageOf(status, note);
  // Nothing is shown for an empty message, so callers may report each result without testing it
  // first.
  if (!message.isEmpty()) carvelle::Tell(message);
}

void ListBox_ProgLib_Class::PopUp(int x, int y) {
  if (!isEnabled() || ListIndex() < 0) return;
  QStringList texts;
  for (int i = 0; i < kMenuTexts; ++i) texts.append(QString());
  const std::vector<int> rows = SelectedRows();
  const QString label =
      rows.size() == 1 ? Label(rows.front()) : Label(rows.front()) + " ... " + Label(rows.back());
  texts[kMenuCopy] = "Copy: " + label;
  // Tested so that the paste entry has a text only when the copy list holds at least one program.
  if (NewLibrary_Module::State().PLIB.CopyCount() >= 1) texts[kMenuPaste] = "Paste: " + NewLibrary_Module::State().PLIB.CopyRangeString(true);
  texts[kMenuCut] = "Cut: " + label;
  texts[kMenuDelete] = "Delete: " + label;
  texts[kMenuRename] = "Rename: " + label;
  texts[kMenuSeparator] = QStringLiteral("-");
  texts[kMenuSelectAll] = QStringLiteral("Select All");
  switch (PopMenuAt(texts, x, y)) {
    case kMenuCopy:
      FunCopyProgramsFromLib();
      break;
    case kMenuPaste:
      FunAddFromCopyToLib(NewLibrary_Module::State().PLIB.Current_Cat);
      break;
    case kMenuCut:
      // Cut is a copy followed by a delete; in the other order the selected rows would no longer
      // hold the records to copy.
      FunCopyProgramsFromLib();
      FunDeleteSelected();
      break;
    case kMenuDelete:
      FunDeleteSelected();
      break;
    case kMenuRename:
      RenameItem();
      break;
    case kMenuSelectAll:
      SelectAllRows();
      break;
    default:
      break;
  }
}

void ListBox_ProgLib_Class::RenameItem() {
  if (!Assert()) return;
  // Passes the position, not the record, so the dialog works on the entry as it stands in the
  // shared library.
  renwin::Get()->SetRenameLib(NewLibrary_Module::State().PLIB.Current_Cat, ListIndex(), QStringLiteral("LL"));
}

void ListBox_ProgLib_Class::FunCopyProgramsFromLib() {
  if (ListIndex() < 0) return;
  // The copy list is emptied before it is filled, so a paste brings in the latest selection alone.
  NewLibrary_Module::State().PLIB.COPY.clear();
  NewLibrary_Module::State().PLIB.CopyAddProgramsFromLib(SelectedRows(), NewLibrary_Module::State().PLIB.Current_Cat, true);
}

void ListBox_ProgLib_Class::FunDeleteSelected() {
  // The selection is read once, before the delete, and handed over whole; deleting row by row
  // would shift the numbers of the rows below.
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  NewLibrary_Module::State().PLIB.DeleteItemS(rows, NewLibrary_Module::State().PLIB.Current_Cat);
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunDeleteCurrentCat() {
  // Emptied ahead of the library so that no row refers to a record that has gone.
  SetRowCount(0);
  NewLibrary_Module::State().PLIB.ClearCat(NewLibrary_Module::State().PLIB.Current_Cat);
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunDeleteAll() {
  // Category 0 becomes current first, so the receiver of the change finds a valid category to
  // show.
  NewLibrary_Module::State().PLIB.Current_Cat = 0;
  NewLibrary_Module::State().PLIB.ClearAll();
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunMoveFromCurCatToOtherCat(int target) {
  const int current = NewLibrary_Module::State().PLIB.Current_Cat;
  // Moving onto the same category is refused, since it would only delete the records and append
  // them again in another place.
  if (target == current || target < 0 || target >= Library_Class::kCategories) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  std::vector<QByteArray> moved;
  for (const int row : rows) {
    QByteArray record = NewLibrary_Module::State().PLIB.getItem(row, current);
    if (!record.isEmpty()) moved.push_back(std::move(record));
  }
  // Has to follow the loop above, which reads by row number, and precede the adds, which work from
  // the saved copies.
  NewLibrary_Module::State().PLIB.DeleteItemS(rows, current);
  // AddItem files each under the target, byte 413 included.
  for (QByteArray& record : moved) (void)NewLibrary_Module::State().PLIB.AddItem(record, target);
  // Goes by the number of selected rows: one row takes the view along to the target, several leave
  // it where it is.
  if (rows.size() == 1) NewLibrary_Module::State().PLIB.Current_Cat = target;
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunAddProgram(QByteArray record, int category) {
  // On refusal the method stops before the category switches, so the view does not jump to a
  // category that gained nothing.
  if (!NewLibrary_Module::State().PLIB.AddItem(record, category)) return;
  NewLibrary_Module::State().PLIB.Current_Cat = category;
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunAddProgramsToCat(const std::vector<PX_program>& programs, int category) {
  if (programs.empty()) return;
  for (const PX_program& program : programs) {
    // AddItem needs a modifiable array because it files the record by changing its bytes, so the
    // source program is left untouched by using a copy.
    QByteArray data = program.getData();
    (void)NewLibrary_Module::State().PLIB.AddItem(data, category);
  }
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunAddProgramsFromBankToLIB(const std::vector<int>& bank_slots, int bank, int category) {
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  for (const int slot : bank_slots) {
    // Skips just this slot; the others in the list are still filed.
    if (slot < 0 || slot > kLastSlot) continue;
    const PX_program& stored = Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
    QByteArray data = stored.getData();
    // A category byte the library has no category for files the copy
    // under category 0.
    int target = category >= 0 ? category : stored.Cat();
    // The limit applies to a category passed in as well as to a stored one. With category -1 and a
    // stored category of 3 the target stays 3.
    if (target >= Library_Class::kCategories) target = 0;
    (void)NewLibrary_Module::State().PLIB.AddItem(data, target);
  }
  if (bank_slots.size() == 1 && category >= 0) NewLibrary_Module::State().PLIB.Current_Cat = category;
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunAddFromCopyToLib(int category) {
  // Adds from the copy list without emptying it, so a paste can be repeated.
  for (const PX_program& program : NewLibrary_Module::State().PLIB.COPY) {
    QByteArray data = program.getData();
    (void)NewLibrary_Module::State().PLIB.AddItem(data, category);
  }
  RaiseChangeCategory();
}

void ListBox_ProgLib_Class::FunAddFromDragToLib(int category) {
  NewLibrary_Module::State().PLIB.DragToLib(category);
  // A category below 0 names no category to show, so the current one is kept.
  if (category >= 0) NewLibrary_Module::State().PLIB.Current_Cat = category;
  RaiseChangeCategory();
}

bool ListBox_ProgLib_Class::FunAddBankToLib() {
  const carvelle::Answer answer = carvelle::Ask(
      {QStringLiteral("Sort bank programs into corresponding library categories?"), carvelle::Choices::kCancelOkNo});
  // Leaves before the library is touched. Of the two answers that go on, OK sorts by stored
  // category and No puts the whole bank into category 0.
  if (answer != carvelle::Answer::kOk && answer != carvelle::Answer::kNo) return false;
  // Reading tolerates a bank number out of range by taking the nearest valid one; the write
  // command below rejects it.
  const int bank = std::clamp(Program_Module::State().Cur_SBn, 0, carvelle::kBankCount - 1);
  for (int slot = 0; slot <= kLastSlot; ++slot) {
    const PX_program& stored = Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
    QByteArray data = stored.getData();
    int target = answer == carvelle::Answer::kOk ? stored.Cat() : 0;
    if (target >= Library_Class::kCategories) target = 0;
    (void)NewLibrary_Module::State().PLIB.AddItem(data, target);
  }
  RaiseChangeCategory();
  return true;
}

void ListBox_ProgLib_Class::FunWriteProgramsFromLib() {
  // The first slot comes from the host's callback, or is 0 when none is set.
  const int s = getCurProgram ? getCurProgram() : 0;
  const std::vector<int> rows = SelectedRows();
  if (s < 0 || s > kLastSlot || rows.empty()) return;
  const int bank = Program_Module::State().Cur_SBn;
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  // Cuts the range at the bank's end: four rows from slot 126 would end at 129, so last is 127 and
  // two slots are named.
  const int last = std::min(s + static_cast<int>(rows.size()) - 1, kLastSlot);
  QString line1;
  QString line2;
  // Slots are named as every list shows them, counted from 1.
  if (last == s) {
    // Names the program now stored in the slot, the one to be replaced, not the one coming from
    // the library.
    line1 = QStringLiteral("Write/Replace Program: ");
    line2 = Declaration_Module::FormatPrg(bank, s) + " " +
            Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(s)].trimName() +
            " in the Bank?";
  } else {
    line1 = QStringLiteral("Write/Replace Programs: ");
    line2 = Declaration_Module::FormatPrg(bank, s) + "  . . . " + Declaration_Module::FormatPrg(bank, last) +
            " in the Bank?";
  }
  // Both question lines go along with the range, and rows is passed uncut even when last was
  // limited.
  NewLibrary_Module::ExeWriteProgramsFromLib(bank, s, last, NewLibrary_Module::State().PLIB.Current_Cat, line1, line2, rows);
}

// ---- Files ----

void ListBox_ProgLib_Class::FunNewLibrary() { Tell(LibraryImport::FunNewLibrary(), QString()); }

void ListBox_ProgLib_Class::LoadLibraryPrgAs(const QString& path) {
  QString note;
  // The note is an output of the import and is valid for Tell only once this call has returned.
  const carvelle::Status loaded = LibraryImport::LoadLibraryPrgAs(path, &note);
  Tell(loaded, note);
}

void ListBox_ProgLib_Class::LoadLibraryPrgImportAs(const QString& path) {
  QString note;
  const carvelle::Status loaded = LibraryImport::LoadLibraryPrgImportAs(path, &note);
  Tell(loaded, note);
}

void ListBox_ProgLib_Class::DropFileToLib(const QString& path, int action, const QString& kind, int bank) {
  QString note;
  // Action and kind are passed through unread; DropFile supplies "Library" and bank 0 for files
  // dropped on the list.
  const carvelle::Status loaded = LibraryImport::DropFileToLib(path, action, kind, bank, &note);
  Tell(loaded, note);
}
