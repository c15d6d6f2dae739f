/*
 * Shows one category of a program library as rows and turns selection, presses, menu choices and
 * drops into work on the library, the edit buffer and the bank write queue. The list keeps no
 * records: each use looks them up by row number in the library's current category, so row count
 * and category have to be changed together, as DisplayCategory does. Commands that add, move or
 * delete records change the library first and then emit CategoryChanged, whose receiver refills
 * the rows. Selection passes through EventChange to an audition when auto audition is on;
 * otherwise a press on the send mark does it. File loads and renames go to helpers that announce
 * through library_signals_ instead.
 */
#include "ui/widgets/LibraryProgramList.h"

#include <QFile>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>
#include <algorithm>

#include "format/FileTypes.h"
#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "model/ValueTexts.h"
#include "pictures/PictureBook.h"
#include "services/BankWrites.h"
#include "services/LibraryImport.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/ProgramWriteQueue.h"
#include "ui/widgets/RenameDialog.h"

namespace {

// The expanded style's send mark and its click area.
constexpr int kExpandedHeight = 48;
// Relative to the row's own corner. With the sizes below, the click area takes x from 241 to 282
// and y from 8 to 22.
constexpr int kExpandedMarkX = 240;
constexpr int kExpandedMarkY = 8;
// Other styles: the mark stands this far from the list's right edge.
constexpr int kMarkFromRight = 80;
constexpr int kSendAreaWidth = 43;
constexpr int kSendAreaHeight = 15;
// Slots count from 0, so a bank has 128 of them and loops run up to and including this value.
constexpr int kLastSlot = 127;

constexpr int kMenuTexts = 11;
// Each value is both a position in the text list PopUp builds and the result it compares after the
// menu closes, so texts and cases have to be renumbered together.
constexpr int kMenuCopy = 0, kMenuPaste = 1, kMenuCut = 2, kMenuDelete = 3, kMenuRename = 4, kMenuSeparator = 5,
              kMenuSelectAll = 6;

}  // namespace

LibraryProgramList::LibraryProgramList(carvelle::PictureBook& pictures, ProgramLibrary& library,
                                       carvelle::LibrarySignals& library_signals,
                                       FileChooser::Chooser& chooser,
                                       const ProgramListViews::ListState& list_views,
                                       carvelle::ProgramWriteQueue& queue,
                                       const carvelle::ProgramSelection& selection,
                                       carvelle::Questions& questions, carvelle::EditBuffer& edit,
                                       QWidget* parent)
    : carvelle::ProgramDragList(pictures, library, parent, QStringLiteral("Obj_Library"),
                                FileTypes::ProgramLibraryFile()),
      library_signals_(library_signals),
      chooser_(chooser),
      list_views_(list_views),
      queue_(queue),
      selection_(selection),
      questions_(questions),
      edit_(edit) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  SetDefaultRowHeight(list_views_.rows_height);
}

void LibraryProgramList::showEvent(QShowEvent* event) {
  carvelle::ProgramListBox::showEvent(event);
  if (opened_) return;
  opened_ = true;
  // The height was already set in the constructor; it is read again at the first show because the
  // list views may have changed in between. Later shows leave it alone.
  SetDefaultRowHeight(list_views_.rows_height);
}

// ---- Display ----

void LibraryProgramList::DisplayCategory(int category) {
  // Set before the row count, so that whatever the new count triggers already reads the records of
  // this category.
  library_.current_category = category;
  SetRowCount(library_.CategorySize(category));
  setVisible(ListCount() > 0);
  // Needs the new row count, from which it works out the wanted height.
  SetHeight();
  // Overrides the choice SetHeight has just made, so after this method the bar is on even when all
  // the rows fit.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void LibraryProgramList::SetHeight() {
  // The list reaches down to 20 pixels above its parent's bottom at most.
  const int parent_height = parentWidget() != nullptr ? parentWidget()->height() : 0;
  const int room = parent_height - y() - 20;
  // With a parent 400 high and the list at y 60, room is 320. Six rows of 48 want 292 and fit
  // without a bar; seven want 340, so the list gets 320 and a bar. A wanted height equal to room
  // also takes the second branch.
  const int wanted = ListCount() * DefaultRowHeight() + 4;
  if (wanted < room) {
    resize(width(), wanted);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else {
    resize(width(), room);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
}

QString LibraryProgramList::CategorySizeText(int category) const {
  const int n = library_.CategorySize(category);
  return n > 0 ? "(" + QString::number(n) + ")" : QStringLiteral("-");
}

void LibraryProgramList::SelectCurCat(int category) {
  library_.current_category = category;
  // The rows are not touched here; filling them is left to the receiver. With a direct connection
  // that has happened by the time the list scrolls to the top.
  emit CategoryChanged();
  scrollToTop();
}

void LibraryProgramList::RefreshMe() {
  const int current = ListIndex();
  // Going through -1 makes the next call a real change of index even though the row is the same.
  // The step to -1 sends nothing, because EventChange ignores a negative index.
  SetListIndex(-1);
  SetListIndex(current);
}

// ---- Auditions ----

void LibraryProgramList::Audition(int row) {
  ProgramRecord program;
  // A record that SetData does not accept ends the audition here, before anything is sent.
  if (!program.SetData(library_.Item(row, library_.current_category))) return;
  // Marks the changes made while sending as kShown. It has to be a named local, because the mark
  // lasts until the end of the function and so covers the send below.
  const carvelle::ChangeOriginScope shown(&edit_, carvelle::ChangeOrigin::kShown);
  edit_.program().SendEditProgram(program, ProgramParameters::kLiveEdit);
}

void LibraryProgramList::ChangeLibSelection(int row) {
  // This method acts with auto audition on and SendLibSelection with it off. The opposite tests
  // keep a press on the send mark, which may also change the selection, from sending the record
  // twice.
  if (!Auto() || row < 0 || ListCount() == 0) return;
  Audition(row);
}

void LibraryProgramList::SendLibSelection(int row) {
  if (Auto() || row < 0 || ListCount() == 0) return;
  Audition(row);
}

void LibraryProgramList::Action() {
  // While an outside change is being followed the list must not answer with a send of its own, so
  // that test comes first.
  if (carvelle::FollowingOutsideChange(&edit_) || !Assert() || !Auto()) return;
  const carvelle::ChangeOriginScope shown(&edit_, carvelle::ChangeOrigin::kShown);
  Send(ListIndex());
}

void LibraryProgramList::Send(int row) {
  library_.SendItem(edit_.program(), row, library_.current_category);
}

// ---- Rows ----

bool LibraryProgramList::Assert() const { return ListCount() > 0 && ListIndex() >= 0; }

bool LibraryProgramList::NotAsserted(int row) const {
  // Rows count from 0: in a list of five, row 4 passes and row 5 is refused.
  return row < 0 || ListCount() == 0 || row > ListCount() - 1;
}

QString LibraryProgramList::GetName(int row) const {
  // The argument order differs between the library's calls: GetName takes the category first, Item
  // and SendItem take the row first. Both are ints, so the compiler will not notice a swap.
  return library_.GetName(library_.current_category, row);
}

QString LibraryProgramList::Label(int row) const {
  return QString::number(row + 1) + "  " + GetName(row);
}

bool LibraryProgramList::InSendArea(int width, int h, int x, int y) {
  if (h == kExpandedHeight) {
    return x > kExpandedMarkX && x < kExpandedMarkX + kSendAreaWidth && y >= kExpandedMarkY &&
           y <= kExpandedMarkY + 14;
  }
  // Kept as a double so that an odd remainder centres on a half pixel. For h = 20 the top is 2.5
  // and y from 3 to 17 counts; in a list 300 wide, x from 221 to 262 does.
  const double top = (h - 15) / 2.0;
  return x > width - kMarkFromRight && x < width - kMarkFromRight + kSendAreaWidth && y > top &&
         y < top + kSendAreaHeight;
}

carvelle::DrawnTexts LibraryProgramList::CellTexts(int row, bool selected, QSize size) const {
  // Picks the style from the row height exactly as PaintCell does; the two have to stay in step to
  // describe the same row.
  return library_.RowTexts(carvelle::RowStyleOfHeight(DefaultRowHeight()), selected,
                           library_.current_category, row, size);
}

void LibraryProgramList::PaintCell(QPainter& g, int row, bool selected, const QRect& cell) const {
  // Only the cell's size is used, not its position, so the painter has to arrive with its origin
  // at the cell's corner.
  const QSize size = cell.size();
  const int category = library_.current_category;
  switch (carvelle::RowStyleOfHeight(DefaultRowHeight())) {
    case carvelle::RowStyle::kExpanded:
      library_.RowBoxExp(selected, category, row, pictures_, g, size);
      break;
    case carvelle::RowStyle::kNameOnly:
      library_.RowBoxNn(selected, category, row, pictures_, g, size);
      break;
    case carvelle::RowStyle::kNameAndCategory:
      library_.RowBoxNcat(selected, category, row, pictures_, g, size);
      break;
  }
  // The send mark goes on after the row's content so that it lies on top, and is left out when
  // selecting a row already sends it.
  if (Auto()) return;
  const int h = DefaultRowHeight();
  if (h == kExpandedHeight) {
    g.drawImage(QPointF(kExpandedMarkX, kExpandedMarkY), pictures_.SendPhUp());
  } else {
    // Measured from the list's width, not the cell's, because EventCellClick passes the same
    // width() to InSendArea. Changing one alone would move the mark off its click area.
    g.drawImage(QPointF(width() - kMarkFromRight, (h - 15) / 2.0), pictures_.SendPhUp());
  }
}

void LibraryProgramList::EventChange() {
  // A selection that merely follows an outside change must not be auditioned, or it would be sent
  // back out.
  if (carvelle::FollowingOutsideChange(&edit_)) return;
  const int current = ListIndex();
  if (current >= 0 && ListCount() > 0) ChangeLibSelection(current);
}

bool LibraryProgramList::EventMouseDown(int x, int y, bool contextual) {
  if (!isEnabled()) return true;
  if (contextual) {
    PopUp(x, y);
    return true;
  }
  const QModelIndex under = indexAt(QPoint(x, y));
  // A press below the last row has no index and is reported as not taken.
  if (!under.isValid()) return false;
  const QRect cell = visualRect(under);
  // visualRect gives the cell's place after scrolling, so the subtraction yields cell coordinates.
  // A press at y 110 on a cell starting at 96 becomes 14, inside the expanded mark's 8 to 22.
  return EventCellClick(under.row(), x - cell.x(), y - cell.y());
}

bool LibraryProgramList::EventCellClick(int row, int x, int y) {
  if (row < 0 || ListCount() == 0) return false;
  if (!InSendArea(width(), DefaultRowHeight(), x, y)) return false;
  // The row is selected before the send, so that the current index names the record that goes out.
  if (ListIndex() != row) SetListIndex(row);
  SendLibSelection(ListIndex());
  return true;
}

// ---- Drags and drops ----

void LibraryProgramList::AddSelectionToDrag() {
  ProgramRecord working;
  for (const int r : SelectedRows()) {
    // The same working record serves all the rows. The test keeps a refused row from adding
    // whatever the record held from the row before.
    if (working.SetData(library_.Item(r, library_.current_category)))
      library_.DragAddProgram(working, false);
  }
}

void LibraryProgramList::DropFile(const QString& path, Qt::DropAction action) {
  DropFileToLib(path, static_cast<int>(action), QStringLiteral("Library"), 0);
}

// The mime data is not read: the programs come from the library's own drag list, which
// AddSelectionToDrag fills.
void LibraryProgramList::DropPrograms(const QMimeData&) {
  AddDraggedPrograms(library_.current_category);
}

// ---- Commands ----

void LibraryProgramList::Tell(const carvelle::Status& status, const QString& note) const {
  const QString& message = LibraryImport::MessageOf(status, note);
  // An empty message opens no dialog, so a success without a note passes silently.
  if (!message.isEmpty()) questions_.Tell(message);
}

void LibraryProgramList::PopUp(int x, int y) {
  if (!isEnabled() || ListIndex() < 0) return;
  QStringList texts;
  // Fills all the positions first so that the entries below can be assigned by index. Paste gets
  // its text only when something has been copied.
  for (int i = 0; i < kMenuTexts; ++i) texts.append(QString());
  const std::vector<int> rows = SelectedRows();
  // Names the first and last selected rows, counted from 1, and leaves out any gap between them:
  // rows 2 and 6 read as "3  name ... 7  name".
  const QString label =
      rows.size() == 1 ? Label(rows.front()) : Label(rows.front()) + " ... " + Label(rows.back());
  texts[kMenuCopy] = "Copy: " + label;
  if (library_.CopyCount() >= 1) texts[kMenuPaste] = "Paste: " + library_.CopyRangeString(true);
  texts[kMenuCut] = "Cut: " + label;
  texts[kMenuDelete] = "Delete: " + label;
  texts[kMenuRename] = "Rename: " + label;
  texts[kMenuSeparator] = QStringLiteral("-");
  texts[kMenuSelectAll] = QStringLiteral("Select All");
  switch (PopMenuAt(questions_, texts, x, y)) {
    case kMenuCopy:
      CopySelected();
      break;
    case kMenuPaste:
      AddCopiedPrograms(library_.current_category);
      break;
    case kMenuCut:
      // The copy has to come first, since the delete removes the records it reads.
      CopySelected();
      DeleteSelected();
      break;
    case kMenuDelete:
      DeleteSelected();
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

void LibraryProgramList::RenameItem() {
  if (!Assert()) return;
  RenameDialog::Get(questions_, library_.category_names)
      ->SetRenameLib(library_, library_signals_, library_.current_category, ListIndex(),
                     QStringLiteral("LL"));
}

void LibraryProgramList::CopySelected() {
  if (ListIndex() < 0) return;
  // Clearing first makes a copy replace the earlier one instead of adding to it. Without a current
  // row the method has already returned and the earlier copy stays.
  library_.clipboard.clear();
  library_.CopyAddProgramsFromLib(SelectedRows(), library_.current_category, true);
}

void LibraryProgramList::DeleteSelected() {
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  // The rows go to the library in one call because their numbers hold only for the list as it
  // stands: once row 2 is removed, the old row 5 is row 4.
  library_.DeleteItemS(rows, library_.current_category);
  emit CategoryChanged();
}

void LibraryProgramList::DeleteCurrentCategory() {
  // The rows go before the records, so that nothing is left to paint from an emptied category.
  SetRowCount(0);
  library_.ClearCat(library_.current_category);
  emit CategoryChanged();
}

void LibraryProgramList::DeleteAll() {
  library_.current_category = 0;
  library_.ClearAll();
  emit CategoryChanged();
}

void LibraryProgramList::MoveSelectedTo(int target) {
  const int current = library_.current_category;
  // A negative target is refused here, unlike in AddBankPrograms, where it means each program's
  // own category.
  if (target == current || target < 0 || target >= ProgramLibrary::kCategories) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty()) return;
  std::vector<QByteArray> moved;
  for (const int row : rows) {
    // The records are taken out before the delete, because afterwards the row numbers point at
    // other records.
    QByteArray record = library_.Item(row, current);
    if (!record.isEmpty()) moved.push_back(std::move(record));
  }
  library_.DeleteItemS(rows, current);
  // AddItem files each under the target, byte 413 included.
  for (QByteArray& record : moved) (void)library_.AddItem(record, target);
  // After moving several records the list stays on the source category.
  if (rows.size() == 1) library_.current_category = target;
  emit CategoryChanged();
}

void LibraryProgramList::AddProgram(QByteArray record, int category) {
  // The record was taken by value, since AddItem may change the bytes it is given and the caller's
  // array should keep its own. A refused record changes neither the category nor the view.
  if (!library_.AddItem(record, category)) return;
  library_.current_category = category;
  emit CategoryChanged();
}

void LibraryProgramList::AddPrograms(const std::vector<ProgramRecord>& programs, int category) {
  if (programs.empty()) return;
  for (const ProgramRecord& program : programs) {
    // A copy for each program, because AddItem writes to its argument. The current category is
    // left as it was, unlike in AddProgram.
    QByteArray data = program.Data();
    (void)library_.AddItem(data, category);
  }
  emit CategoryChanged();
}

void LibraryProgramList::AddBankPrograms(const std::vector<int>& bank_slots, int bank,
                                         int category) {
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  for (const int slot : bank_slots) {
    // A slot out of range is skipped and the rest are still added, whereas a bad bank above stops
    // the whole call without a signal.
    if (slot < 0 || slot > kLastSlot) continue;
    const ProgramRecord& stored =
        queue_.stored_banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
    QByteArray data = stored.Data();
    // A category byte the library has no category for files the copy
    // under category 0.
    int target = category >= 0 ? category : stored.Cat();
    if (target >= ProgramLibrary::kCategories) target = 0;
    (void)library_.AddItem(data, target);
  }
  // The view follows a single program filed under a given category. With several, or with a
  // category below 0, the current one stays.
  if (bank_slots.size() == 1 && category >= 0) library_.current_category = category;
  emit CategoryChanged();
}

void LibraryProgramList::AddCopiedPrograms(int category) {
  // The clipboard is not cleared, so the same programs can be pasted again, into other categories
  // too.
  for (const ProgramRecord& program : library_.clipboard) {
    QByteArray data = program.Data();
    (void)library_.AddItem(data, category);
  }
  emit CategoryChanged();
}

void LibraryProgramList::AddDraggedPrograms(int category) {
  library_.DragToLib(category);
  // A negative category is passed on to DragToLib but must not become the current one, which is
  // used to look up rows.
  if (category >= 0) library_.current_category = category;
  emit CategoryChanged();
}

bool LibraryProgramList::AddCurrentBank() {
  const carvelle::Answer answer =
      questions_.Ask({QStringLiteral("Sort bank programs into corresponding library categories?"),
                      carvelle::Choices::kCancelOkNo});
  // OK files each program under its own category, No files all of them under category 0, and any
  // other answer adds nothing.
  if (answer != carvelle::Answer::kOk && answer != carvelle::Answer::kNo) return false;
  // An out-of-range bank is pulled to the nearest valid one here, so -1 reads bank 0.
  // WriteSelectedToBank refuses such a bank instead, as it would overwrite slots.
  const int bank = std::clamp(selection_.current_bank, 0, carvelle::kBankCount - 1);
  for (int slot = 0; slot <= kLastSlot; ++slot) {
    const ProgramRecord& stored =
        queue_.stored_banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
    QByteArray data = stored.Data();
    int target = answer == carvelle::Answer::kOk ? stored.Cat() : 0;
    if (target >= ProgramLibrary::kCategories) target = 0;
    (void)library_.AddItem(data, target);
  }
  emit CategoryChanged();
  return true;
}

void LibraryProgramList::WriteSelectedToBank(int slot) {
  const int s = slot;
  const std::vector<int> rows = SelectedRows();
  if (s < 0 || s > kLastSlot || rows.empty()) return;
  const int bank = selection_.current_bank;
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  // The range stops at the end of the bank: five rows from slot 125 would reach 129, so last
  // becomes 127 and three slots are named.
  const int last = std::min(s + static_cast<int>(rows.size()) - 1, kLastSlot);
  QString line1;
  QString line2;
  // Slots are named as every list shows them, counted from 1.
  if (last == s) {
    // Also reached when several rows start at slot 127, since the range is then a single slot.
    line1 = QStringLiteral("Write/Replace Program: ");
    line2 = carvelle::FormatPrg(bank, s) + " " +
            queue_.stored_banks()[static_cast<size_t>(bank)][static_cast<size_t>(s)].TrimName() +
            " in the Bank?";
  } else {
    line1 = QStringLiteral("Write/Replace Programs: ");
    line2 = carvelle::FormatPrg(bank, s) + "  . . . " + carvelle::FormatPrg(bank, last) +
            " in the Bank?";
  }
  // The full row selection goes along, which can be longer than the range from s to last.
  BankWrites::ExeWriteProgramsFromLib(queue_, library_, bank, s, last, library_.current_category,
                                      line1, line2, rows);
}

// ---- Files ----

void LibraryProgramList::NewLibrary() {
  Tell(LibraryImport::NewLibrary(chooser_, library_, library_signals_), QString());
}

void LibraryProgramList::LoadLibraryPrgAs(const QString& path) {
  QString note;
  const carvelle::Status loaded =
      LibraryImport::LoadLibraryPrgAs(chooser_, library_, library_signals_, path, &note);
  Tell(loaded, note);
}

void LibraryProgramList::LoadLibraryPrgImportAs(const QString& path) {
  QString note;
  const carvelle::Status loaded =
      LibraryImport::LoadLibraryPrgImportAs(chooser_, library_, library_signals_, path, &note);
  Tell(loaded, note);
}

void LibraryProgramList::DropFileToLib(const QString& path, int action, const QString& kind,
                                       int bank) {
  QString note;
  const carvelle::Status loaded = LibraryImport::DropFileToLib(
      questions_, library_, library_signals_, path, action, kind, bank, &note);
  Tell(loaded, note);
}
