/*
 * Lays out a bank list above a program list and keeps both in step with the phantom store. The
 * store holds the listings; the panel copies them into its widgets, and passes the user's
 * selections and renames back. Several windows can take the store's lists in turn, so BindLists
 * obtains a binding number and Bound() checks it before listings are shown or phantom selections
 * are passed on. Switching views sets the store's phantom_shown, swaps the two bank lists, binds
 * again and ends in ResizeMe, which places everything from the top down.
 */
#include "ui/banks/PhantomBanksPanel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include "services/BankNaming.h"
#include "services/PhantomRows.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/banks/PhantomProgramList.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

// The x position where the bank list of the other view is parked. ResizeMe keeps each list's x, so
// a parked list stays out of the way through later layouts.
constexpr int kHidden = -2000;
// The list captions are as high as their font's line; each list starts
// where its caption ends.
constexpr int kLabelHeight = 23;
constexpr int kLabelRise = 3;  // how far a caption reaches above the space the lists leave it
// 50 - 3 = 47, so the bank lists start at 47 + 23 = 70.
constexpr int kLabelTop = 50 - kLabelRise;

// The columns must exist before they can be given widths. Columns beyond `widths` keep the
// header's default width. The row height set here is the one ResizeMe counts with, so the two must
// stay equal.
void SetUpList(PhantomListBox* list, const std::vector<int>& widths, int columns) {
  list->setColumnCount(columns);
  for (size_t c = 0; c < widths.size(); ++c) list->setColumnWidth(static_cast<int>(c), widths[c]);
  list->horizontalHeader()->setStretchLastSection(false);
  list->verticalHeader()->setDefaultSectionSize(PhantomBanksPanel::kRowHeight);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The column that takes "the rest" of the list's width.
void StretchColumn(PhantomListBox* list, int column) {
  list->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Stretch);
}

// Lightness runs from 0 to 255, so a window colour in the lower half counts as dark.
bool DarkAppearance() {
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

// pictures_ is declared ahead of the widget pointers, so it is already bound when the child
// widgets are built from it. The children belong to this panel through their Qt parent.
PhantomBanksPanel::PhantomBanksPanel(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                                     PhantomRows& store, carvelle::EditBufferRequests& requests,
                                     QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      store_(store),
      program_list_(new PhantomProgramList(pictures_, midi, store, requests, this)),
      bank_list_(new PhantomBankList(pictures_, this)),
      status_label_(new QLabel(QStringLiteral("-"), this)),
      factory_bank_list_(new PhantomBankList(pictures_, this)),
      phantom_banks_button_(new CommandButton(pictures_, this)),
      factory_button_(new CommandButton(pictures_, this)),
      edit_button_(new CommandButton(pictures_, this)),
      banks_label_(new QLabel(QStringLiteral("Banks:"), this)),
      programs_label_(new QLabel(QStringLiteral("Programs:"), this)) {
  setObjectName(QStringLiteral("PCON"));
  resize(512, 465);
  status_timer_.setInterval(1000);
  status_timer_.setSingleShot(true);
  connect(&status_timer_, &QTimer::timeout, this, [this] { StatusTimerAction(); });

  program_list_->setObjectName(QStringLiteral("Combo_Prog"));
  program_list_->setGeometry(10, 203, 445, 254);
  // The 0 for column 2 has no effect once StretchColumn takes over: of 445 pixels, 445 - 38 - 220
  // - 55 = 132 remain for it, less the frame and any scroll bar.
  SetUpList(program_list_, {38, 220, 0, 55},
            4);  // the category column keeps the rest: its longest name fits
  StretchColumn(program_list_, 2);
  program_list_->setFont(carvelle::PointFont(11, false, "Helvetica"));
  program_list_->setFocusPolicy(Qt::ClickFocus);

  bank_list_->setObjectName(QStringLiteral("Combo_Bank"));
  bank_list_->setGeometry(10, 64, 445, 106);
  SetUpList(bank_list_, {38}, 2);
  StretchColumn(bank_list_, 1);
  bank_list_->setSelectionMode(QAbstractItemView::SingleSelection);

  status_label_->setObjectName(QStringLiteral("Stat"));
  status_label_->setGeometry(10, 25, 543, 16);
  status_label_->setFont(carvelle::SystemFont(11));
  carvelle::SetTextColour(status_label_, 0xFFFFFF);

  factory_bank_list_->setObjectName(QStringLiteral("FacList"));
  // Of this geometry only the width lasts: ShowPhantomBanks sets the position, and ResizeMe sets
  // the top and the height.
  factory_bank_list_->setGeometry(565, -115, 445, 106);
  SetUpList(factory_bank_list_, {38}, 2);
  StretchColumn(factory_bank_list_, 1);
  factory_bank_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  factory_bank_list_->setVisible(false);

  phantom_banks_button_->setObjectName(QStringLiteral("ButPhantomBanks"));
  phantom_banks_button_->setGeometry(8, 3, 120, 18);
  factory_button_->setObjectName(QStringLiteral("But_Factory"));
  factory_button_->setGeometry(132, 3, 120, 18);
  edit_button_->setObjectName(QStringLiteral("But_Edit"));
  edit_button_->setGeometry(414, 3, 41, 18);
  edit_button_->setToolTip(QStringLiteral("Edit Current Program"));
  const std::pair<CommandButton*, const char*> buttons[] = {
      {phantom_banks_button_, "PHANTOM BANKS"},
      {factory_button_, "FACTORY BANKS"},
      {edit_button_, "EDIT"}};
  for (const auto& [button, caption] : buttons) {
    button->SetMe(QString(), CommandButton::kRaiseChanged, 202);
    button->SetCaption(QString::fromLatin1(caption));
  }

  banks_label_->setGeometry(10, kLabelTop, 106, kLabelHeight);
  programs_label_->setGeometry(10, 176 - kLabelRise, 106, kLabelHeight);
  for (QLabel* label : {banks_label_, programs_label_}) {
    label->setFont(carvelle::PointFont(12, false, "Helvetica"));
    carvelle::SetTextColour(label, 0xF7F7F7);
  }

  connect(phantom_banks_button_, &CommandButton::Changed, this, [this] { ShowPhantomBanks(true); });
  connect(factory_button_, &CommandButton::Changed, this, [this] { ShowPhantomBanks(false); });
  connect(edit_button_, &CommandButton::Changed, this, [this] { store_.SendAndEdit(); });
  // The lists' Change comes from the user alone, so showing a listing does not echo back into the
  // store. While another window has the lists bound, a selection here is not passed on, as its row
  // would refer to that window's listing.
  connect(bank_list_, &PhantomListBox::Change, this, [this] {
    if (Bound()) store_.SelectBank(bank_list_->SelectedRow());
  });
  connect(program_list_, &PhantomListBox::Change, this, [this] {
    if (Bound()) store_.SetSlotSelection(program_list_->SelectedRows());
  });
  // Only the store's own bank list renames banks; the factory list keeps
  // its titles.
  connect(bank_list_, &PhantomBankList::NameEdited, this, [this](int row, const QString& text) {
    if (Bound()) store_.ExeRenamePhantomBank(row, text);
  });
  connect(factory_bank_list_, &PhantomListBox::Change, this,
          [this] { store_.ChangeFactoryList(factory_bank_list_->SelectedRow()); });
  connect(program_list_, &PhantomProgramList::UpdateStatus, this,
          [this](const QString& text) { FlashStatus(text); });
  // The factory titles are fixed and need no binding, so they are filled in once here. The other
  // two lists stay empty until BindLists.
  FillFactoryBankList();
}

// The binding is given back while the child lists still exist; QWidget deletes them after this
// body.
PhantomBanksPanel::~PhantomBanksPanel() { store_.Unbind(binding_); }

bool PhantomBanksPanel::Bound() const { return store_.ListsBoundTo(binding_); }

void PhantomBanksPanel::BindLists() {
  // The binding comes first because both Show calls below do nothing unless Bound() holds, and the
  // store is populated before its listings are copied.
  binding_ = store_.BindLists();
  store_.Populate();
  ShowBankList();
  ShowSlotList();
}

void PhantomBanksPanel::ShowBankList() {
  if (Bound()) bank_list_->ShowListing(store_.bank_listing);
}

void PhantomBanksPanel::ShowSlotList() {
  if (Bound()) program_list_->ShowListing(store_.slot_listing);
}

void PhantomBanksPanel::ShowSlotRow(int row) {
  if (Bound()) program_list_->ShowListingRow(store_.slot_listing, row);
}

void PhantomBanksPanel::ShowSlotSelection() {
  if (Bound()) program_list_->ShowSelection(store_.slot_listing);
}

void PhantomBanksPanel::FillFactoryBankList() {
  factory_bank_list_->ClearRows();
  for (int i = 0; i < 4; ++i) {
    // Rows 0 to 3 stand for banks 4 to 7. The title goes into column 1, where PhantomBanksWindow
    // reads it for exports.
    factory_bank_list_->AddRow(
        {QString(), QStringLiteral("Factory Bank ") + BankNaming::BankNameButtons(i + 4)});
  }
}

void PhantomBanksPanel::EventOpen() {
  BindLists();
  ShowPhantomBanks(true);
  ResizeMe();
}

void PhantomBanksPanel::ShowPhantomBanks(bool phantom_view) {
  // Set before anything else, since the handlers of SwitchPanels read the view from the store.
  store_.phantom_shown = phantom_view;
  program_list_->move(10, program_list_->y());
  const int under_label = banks_label_->y() + banks_label_->height();
  if (phantom_view) {
    factory_bank_list_->setVisible(false);
    factory_bank_list_->move(kHidden, factory_bank_list_->y());
    bank_list_->move(program_list_->x(), under_label);
    bank_list_->setVisible(true);
    // The store lists for this panel, whichever window bound last.
    BindLists();
  } else {
    bank_list_->setVisible(false);
    bank_list_->move(kHidden, bank_list_->y());
    factory_bank_list_->move(program_list_->x(), under_label);
    factory_bank_list_->setVisible(true);
    BindLists();
    // The factory view opens on its first bank. BindLists has just shown the previous slot
    // listing, so the program list must be shown again after the change.
    store_.ChangeFactoryList(0);
    ShowSlotList();
  }
  // Shown here in case an earlier layout hid it; ResizeMe below hides it again if the panel is too
  // low for one row.
  program_list_->setVisible(true);
  emit SwitchPanels();
  ResizeMe();
}

// Each position is derived from the one above, so the order matters. At a height of 465 the bank
// list runs from 70 for 4 * 22 + 2 = 90 pixels to 160, its neighbour caption starts at 157, and
// the program list at 180. (465 - 180 - 6) / 22 gives 12 whole rows, so that list is 12 * 22 + 2 =
// 266 high.
void PhantomBanksPanel::ResizeMe() {
  banks_label_->move(banks_label_->x(), kLabelTop);
  const int bank_top = banks_label_->y() + banks_label_->height();
  bank_list_->setGeometry(bank_list_->x(), bank_top, bank_list_->width(), 4 * kRowHeight + 2);
  factory_bank_list_->setGeometry(factory_bank_list_->x(), bank_top, factory_bank_list_->width(),
                                  bank_list_->height());
  programs_label_->move(programs_label_->x(), bank_list_->y() + bank_list_->height() - kLabelRise);
  const int prog_top = programs_label_->y() + programs_label_->height();
  // Whole rows only; too low a panel hides the list instead of giving it a
  // negative height.
  const int rows = std::max(0, (height() - prog_top - 6) / kRowHeight);
  program_list_->setGeometry(program_list_->x(), prog_top, program_list_->width(),
                             rows * kRowHeight + 2);
  program_list_->setVisible(rows > 0);
}

void PhantomBanksPanel::FlashStatus(const QString& text) {
  status_timer_.setSingleShot(true);
  // Starting a running timer restarts it, so a second message also stays for its full second.
  status_timer_.start();
  status_label_->setText(text);
}

void PhantomBanksPanel::StatusTimerAction() { status_label_->setText(QString()); }

void PhantomBanksPanel::paintEvent(QPaintEvent*) {
  // In a dark appearance the window's own background serves. Otherwise the panel is painted nearly
  // black, because its captions are nearly white.
  if (DarkAppearance()) return;
  QPainter painter(this);
  painter.fillRect(rect(), carvelle::Rgb(0x0B0B0B));
}

void PhantomBanksPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // ResizeMe moves only child widgets, so it cannot cause another resize of the panel.
  ResizeMe();
}
