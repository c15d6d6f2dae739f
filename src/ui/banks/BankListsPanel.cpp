/*
 * Switches one area between a wide container of bank lists and a category view, under a bar of
 * buttons and a scroll bar. Scrolling means moving the whole container sideways: buttons, scroll
 * bar and outside selections all end in ShowBankPosition, which slides the wanted list to the left
 * edge. The category view is made on first use, so the methods that touch it either create it
 * through Categories or skip it while it is null, and Categories catches up on the view mode and
 * height set before. Sizes flow from the parent through EventResized to the hosted containers.
 */
#include "ui/banks/BankListsPanel.h"

#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "model/Command.h"
#include "model/MenuItem.h"
#include "model/Question.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "ui/banks/CategoryView.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/ProgramSearchWindow.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// The row of buttons: left, width (all 17 high at top 3).
constexpr int kButtonTop = 3;
constexpr int kButtonHeight = 17;
constexpr int kButtonWidth = 86;
constexpr int kButtonStyle = 203;
// The hosted containers: the holder opens at (4, 25), moves to top 26.
constexpr int kHolderLeft = 4;
constexpr int kHolderTop = 25;
// Wide enough for all the lists side by side; the panel clips whatever part of the container lies
// outside it.
constexpr int kHolderWidth = StoredBankLists::kBanks * StoredBankLists::kListPitch;
constexpr int kHolderHeight = 416;
constexpr int kShownTop = 26;
// Where the category view waits, hidden, between its creation and the first CATEGORY click, which
// moves it to (0, 26).
constexpr int kCatLeft = -512;
constexpr int kCatTop = 522;
constexpr int kCatWidth = 961;
constexpr int kCatHeight = 473;
constexpr int kHostedGap = 2;
// The bank scroll bar.
constexpr int kScrollTop = 4;
constexpr int kScrollWidth = 209;
constexpr int kScrollHeight = 15;
// Serves both as the scroll bar's maximum and as the upper limit for bank positions in
// ShowBankPosition.
constexpr int kLastBank = 11;
constexpr int kScrollLargeChange = 2;

CommandButton* Button(carvelle::PictureBook& pictures, QWidget* parent, const char* caption,
                      int left, int width) {
  auto* button = new CommandButton(pictures, parent);
  button->SetBounds(left, kButtonTop, width, kButtonHeight);
  button->SetMe(QString::fromLatin1(caption), CommandButton::kRaiseChanged, kButtonStyle);
  return button;
}

}  // namespace

// Members are initialised in the order the class declares them, not the order written here.
// pictures_ is declared ahead of the child widgets, which are built from it.
BankListsPanel::BankListsPanel(
    carvelle::PictureBook& pictures, carvelle::ResourceFiles::Files& files,
    FileLoading::StoredFiles& stored_files, carvelle::MidiState& midi, carvelle::MidiOutput& output,
    carvelle::EditBuffer& edit, carvelle::BankLoaderSignals& loader,
    carvelle::BankListSignals& bank_lists, CurrentSamples::SampleList& samples,
    ProgramListViews::ListState& list_views, const ProgramLibrary& library,
    ProgramExchange::SlotExchange& exchange, carvelle::Questions& questions,
    carvelle::Commands& commands, carvelle::KeptWindows& windows, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      holder_(new StoredBankLists(pictures_, files, stored_files, midi, output, edit, loader,
                                  bank_lists, samples, library, exchange, questions, commands,
                                  this)),
      category_button_(Button(pictures_, this, "CATEGORY", 307, kButtonWidth)),
      user_bank_button_(Button(pictures_, this, "USER", 43, kButtonWidth)),
      factory_bank_button_(Button(pictures_, this, "FACTORY", 131, kButtonWidth)),
      librarian_button_(Button(pictures_, this, "LIBRARIAN", 395, kButtonWidth)),
      phantom_button_(Button(pictures_, this, "PHANTOM", 483, kButtonWidth)),
      bank_scroll_bar_(new HorizontalScrollBar(pictures_, this)),
      add_on_bank_button_(Button(pictures_, this, "ADD-ON", 219, kButtonWidth)),
      search_button_(Button(pictures_, this, "SEARCH", 571, kButtonWidth)),
      view_button_(Button(pictures_, this, "VIEW", 4, 37)),
      midi_(midi),
      output_(output),
      edit_(edit),
      list_views_(list_views),
      bank_lists_(bank_lists),
      library_(library),
      exchange_(exchange),
      questions_(questions),
      commands_(commands) {
  setObjectName(QStringLiteral("PRBK"));
  setFocusPolicy(Qt::StrongFocus);
  resize(kDesignWidth, kDesignHeight);
  holder_->setGeometry(kHolderLeft, kHolderTop, kHolderWidth, kHolderHeight);
  bank_scroll_bar_->setGeometry(kScrollLeft, kScrollTop, kScrollWidth, kScrollHeight);
  bank_scroll_bar_->orientation_kind = 1;
  bank_scroll_bar_->max_value = kLastBank;
  bank_scroll_bar_->page_step = kScrollLargeChange;
  // Done before Changed is connected, so setting the start value cannot move the holder from its
  // opening place.
  bank_scroll_bar_->SetValue(0);
  // The lists open in the view mode the lists were left in.
  ChangeView(list_views_.view_mode);

  // The three bank buttons jump to the first bank of their group: 0, 4 and 8.
  connect(user_bank_button_, &CommandButton::Changed, this, [this] { ShowBankPosition(0); });
  connect(factory_bank_button_, &CommandButton::Changed, this, [this] { ShowBankPosition(4); });
  connect(add_on_bank_button_, &CommandButton::Changed, this, [this] { ShowBankPosition(8); });
  connect(bank_scroll_bar_, &HorizontalScrollBar::Changed, this,
          [this] { ShowBankPosition(static_cast<int>(bank_scroll_bar_->current_value)); });
  connect(category_button_, &CommandButton::Changed, this, &BankListsPanel::CategoryClicked);
  connect(view_button_, &CommandButton::Changed, this, &BankListsPanel::ViewClicked);
  // The capture refers to the Commands object itself, not to the constructor's parameter, so it
  // stays valid after the constructor returns.
  connect(librarian_button_, &CommandButton::Changed, this,
          [&commands] { commands.Send(carvelle::Command::kShowBankManager); });
  connect(phantom_button_, &CommandButton::Changed, this,
          [&commands] { commands.Send(carvelle::Command::kShowPhantomBanks); });
  connect(search_button_, &CommandButton::Changed, this, [this, &exchange, &windows] {
    ProgramSearchWindow::Show(windows, midi_.selection, exchange.banks(), bank_lists_, output_,
                              edit_, window());
  });
}

BankListsPanel::~BankListsPanel() = default;

// Returns the category view, building it on the first call. CategoryClicked relies on this call
// before it uses categories_ directly.
CategoryView* BankListsPanel::Categories() {
  if (categories_ == nullptr) {
    categories_ = new CategoryView(pictures_, library_, exchange_, midi_.selection, bank_lists_,
                                   questions_, output_, edit_, commands_, this);
    // Below the bar's other parts, as the first of them.
    categories_->lower();
    // hosted_height_ is -1 until a resize has set it; until then the view takes 473.
    categories_->setGeometry(kCatLeft, kCatTop, kCatWidth,
                             hosted_height_ >= 0 ? hosted_height_ : kCatHeight);
    // A child hidden explicitly stays hidden when its parent is shown; without this the view could
    // appear along with the panel.
    categories_->hide();
    // ChangeView passes over the view while it does not exist, so the current mode is applied
    // here.
    categories_->ProgramList()->ChangeView(list_views_.view_mode);
  }
  return categories_;
}

// EventResized calls this from within a resize, and the resize made here can bring EventResized
// back. The second pass finds the bounds already equal, which ends the recursion.
void BankListsPanel::SetBounds(int left, int top, int width, int height) {
  if (x() != left || y() != top) move(left, top);
  if (this->width() != width || this->height() != height) resize(width, height);
}

void BankListsPanel::ShowBankPosition(int n) {
  if (categories_ != nullptr) categories_->hide();
  holder_->hide();
  // USER places the holder at 0 without asking its list.
  const int left = n == 0 ? 0 : -holder_->List(std::clamp(n, 0, kLastBank))->x();
  holder_->move(left, kShownTop);
  holder_->show();
}

void BankListsPanel::CategoryClicked() {
  holder_->hide();
  Categories()->move(0, kShownTop);
  categories_->show();
}

void BankListsPanel::ViewClicked() {
  // The items in menu order, each tagged with its view mode; the lists'
  // mode carries the check mark.
  struct Item {
    const char* caption;
    int mode;
  };
  constexpr Item kItems[] = {{"Names only ", 1}, {"Names and Categories", 2}, {"Expanded", 0}};
  // A menu tag of 0 or less means nothing was chosen.
  constexpr int kFirstTag = 1;
  carvelle::MenuItem menu;
  for (const Item& item : kItems) {
    // Tags are the modes plus 1, because mode 0 would otherwise look like no choice: the three
    // items get 2, 3 and 1. A result of 0 becomes -1 below and changes nothing.
    menu.AddItem(QString::fromLatin1(item.caption), item.mode + kFirstTag)
        .SetChecked(item.mode == list_views_.view_mode);
  }
  const int chosen = questions_.PopUpMenuAt(menu, QCursor::pos()) - kFirstTag;
  // The lists are not touched here; the new mode goes out through list_views_ and bank_lists_.
  if (chosen >= 0) ProgramListViews::ChangeListViewMode(list_views_, bank_lists_, chosen);
}

void BankListsPanel::EventResized() {
  const QWidget* host = parentWidget();
  if (host == nullptr) return;
  // side_panel_ is a QPointer and turns null if the side panel is destroyed, which brings back the
  // fixed width of 33.
  const int wood = side_panel_ != nullptr ? side_panel_->width() : kSidePanelWidth;
  // A host of 981 by 510 with 33-pixel sides gives 981 - 66 = 915 by 510 - 25 = 485.
  SetBounds(wood, kTop, host->width() - 2 * wood, host->height() - kTop);
  const int room = width() - kScrollLeft;
  // At a width of 915 the scroll bar gets 248 pixels; at 687 it gets exactly 20 and still shows,
  // and at 686 it hides.
  if (room >= kMinScrollWidth) {
    bank_scroll_bar_->resize(room, bank_scroll_bar_->height());
    bank_scroll_bar_->show();
  } else {
    bank_scroll_bar_->hide();
  }
  // Depends on where the holder stands now: at height 485 it gives 458 with the opening top of 25,
  // and 457 once ShowBankPosition has moved it to 26.
  hosted_height_ = height() - holder_->y() - kHostedGap;
  holder_->resize(holder_->width(), hosted_height_);
  if (categories_ != nullptr) categories_->resize(categories_->width(), hosted_height_);
}

bool BankListsPanel::event(QEvent* event) {
  // The window hands its activation on to the visible children after this,
  // so the bank lists can take the focus over.
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QWidget::event(event);
}

void BankListsPanel::EventActivate() { setFocus(Qt::ActiveWindowFocusReason); }

void BankListsPanel::FocusLists() {
  // The panel must take the focus first, since the holder takes it over from there. With the
  // category view showing, the panel keeps it.
  setFocus(Qt::OtherFocusReason);
  if (holder_->isVisible()) holder_->FocusList();
}

void BankListsPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  EventResized();
}

void BankListsPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(0, 0, width(), height(), carvelle::Rgb(0x202124));
}

void BankListsPanel::keyPressEvent(QKeyEvent* event) {
  if (!carvelle::HandTextToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}

void BankListsPanel::UpdateProgramBanks(int bank) {
  // isHidden tells of the panel's own state, so a panel shown inside a hidden window still has its
  // lists updated.
  if (isHidden() || bank < 0 || bank >= StoredBankLists::kBanks) return;
  holder_->List(bank)->Action();
}

// Clears the mark in the other lists before setting the new one, so that one bank at most shows a
// selection. Lists without a mark are left alone.
void BankListsPanel::SelectProgram(int bank, int slot) {
  if (bank < 0 || bank >= StoredBankLists::kBanks) return;
  for (int i = 0; i < StoredBankLists::kBanks; ++i) {
    if (i != bank && holder_->List(i)->selected_row >= 0) holder_->List(i)->ListIndex(-1);
  }
  StoredProgramList* list = holder_->List(bank);
  list->ListIndex(slot);
  // A program made current elsewhere (the search, the instrument) may lie
  // outside what the lists show: its list scrolls to it, and a bank wholly
  // out of view comes to the left edge.
  list->ShowRow(slot);
  const int left = holder_->x() + list->x();
  // With the holder at -400, a list at x 200 and 100 wide spans -200 to -100 and is out of view;
  // one that shows even partly stays put. A hidden holder means the category view may be up, and
  // ShowBankPosition would close it.
  if (!holder_->isHidden() && (left + list->width() <= 0 || left >= width())) {
    bank_scroll_bar_->SetValue(bank);
    // Called directly as well, so the move does not depend on SetValue raising Changed; repeating
    // it for the same bank ends in the same place.
    ShowBankPosition(bank);
  }
}

void BankListsPanel::ChangeView(int mode) {
  for (int i = 0; i < StoredBankLists::kBanks; ++i) holder_->List(i)->ChangeView(mode);
  if (categories_ != nullptr) categories_->ProgramList()->ChangeView(mode);
}

void BankListsPanel::CategoryRenamed(int category) {
  // The number is checked before it indexes the names and buttons. Without a category view there
  // is no caption to change.
  if (category < 0 || category >= CategoryView::kCategoryButtons || categories_ == nullptr) return;
  categories_->CategoryButton(category)->SetCaption(
      library_.category_names[static_cast<size_t>(category)]);
}
