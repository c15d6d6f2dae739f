/*
 * Lists stored programs by bank or by category and lets the user act on a row. A button fills the
 * list, which then holds a bank and a slot number per row; captions, selection and both menus use
 * these numbers to reach the program in the exchange's banks, so a row is a reference and not a
 * copy. The row handlers first ask Listed whether the row names a program. Each fill also rewrites
 * the status text, kept in one string for the label and StatusText.
 */
#include "ui/banks/CategoryView.h"

#include <QPainter>

#include "midi/ProgramSelection.h"
#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/Command.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/CategoryPopUp.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "ui/banks/ProgramSlotMenu.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/SimpleLabel.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

constexpr int kDesignWidth = 971;
constexpr int kDesignHeight = 534;
// The list and its gap to the panel's bottom edge.
constexpr int kListLeft = 20;
constexpr int kListTop = 28;
constexpr int kListWidth = StoredProgramList::kWholeNameWidth;
constexpr int kListBottomGap = 6;
// Button grids.
// 38 pixels right of the list.
constexpr int kGridLeft = kListLeft + kListWidth + 38;
constexpr int kBankTop = 28;
// Bank buttons stand four to a row: button 5 falls in column 1 of row 1, so it sits 66 pixels
// right of the grid's left edge and at 28 + 44 = 72.
constexpr int kBankPitchX = 66;
constexpr int kBankPitchY = 44;
constexpr int kCategoryTop = 170;
constexpr int kCategoryPitchX = 88;
// Thirty buttons in rows of three make ten rows; the last starts at 170 + 9 * 30 = 440 and ends at
// 460, above the row at 476.
constexpr int kCategoryPitchY = 30;
constexpr int kStyleTop = 476;
// Headings sit 8 pixels above their row, 2 pixels in.
constexpr int kHeadingRise = 8;
constexpr int kHeadingInset = 2;
constexpr int kHeadingPoints = 12;

const char* const kStyleCaptions[CategoryView::kStyleButtons] = {"Normal", "Split A | B",
                                                                 "Stack A + B"};

}  // namespace

// Members are set up in the order the class declares them, so pictures_ is already bound when
// list_ is built from it.
CategoryView::CategoryView(carvelle::PictureBook& pictures, const ProgramLibrary& library,
                           ProgramExchange::SlotExchange& exchange,
                           carvelle::ProgramSelection& selection,
                           carvelle::BankListSignals& bank_lists, carvelle::Questions& questions,
                           carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                           carvelle::Commands& commands, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      library_(library),
      exchange_(exchange),
      selection_(selection),
      bank_lists_(bank_lists),
      questions_(questions),
      output_(output),
      edit_(edit),
      commands_(commands),
      status_label_(new SimpleLabel(this)),
      list_(new StoredProgramList(pictures_, exchange, library.category_names, this)) {
  setObjectName(QStringLiteral("CatBank"));
  resize(kDesignWidth, kDesignHeight);
  status_label_->SetBounds(25, 3, 245, 16);
  status_label_->InitializeMe(status_, QStringLiteral("Arial"), 12, false, 0,
                              carvelle::Rgb(0x202124), carvelle::Rgb(0xE1E1E1), true);
  for (int i = 0; i < kBankButtons; ++i) {
    auto* button = new CommandButton(pictures_, this, i);
    button->SetBounds(kGridLeft + kBankPitchX * (i % 4), kBankTop + kBankPitchY * (i / 4), 64, 18);
    button->SetMe(QString(), CommandButton::kRaiseChanged, 202);
    button->SetCaption(BankNaming::GetBankName(i));
    connect(button, &CommandButton::Changed, this, [this, i] { BankClicked(i); });
    bank_buttons_[static_cast<size_t>(i)] = button;
  }
  for (int i = 0; i < kCategoryButtons; ++i) {
    auto* button = new CommandButton(pictures_, this, i);
    button->SetBounds(kGridLeft + kCategoryPitchX * (i % 3),
                      kCategoryTop + kCategoryPitchY * (i / 3), 86, 20);
    button->SetMe(QString(), CommandButton::kRaiseChanged, 203);
    button->SetCaption(library_.category_names[static_cast<size_t>(i)]);
    connect(button, &CommandButton::Changed, this, [this, i] { CategoryClicked(i); });
    category_buttons_[static_cast<size_t>(i)] = button;
  }
  // Three buttons made and kept hidden: no action is given to them.
  for (int i = 0; i < kStyleButtons; ++i) {
    auto* button = new CommandButton(pictures_, this, i);
    button->SetBounds(kGridLeft + kCategoryPitchX * i, kStyleTop, 86, 18);
    button->SetMe(QString::fromLatin1(kStyleCaptions[i]), CommandButton::kRaiseChanged, 202);
    button->hide();
    style_buttons_[static_cast<size_t>(i)] = button;
  }
  // The height of 399 is provisional: resizeEvent replaces it with the room the panel leaves.
  list_->setGeometry(kListLeft, kListTop, kListWidth, 399);
  list_->setFocusPolicy(Qt::ClickFocus);
  // The list has no bank of its own: it takes no part in exchanges as a
  // source or target (its index is -1).
  // Its rows show the programs it was filled with (its own rows).
  list_->row_count = 0;
  connect(list_, &StoredProgramList::ValueChanged, this, &CategoryView::SelectRow);
  // Of the signal's four numbers just the row is passed on; the handlers look up the bank and slot
  // from it.
  connect(list_, &StoredProgramList::Pop, this,
          [this](int row, int, int, int) { PopUpRowCategories(row); });
  connect(list_, &StoredProgramList::PopMenu, this,
          [this](int row, int, int, int) { PopUpRowMenu(row); });
  connect(list_, &StoredProgramList::MouseDoubleClick, this,
          [this] { commands_.Send(carvelle::Command::kShowVoiceView); });
}

// The list must be filled before the status is built, because row_count is read as the number of
// programs now listed.
void CategoryView::BankClicked(int i) {
  list_->PopulateBank(i);
  status_ = QStringLiteral("Bank: ") + BankButton(i)->caption_text + QStringLiteral("   (") +
            QString::number(list_->row_count) + ")";
  status_label_->Caption(status_);
}

// Same order as in BankClicked. If the fill leaves no rows, the line ends in "(0)" and Listed
// turns down every row.
void CategoryView::CategoryClicked(int i) {
  list_->PopulateCat(i);
  // "Caregory" is the status line's own spelling.
  status_ = QStringLiteral("Caregory: ") + CategoryButton(i)->caption_text +
            QStringLiteral("   (") + QString::number(list_->row_count) + ")";
  status_label_->Caption(status_);
}

QString CategoryView::StatusText() const { return status_; }

// The sign is tested first, since a negative row cast to size_t would become a huge number. The
// row must lie within row_count and both vectors, because callers index them without a further
// check: with three rows and three entries in each, 0..2 pass and 3 fails.
bool CategoryView::Listed(int row) const {
  return row >= 0 && row < list_->row_count && static_cast<size_t>(row) < list_->banks.size() &&
         static_cast<size_t>(row) < list_->program_slots.size();
}

// Looks the program up on each call, so a changed name or category shows at the next request
// without refilling the list. It relies on the list holding valid bank and slot numbers. Column 3
// falls to the default and is empty.
QString CategoryView::ProgramCaption(int row, int column) const {
  if (!Listed(row)) return QString();
  const int64_t bank = list_->banks[static_cast<size_t>(row)];
  const int64_t slot = list_->program_slots[static_cast<size_t>(row)];
  const ProgramRecord& program =
      exchange_.banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
  switch (column) {
    case 0: return carvelle::FormatPrg(bank, slot);
    case 1: return program.TrimName();
    case 2:
      return program.Category(library_.category_names);
    case 4: return program.ArpAOn() ? QStringLiteral("(A)") : QString();
    default: return QString();
  }
}

// The bank and slot come from the row's own entries and not from the row number, since a category
// listing can mix programs of several banks.
void CategoryView::SelectRow(int row) {
  if (!Listed(row)) return;
  ProgramListViews::SelectBankProgram(
      exchange_.banks(), edit_, output_, selection_, bank_lists_,
      static_cast<int>(list_->banks[static_cast<size_t>(row)]),
      static_cast<int>(list_->program_slots[static_cast<size_t>(row)]), true);
}

void CategoryView::PopUpRowCategories(int row) {
  if (!Listed(row)) return;
  CategoryPopUp::PopSlotCategoryMenu(exchange_.banks(), exchange_.undo_history(), questions_,
                                     output_, bank_lists_, library_.category_names,
                                     list_->banks[static_cast<size_t>(row)],
                                     list_->program_slots[static_cast<size_t>(row)]);
}

void CategoryView::PopUpRowMenu(int row) {
  if (!Listed(row)) return;
  const int bank = static_cast<int>(list_->banks[static_cast<size_t>(row)]);
  const int slot = static_cast<int>(list_->program_slots[static_cast<size_t>(row)]);
  const ProgramRecord& program =
      exchange_.banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
  carvelle::PopUpProgramSlotMenu(questions_, commands_, library_, exchange_, program.TrimName(),
                                 bank, slot);
}

// Headings take their place from the first button of their block, so they follow the grid.
// drawText counts y to the baseline: button 4 at 72 puts "Factory Banks:" at 64.
void CategoryView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(0, 0, width(), height(), carvelle::Rgb(0x202124));
  painter.setPen(carvelle::Rgb(0xE1E1E1));
  painter.setFont(carvelle::SystemFont(kHeadingPoints));
  const int x = BankButton(0)->x() + kHeadingInset;
  painter.drawText(x, BankButton(0)->y() - kHeadingRise, QStringLiteral("User Banks:"));
  painter.drawText(x, BankButton(4)->y() - kHeadingRise, QStringLiteral("Factory Banks:"));
  painter.drawText(x, BankButton(8)->y() - kHeadingRise, QStringLiteral("Add-on Banks:"));
  painter.drawText(CategoryButton(0)->x() + kHeadingInset, CategoryButton(0)->y() - kHeadingRise,
                   QStringLiteral("Category:"));
}

// Just the height follows the panel: at the design height the list gets 534 - 28 - 6 = 500 pixels.
void CategoryView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  list_->setGeometry(list_->x(), list_->y(), list_->width(), height() - list_->y() - kListBottomGap);
}
