/*
 * Two panels choose a bank and a slot as the destination for a program, on a shared base that
 * holds the name field, the category label and the list geometry. Choosing a bank row fills the
 * program list below it, and a successful write fills that list again. The instrument panel reads
 * the stored banks directly. The phantom panel works through a PhantomRows store and must call
 * BindLists first, because its list handlers do nothing while it is unbound. Both take the new
 * name from search_field_ and the category from category_index.
 */
#include "ui/banks/WritePanels.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/CategoryPopUp.h"
#include "services/PhantomRows.h"
#include "services/WriteSlots.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/ProgramNameField.h"

namespace {

constexpr int kWritableBanks = 8;
constexpr int kSlots = 128;
constexpr int kSlotColumnWidth = 60;

// The program list's slot column: its laid-out width, or more where the
// list's font needs more for the widest label ("F4  P128"), so that no slot
// is cut short. The name column keeps its width; the category column takes
// what is left.
int SlotColumnWidth(const QTableWidget& list) {
  // Fractional widths: a text a fraction of a pixel too wide is cut.
  const QFontMetricsF metrics(list.font());
  qreal widest = 0;
  // The three-digit slots are the widest.
  for (int bank = 0; bank < kWritableBanks; ++bank) {
    // Slots count from 0 and their labels from 1, so index 99 is the first one with three digits
    // and index 127 gives "P128".
    for (int slot = 99; slot < kSlots; ++slot)
      widest = std::max(widest, metrics.horizontalAdvance(carvelle::FormatPrg(bank, slot)));
  }
  // The style keeps this margin on either side of a cell's text.
  const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
  // A widest label of 58.2 with a margin of 3 gives 59 + 6 + 1 = 66 pixels. A label of 40 would
  // give 47, so the laid-out 60 is kept.
  return std::max(kSlotColumnWidth, static_cast<int>(std::ceil(widest)) + 2 * margin + 1);
}

QLabel* Caption(const QString& text, QWidget* parent, QRect geometry, unsigned int colour) {
  auto* label = new QLabel(text, parent);
  // Sizes in pixels: the captions were laid out for 12 pixels a line.
  QFont font(QStringLiteral("Helvetica"));
  font.setPixelSize(12);
  label->setFont(font);
  carvelle::SetTextColour(label, colour);
  label->setGeometry(geometry);
  return label;
}

// Makes one column more than there are widths, and that last column stretches over what is left:
// {60, 170} gives three columns.
void SetColumns(QTableWidget* list, std::initializer_list<int> widths) {
  list->setColumnCount(static_cast<int>(widths.size()) + 1);
  int column = 0;
  for (int width : widths) list->setColumnWidth(column++, width);
  list->horizontalHeader()->setStretchLastSection(true);
  list->horizontalHeader()->hide();
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The rows must have been made with setRowCount beforehand, since setItem adds none. The table
// owns the items and deletes the one it replaces.
void SetRowCells(QTableWidget* list, int row, const QStringList& cells) {
  for (int column = 0; column < cells.size(); ++column) list->setItem(row, column, new QTableWidgetItem(cells[column]));
}

// Returns the topmost selected row, or -1 when there is none. The selection model promises no
// order, so the lowest is searched for: rows 5, 3 and 9 give 3.
int SelectedRow(const QTableWidget* list) {
  const auto rows = list->selectionModel()->selectedRows();
  int first = -1;
  for (const QModelIndex& index : rows) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

}  // namespace

WritePanel::WritePanel(carvelle::PictureBook& pictures, carvelle::Questions& questions,
                       const carvelle::CategoryNames& names, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      label3_(Caption(QStringLiteral("New Name:"), this, QRect(20, 4, 70, 16), 0xF4F4F4)),
      search_field_(new QLineEdit(this)),
      categ11_(
          Caption(QStringLiteral("Program Category:"), this, QRect(20, 29, 115, 22), 0xF4F4F4)),
      category_label_(Caption(QStringLiteral("Category"), this, QRect(155, 29, 155, 22), 0xFF9200)),
      label1_(Caption(QStringLiteral("Destination:"), this, QRect(20, 61, 72, 15), 0xF4F4F4)),
      questions_(questions),
      category_names_(names) {
  QFont name_font(QStringLiteral("Helvetica"));
  name_font.setPixelSize(14);
  name_font.setBold(true);
  search_field_->setFont(name_font);
  search_field_->setGeometry(100, 0, 288, 24);
  search_field_->setToolTip(QStringLiteral("Enter new patch name here"));
  carvelle::MakeProgramNameField(*search_field_);
  search_field_->setStyleSheet(QStringLiteral("QLineEdit { color: #F5F5F5; background: #0C0C0C; border: 1px solid #606060; }"));
  // Starting from the label's own font keeps the pixel size that Caption gave it.
  QFont bold = category_label_->font();
  bold.setBold(true);
  category_label_->setFont(bold);
  category_label_->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal, so the panel watches the label's events and opens the category
  // menu from eventFilter.
  category_label_->installEventFilter(this);
}

// The index and the label change together here. Setting category_index alone would leave the label
// showing another category than the one that is written.
void WritePanel::SetCategory(int n) {
  category_index = n;
  category_label_->setText(category_names_.Name(n));
}

// Counts the whole rows that fit under the bank list: room for 7.9 rows gives 7. A panel too short
// for the bank list can give a negative count, which FitLists raises to 0.
int WritePanel::ProgramRows(int height) {
  const int program_top = kListsTop + 4 * kRowHeight + 2;
  // Divided in floating point and truncated toward zero, as the list is
  // laid out.
  const double rows = static_cast<double>(height - program_top - 6) / kRowHeight;
  return static_cast<int>(std::trunc(rows));
}

// Changes only the tops and heights. Each list keeps its x and width, so the constructors must set
// those before the first fit. The program list starts right where the bank list ends, and its
// height is whole rows plus 2 pixels, so no row is cut.
void WritePanel::FitLists(QWidget* bank_list, QWidget* program_list) {
  const int bank_height = 4 * kRowHeight + 2;
  bank_list->setGeometry(bank_list->x(), kListsTop, bank_list->width(), bank_height);
  const int rows = std::max(0, ProgramRows(height()));
  program_list->setGeometry(program_list->x(), kListsTop + bank_height, program_list->width(),
                            rows * kRowHeight + 2);
}

bool WritePanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == category_label_ && event->type() == QEvent::MouseButtonPress) {
    // No value means that nothing was chosen, and then nothing is emitted. A choice is only
    // announced here; the label and category_index change when SetCategory is called.
    if (const std::optional<int> category =
            CategoryPopUp::PopCatMenu(questions_, category_names_, 0))
      emit CategoryChosen(*category);
    // The press is consumed whether or not a category was chosen.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

InstrumentWritePanel::InstrumentWritePanel(
    carvelle::PictureBook& pictures, carvelle::ProgramSelection& selection,
    EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
    carvelle::BankListSignals& bank_lists, carvelle::Questions& questions,
    const carvelle::CategoryNames& names, carvelle::MidiOutput& output, QWidget* parent)
    : WritePanel(pictures, questions, names, parent),
      selection_(selection),
      banks_(banks),
      edit_(edit),
      bank_lists_(bank_lists),
      output_(output),
      bank_list_(new DisplayListBox(pictures_, this)),
      program_list_(new DisplayListBox(pictures_, this)) {
  setObjectName(QStringLiteral("WriteProg"));
  bank_list_->setGeometry(100, kListsTop, 288, 4 * kRowHeight + 2);
  program_list_->setGeometry(20, kListsTop + 4 * kRowHeight + 2, 368, 100);
  SetColumns(bank_list_, {38});
  SetColumns(program_list_, {kSlotColumnWidth, 170});
  for (QTableWidget* list : {static_cast<QTableWidget*>(bank_list_), static_cast<QTableWidget*>(program_list_)}) {
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->setDefaultSectionSize(kRowHeight);
  }
  // Opening: the eight writable banks.
  bank_list_->setRowCount(kWritableBanks);
  for (int bank = 0; bank < kWritableBanks; ++bank) {
    SetRowCells(bank_list_, bank,
                {QString::number(bank + 1), "BANK " + carvelle::FormatBank(bank)});
  }
  // Connected after the bank rows are filled, so that filling them does not call ShowChosenBank.
  connect(bank_list_, &QTableWidget::itemSelectionChanged, this, [this] { ShowChosenBank(); });
  // The base class does not know the lists, so each derived constructor makes the first fit once
  // its lists have their x and width.
  ResizeToFit();
}

void InstrumentWritePanel::ShowChosenBank() {
  const int bank = SelectedRow(bank_list_);
  // The selection signal also arrives when the bank selection is cleared. The program list is then
  // left as it is, and Preselect empties it itself.
  if (bank < 0) return;
  const QSignalBlocker block(program_list_);
  // The list has its own font once it has opened.
  program_list_->setColumnWidth(0, SlotColumnWidth(*program_list_));
  // Going through 0 rows drops the old cells and the old selection before the new bank's 128 rows
  // are made.
  program_list_->setRowCount(0);
  program_list_->setRowCount(kSlots);
  const auto& stored = banks_[static_cast<size_t>(bank)];
  for (int slot = 0; slot < kSlots; ++slot) {
    const ProgramRecord& program = stored[static_cast<size_t>(slot)];
    SetRowCells(
        program_list_, slot,
        {carvelle::FormatPrg(bank, slot), program.Name(), program.Category(category_names_)});
  }
  const int current = selection_.current_program;
  // The slot number of the current program is offered in whichever bank was chosen. A number
  // outside 0..127 leaves no row selected.
  if (current >= 0 && current < kSlots) {
    program_list_->selectRow(current);
    program_list_->scrollToItem(program_list_->item(current, 0));
  }
}

void InstrumentWritePanel::Preselect(int bank, int slot) {
  // Only banks 0..7 are listed. For another bank, such as 8, both lists end up without a
  // selection, so that Action returns false until the user picks a destination.
  if (bank < 0 || bank >= kWritableBanks) {
    bank_list_->clearSelection();
    program_list_->setRowCount(0);
    return;
  }
  {
    // With the signal blocked, the program list is filled once, by the call below. That call also
    // covers a bank row that was already selected, for which no signal would come.
    const QSignalBlocker block(bank_list_);
    bank_list_->selectRow(bank);
  }
  ShowChosenBank();
  // This must follow ShowChosenBank, which rebuilds the rows and selects the current program. A
  // slot outside 0..127 leaves that selection standing.
  if (slot >= 0 && slot < kSlots) program_list_->selectRow(slot);
}

bool InstrumentWritePanel::Action() {
  const int bank = SelectedRow(bank_list_);
  const int slot = SelectedRow(program_list_);
  // Both a bank and a slot must be selected, as -1 is no valid index into the banks.
  if (bank < 0 || slot < 0) return false;
  // When the write reports failure, the lists stay as they were and the caller gets false.
  if (!carvelle::WriteEditBufferToSlot(banks_, edit_, questions_, output_, selection_, bank_lists_,
                                       search_field_->text(), category_index, bank, slot))
    return false;
  // The lists show the slot just written.
  ShowChosenBank();
  return true;
}

void InstrumentWritePanel::ResizeToFit() { FitLists(bank_list_, program_list_); }

void InstrumentWritePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeToFit();
}

PhantomWritePanel::PhantomWritePanel(carvelle::PictureBook& pictures, PhantomRows& store,
                                     carvelle::Questions& questions,
                                     const carvelle::CategoryNames& names, QWidget* parent)
    : WritePanel(pictures, questions, names, parent),
      store_(store),
      bank_list_(new PhantomBankList(pictures_, this)),
      program_list_(new PhantomListBox(pictures_, this)) {
  setObjectName(QStringLiteral("WritePhan"));
  // This replaces the base panel's style sheet as a whole, so the border has to be given again.
  search_field_->setStyleSheet(QStringLiteral("QLineEdit { color: #FDFDFD; background: #080808; border: 1px solid #606060; }"));
  QPalette palette = categ11_->palette();
  palette.setColor(QPalette::WindowText, carvelle::Rgb(0xF0F0F0));
  categ11_->setPalette(palette);
  palette.setColor(QPalette::WindowText, carvelle::Rgb(0xF7F7F7));
  label1_->setPalette(palette);
  label1_->move(20, 62);
  bank_list_->setGeometry(100, kListsTop, 288, 4 * kRowHeight + 2);
  program_list_->setGeometry(20, kListsTop + 4 * kRowHeight + 2, 368, 100);
  SetColumns(bank_list_, {38});
  SetColumns(program_list_, {38, 200});
  bank_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Several slots can be selected here, unlike in the instrument panel, so the handler below
  // passes on the whole set as well as a single row.
  program_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(bank_list_, &PhantomListBox::Change, this, [this] {
    // The store is left alone while its lists are not bound to this panel.
    if (!Bound()) return;
    // The store must know the bank before ShowSlotList reads its slot_listing.
    store_.SelectBank(bank_list_->SelectedRow());
    ShowSlotList();
  });
  connect(program_list_, &PhantomListBox::Change, this, [this] {
    if (!Bound()) return;
    store_.SetSlotSelection(program_list_->SelectedRows());
    store_.phantom_slot = program_list_->SelectedRow();
  });
  connect(bank_list_, &PhantomBankList::NameEdited, this, [this](int row, const QString& text) {
    if (Bound()) store_.ExeRenamePhantomBank(row, text);
  });
  ResizeToFit();
}

// binding_ is what the last BindLists returned, and the store decides whether it still holds.
bool PhantomWritePanel::Bound() const { return store_.ListsBoundTo(binding_); }

// The order matters: ShowSlotList shows nothing unless Bound() is true, so binding_ is taken
// first, and Populate runs before either listing is read.
void PhantomWritePanel::BindLists() {
  binding_ = store_.BindLists();
  store_.Populate();
  bank_list_->ShowListing(store_.bank_listing);
  ShowSlotList();
}

// binding_ keeps its old value, so it cannot tell by itself whether the panel is bound. Ask
// Bound() instead.
void PhantomWritePanel::UnbindLists() { store_.Unbind(binding_); }

void PhantomWritePanel::ShowSlotList() {
  if (Bound()) program_list_->ShowListing(store_.slot_listing);
}

// No bank or slot is passed on, because the list handlers have already given those choices to the
// store. A write that fails leaves the slot list as it was.
bool PhantomWritePanel::RunAction() {
  const bool stored = store_.ExeAddCurrentProg(search_field_->text(), category_index, false);
  // The list shows the slot just written.
  if (stored) ShowSlotList();
  return stored;
}

void PhantomWritePanel::ResizeToFit() { FitLists(bank_list_, program_list_); }

void PhantomWritePanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeToFit();
}
