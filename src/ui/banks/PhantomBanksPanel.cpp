#include "ui/banks/PhantomBanksPanel.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include "services/BankNaming.h"
#include "services/PhantomFiles.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/banks/PhantomProgramList.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlDrawing.h"

namespace {

constexpr int kHidden = -2000;
// The list captions are as high as their font's line; each list starts
// where its caption ends.
constexpr int kLabelHeight = 23;
constexpr int kLabelRise = 3;  // how far a caption reaches above the space the lists leave it
constexpr int kLabelTop = 50 - kLabelRise;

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

bool DarkAppearance() {
  return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

}  // namespace

PhantomBanksPanel::PhantomBanksPanel(carvelle::MidiState& midi, QWidget* parent)
    : QWidget(parent),
      combo_prog_(new PhantomProgramList(midi, this)),
      combo_bank_(new PhantomBankList(this)),
      status_label_(new QLabel(QStringLiteral("-"), this)),
      fac_list_(new PhantomBankList(this)),
      but_phantom_(new CommandButton(this)),
      but_factory_(new CommandButton(this)),
      but_edit_(new CommandButton(this)),
      label_b_(new QLabel(QStringLiteral("Banks:"), this)),
      label_p_(new QLabel(QStringLiteral("Programs:"), this)) {
  setObjectName(QStringLiteral("PCON"));
  resize(512, 465);
  status_timer_.setInterval(1000);
  status_timer_.setSingleShot(true);
  connect(&status_timer_, &QTimer::timeout, this, [this] { StatusTimerAction(); });

  combo_prog_->setObjectName(QStringLiteral("Combo_Prog"));
  combo_prog_->setGeometry(10, 203, 445, 254);
  SetUpList(combo_prog_, {38, 220, 0, 55}, 4);  // the category column keeps the rest: its longest name fits
  StretchColumn(combo_prog_, 2);
  combo_prog_->setFont(carvelle::PointFont(11, false, "Helvetica"));
  combo_prog_->setFocusPolicy(Qt::ClickFocus);

  combo_bank_->setObjectName(QStringLiteral("Combo_Bank"));
  combo_bank_->setGeometry(10, 64, 445, 106);
  SetUpList(combo_bank_, {38}, 2);
  StretchColumn(combo_bank_, 1);
  combo_bank_->setSelectionMode(QAbstractItemView::SingleSelection);

  status_label_->setObjectName(QStringLiteral("Stat"));
  status_label_->setGeometry(10, 25, 543, 16);
  status_label_->setFont(carvelle::SystemFont(11));
  carvelle::SetTextColour(status_label_, 0xFFFFFF);

  fac_list_->setObjectName(QStringLiteral("FacList"));
  fac_list_->setGeometry(565, -115, 445, 106);
  SetUpList(fac_list_, {38}, 2);
  StretchColumn(fac_list_, 1);
  fac_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  fac_list_->setVisible(false);

  but_phantom_->setObjectName(QStringLiteral("ButPhantomBanks"));
  but_phantom_->setGeometry(8, 3, 120, 18);
  but_factory_->setObjectName(QStringLiteral("But_Factory"));
  but_factory_->setGeometry(132, 3, 120, 18);
  but_edit_->setObjectName(QStringLiteral("But_Edit"));
  but_edit_->setGeometry(414, 3, 41, 18);
  but_edit_->setToolTip(QStringLiteral("Edit Current Program"));
  const std::pair<CommandButton*, const char*> buttons[] = {
      {but_phantom_, "PHANTOM BANKS"}, {but_factory_, "FACTORY BANKS"}, {but_edit_, "EDIT"}};
  for (const auto& [button, caption] : buttons) {
    button->SetMe(QString(), CommandButton::kRaiseChanged, 202);
    button->SetCaption(QString::fromLatin1(caption));
  }

  label_b_->setGeometry(10, kLabelTop, 106, kLabelHeight);
  label_p_->setGeometry(10, 176 - kLabelRise, 106, kLabelHeight);
  for (QLabel* label : {label_b_, label_p_}) {
    label->setFont(carvelle::PointFont(12, false, "Helvetica"));
    carvelle::SetTextColour(label, 0xF7F7F7);
  }

  connect(but_phantom_, &CommandButton::Changed, this, [this] { SwitchPhan(true); });
  connect(but_factory_, &CommandButton::Changed, this, [this] { SwitchPhan(false); });
  connect(but_edit_, &CommandButton::Changed, this, [] { PhantomFiles::Phantoms().SendAndEdit(); });
  connect(combo_bank_, &PhantomListBox::Change, this, [this] {
    if (Bound()) PhantomFiles::Phantoms().SelectBank(combo_bank_->SelectedRow());
  });
  connect(combo_prog_, &PhantomListBox::Change, this, [this] {
    if (Bound()) PhantomFiles::Phantoms().SetSlotSelection(combo_prog_->SelectedRows());
  });
  // Only the store's own bank list renames banks; the factory list keeps
  // its titles.
  connect(combo_bank_, &PhantomBankList::NameEdited, this, [this](int row, const QString& text) {
    if (Bound()) PhantomFiles::Phantoms().ExeRenamePhantomBank(row, text);
  });
  connect(fac_list_, &PhantomListBox::Change, this, [this] {
    PhantomFiles::Phantoms().ChangeFactoryList(fac_list_->SelectedRow());
  });
  connect(combo_prog_, &PhantomProgramList::UpdateStatus, this,
          [this](const QString& text) { ComboProgUpdateStatus(text); });
  FacListOpen();
}

PhantomBanksPanel::~PhantomBanksPanel() { PhantomFiles::Phantoms().Unbind(binding_); }

bool PhantomBanksPanel::Bound() const { return PhantomFiles::Phantoms().ListsBoundTo(binding_); }

void PhantomBanksPanel::BindLists() {
  PhantomRows& store = PhantomFiles::Phantoms();
  binding_ = store.BindLists();
  store.Populate();
  ShowBankList();
  ShowSlotList();
}

void PhantomBanksPanel::ShowBankList() {
  if (Bound()) combo_bank_->ShowListing(PhantomFiles::Phantoms().bank_listing);
}

void PhantomBanksPanel::ShowSlotList() {
  if (Bound()) combo_prog_->ShowListing(PhantomFiles::Phantoms().slot_listing);
}

void PhantomBanksPanel::ShowSlotRow(int row) {
  if (Bound()) combo_prog_->ShowListingRow(PhantomFiles::Phantoms().slot_listing, row);
}

void PhantomBanksPanel::ShowSlotSelection() {
  if (Bound()) combo_prog_->ShowSelection(PhantomFiles::Phantoms().slot_listing);
}

void PhantomBanksPanel::FacListOpen() {
  fac_list_->ClearRows();
  for (int i = 0; i < 4; ++i) {
    fac_list_->AddRow({QString(), BankNaming::BankNameLong(i + 4)});
  }
}

void PhantomBanksPanel::EventOpen() {
  BindLists();
  SwitchPhan(true);
  ResizeMe();
}

void PhantomBanksPanel::SwitchPhan(bool phantom_view) {
  PhantomRows& store = PhantomFiles::Phantoms();
  store.phantom_shown = phantom_view;
  combo_prog_->move(10, combo_prog_->y());
  const int under_label = label_b_->y() + label_b_->height();
  if (phantom_view) {
    fac_list_->setVisible(false);
    fac_list_->move(kHidden, fac_list_->y());
    combo_bank_->move(combo_prog_->x(), under_label);
    combo_bank_->setVisible(true);
    // The store lists for this panel, whichever window bound last.
    BindLists();
  } else {
    combo_bank_->setVisible(false);
    combo_bank_->move(kHidden, combo_bank_->y());
    fac_list_->move(combo_prog_->x(), under_label);
    fac_list_->setVisible(true);
    BindLists();
    store.ChangeFactoryList(0);
    ShowSlotList();
  }
  combo_prog_->setVisible(true);
  emit SwitchPanels();
  ResizeMe();
}

void PhantomBanksPanel::ResizeMe() {
  label_b_->move(label_b_->x(), kLabelTop);
  const int bank_top = label_b_->y() + label_b_->height();
  combo_bank_->setGeometry(combo_bank_->x(), bank_top, combo_bank_->width(), 4 * kRowHeight + 2);
  fac_list_->setGeometry(fac_list_->x(), bank_top, fac_list_->width(), combo_bank_->height());
  label_p_->move(label_p_->x(), combo_bank_->y() + combo_bank_->height() - kLabelRise);
  const int prog_top = label_p_->y() + label_p_->height();
  // Whole rows only; too low a panel hides the list instead of giving it a
  // negative height.
  const int rows = std::max(0, (height() - prog_top - 6) / kRowHeight);
  combo_prog_->setGeometry(combo_prog_->x(), prog_top, combo_prog_->width(), rows * kRowHeight + 2);
  combo_prog_->setVisible(rows > 0);
}

void PhantomBanksPanel::ComboProgUpdateStatus(const QString& text) {
  status_timer_.setSingleShot(true);
  status_timer_.start();
  status_label_->setText(text);
}

void PhantomBanksPanel::StatusTimerAction() { status_label_->setText(QString()); }

void PhantomBanksPanel::paintEvent(QPaintEvent*) {
  if (DarkAppearance()) return;
  QPainter painter(this);
  painter.fillRect(rect(), carvelle::Rgb(0x0B0B0B));
}

void PhantomBanksPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeMe();
}
