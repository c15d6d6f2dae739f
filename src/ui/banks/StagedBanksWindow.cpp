/*
 * Stages banks read from a file, lists them, and sends them to the instrument one at a time or all
 * together. A load clears the choices with ResetAll, fills staging_, lets Present show a button
 * and a count for each bank that holds programs, and only then shows the window. Choosing a source
 * lists its programs and drops the old destination; choosing a destination brings up SEND beside
 * it. The visibility of the source buttons and count labels is itself state: SendAll, the context
 * menu and LoadBanksToBanks read it to learn what is staged. Mouse and resize events of the child
 * widgets arrive through eventFilter.
 */
#include "ui/banks/StagedBanksWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "format/FileTypes.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/Question.h"
#include "services/BankTransmit.h"
#include "services/CurrentProgram.h"
#include "services/DataKindFiles.h"
#include "services/FileCommands.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/Shortcuts.h"
#include "services/TransferStaging.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/FileDropTarget.h"
#include "ui/widgets/KeptWindows.h"

namespace {

// DO NOT CHANGE: one whole bank of program data.
constexpr qsizetype kBankBytes = 128 * 4096;

// Row tops of the bank rows: four User, four Factory and four Add-on rows,
// 24 pixels apart, with a gap between the groups.
constexpr std::array<int, StagedBanksWindow::kBanks> kRowTop = {60,  84,  108, 132, 162, 186,
                                                        210, 234, 263, 287, 311, 335};
constexpr int kListTop = 56;
// ResizeMe keeps this many pixels free below the program list; the bottom buttons stand there, 36
// pixels above the lower edge.
constexpr int kListBottomGap = 40;
constexpr int kSendAllLeft = 392;

constexpr QLatin1StringView kEmptySlot("          empty");

// The summary list: black cells; amber, cyan and light-blue columns, black
// text on a selected row.
class SummaryDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base class fills the option from the model first, so the colours have to be set after it.
  // Text and HighlightedText get the same colour because the style picks one or the other by the
  // state of the cell. The black background goes to unselected cells only, which leaves the
  // selection bar visible behind the black text.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    static const std::array<QColor, 3> kColumnColours = {
        QColor(0xB5, 0x8B, 0x0F), QColor(0x0A, 0xD2, 0xF5), QColor(0x60, 0x98, 0xD7)};
    const bool selected = option->state & QStyle::State_Selected;
    const int column = std::clamp(index.column(), 0, 2);
    const QColor text = selected ? QColor(Qt::black) : kColumnColours[static_cast<size_t>(column)];
    option->palette.setColor(QPalette::Text, text);
    option->palette.setColor(QPalette::HighlightedText, text);
    if (!selected) option->backgroundBrush = QBrush(Qt::black);
  }
};

// A button of a bank row that stays down while its bank is the one chosen
// (a source or a destination). The look's own checked button hardly
// differs from a plain one, so the chosen one is lit in the highlight
// colour.
QPushButton* BankButton(const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  // A checkable button toggles itself on a click, so ButtonSource and ButtonDestination set the
  // checked state of the whole column again afterwards.
  button->setCheckable(true);
  const QPalette& look = button->palette();
  // The colours are written into the style sheet as fixed values, so a later change of palette
  // does not reach a button already made.
  button->setStyleSheet(QStringLiteral("QPushButton:checked { background-color: %1; color: %2; "
                                       "border: 1px solid %3; border-radius: 2px; }")
                            .arg(look.color(QPalette::Highlight).name(),
                                 look.color(QPalette::HighlightedText).name(),
                                 look.color(QPalette::Highlight).lighter(140).name()));
  return button;
}

// Puts `text` into the cell, reusing the item already there.
void SetCell(QTableWidget* table, int row, int column, const QString& text) {
  if (QTableWidgetItem* item = table->item(row, column)) {
    item->setText(text);
  } else {
    // The table takes ownership of the new item.
    table->setItem(row, column, new QTableWidgetItem(text));
  }
}

}  // namespace

// The references are used only when the window is created. They are kept as members from then on,
// so a later call with other objects does not rebind an existing window.
StagedBanksWindow& StagedBanksWindow::Get(
    carvelle::KeptWindows& windows, carvelle::MidiState& midi, FileChooser::Chooser& chooser,
    carvelle::BankLoaderSignals& loader, carvelle::BankListSignals& bank_lists,
    TransferStaging::StagingBanks& staging, ProgramLibrary& library,
    carvelle::TransmitSession& transmit, carvelle::Questions& questions,
    carvelle::EditBuffer& edit) {
  return windows.Get<StagedBanksWindow>([&windows, &midi, &chooser, &loader, &bank_lists, &staging,
                                         &library, &transmit, &questions, &edit] {
    return new StagedBanksWindow(windows.pictures(), midi, chooser, loader, bank_lists, staging,
                                 library, transmit, questions, edit);
  });
}

// Looks the window up without creating it, which Get would do.
bool StagedBanksWindow::Exists(carvelle::KeptWindows& windows) {
  return windows.Existing<StagedBanksWindow>() != nullptr;
}

// Members are initialized in the order of their declaration in the class, not in the order of this
// list. body_ and pictures_ therefore have to stay declared before the widgets that are built from
// them.
StagedBanksWindow::StagedBanksWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                                     FileChooser::Chooser& chooser,
                                     carvelle::BankLoaderSignals& loader,
                                     carvelle::BankListSignals& bank_lists,
                                     TransferStaging::StagingBanks& staging,
                                     ProgramLibrary& library, carvelle::TransmitSession& transmit,
                                     carvelle::Questions& questions, carvelle::EditBuffer& edit,
                                     QWidget* parent)
    : QMainWindow(parent),
      pictures_(pictures),
      body_(new QWidget(this)),
      menu_(new QMenuBar(this)),
      title_label_(new QLabel(QStringLiteral("-"), body_)),
      send_button_(new QPushButton(QStringLiteral("SEND"), body_)),
      bank_list_(new DisplayListBox(pictures_, body_)),
      content_list_(new QTableWidget(body_)),
      send_all_button_(new QPushButton(QStringLiteral("Send to Oridinal Locations"), body_)),
      close_button_(new QPushButton(QStringLiteral("Done"), body_)),
      midi_(midi),
      chooser_(chooser),
      loader_(loader),
      bank_lists_(bank_lists),
      staging_(staging),
      library_(library),
      transmit_(transmit),
      questions_(questions),
      edit_(edit) {
  setWindowTitle(QStringLiteral("Bank Loader"));
  setObjectName(QStringLiteral("PstLoader"));
  setCentralWidget(body_);
  setMenuBar(menu_);
  body_->setMinimumSize(kMinWidth, kMinHeight);
  body_->setMaximumSize(32000, 32000);
  QFont font = body_->font();
  font.setPointSize(11);
  body_->setFont(font);

  // A line of the labels' font, descenders included: a file name's "_"
  // stays visible.
  const int line = std::max(16, QFontMetrics(font).height());
  title_label_->setGeometry(11, 8, 655, line);
  auto* data = new QLabel(QStringLiteral("Data:"), body_);
  data->setGeometry(11, 36, 75, line);
  auto* contents = new QLabel(QStringLiteral("Contents:"), body_);
  contents->setGeometry(145, 36, 117, line);
  auto* load_to = new QLabel(QStringLiteral("Load to:"), body_);
  load_to->setGeometry(511, 36, 75, line);

  for (int i = 0; i < kBanks; ++i) {
    const QString caption = TransferStaging::BankCaption(i);
    QPushButton* source = BankButton(caption, body_);
    source->setGeometry(11, kRowTop[static_cast<size_t>(i)], 80, 18);
    // Banks 5 to 7 start without a source button; Present shows the button of whichever bank turns
    // out to be staged. ResetAll hides them all, so this first layout lasts only until the first
    // load.
    source->setVisible(i < 5 || i > 7);
    // The index is captured by value, as the loop variable is gone when the button is clicked.
    connect(source, &QPushButton::clicked, this, [this, i] { ButtonSource(i); });
    source_buttons_[static_cast<size_t>(i)] = source;

    auto* count = new QLabel(QStringLiteral("0"), body_);
    count->setAlignment(Qt::AlignCenter);
    count->setGeometry(100, kRowTop[static_cast<size_t>(i)], 35, 18);
    count->setVisible(i < 8);
    count_labels_[static_cast<size_t>(i)] = count;

    // The Add-on banks take no program dumps: never a destination here.
    QPushButton* destination = BankButton(caption, body_);
    destination->setGeometry(511, kRowTop[static_cast<size_t>(i)], 80, 18);
    destination->setVisible(i < 8);
    connect(destination, &QPushButton::clicked, this, [this, i] { ButtonDestination(i); });
    destination_buttons_[static_cast<size_t>(i)] = destination;
  }

  send_button_->setGeometry(617, 60, 80, 18);
  send_button_->hide();
  connect(send_button_, &QPushButton::clicked, this, [this] { SendClicked(); });

  bank_list_->setGeometry(145, kListTop, 350, 289);
  bank_list_->setColumnCount(3);
  bank_list_->setHorizontalHeaderLabels(
      {QStringLiteral("No."), QStringLiteral("Program"), QStringLiteral("Category")});
  bank_list_->setColumnWidth(0, 70);
  bank_list_->setColumnWidth(1, 160);
  // The category column takes what the scroll bar leaves: its header stays
  // whole, a long category name shows whole in its tool tip.
  bank_list_->horizontalHeader()->setStretchLastSection(true);
  bank_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  bank_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  bank_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  bank_list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bank_list_->verticalHeader()->hide();
  bank_list_->setSortingEnabled(false);
  bank_list_->hide();
  // Mouse presses in a table go to its viewport, not to the table itself, so the filter for the
  // context menu has to sit there. The one on body_ reports resizes to ResizeMe.
  bank_list_->viewport()->installEventFilter(this);
  body_->installEventFilter(this);

  // This summary list and the program list cover nearly the same area, so only one of them is
  // meant to show at a time: Present shows this one, DisplayContent swaps it for the other.
  content_list_->setGeometry(140, 59, 346, 294);
  content_list_->setColumnCount(3);
  content_list_->horizontalHeader()->hide();
  content_list_->verticalHeader()->hide();
  content_list_->verticalHeader()->setDefaultSectionSize(18);
  content_list_->setShowGrid(false);
  content_list_->setFont(QFont(QStringLiteral("Arial"), 12));
  content_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  content_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  content_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  content_list_->setSortingEnabled(false);
  // setItemDelegate does not take ownership; the table as parent is what frees the delegate.
  content_list_->setItemDelegate(new SummaryDelegate(content_list_));
  // The delegate colours cells only. The black base covers the rest of the list, below and beside
  // the rows.
  QPalette black = content_list_->palette();
  black.setColor(QPalette::Base, Qt::black);
  content_list_->setPalette(black);
  content_list_->hide();

  send_all_button_->setGeometry(kSendAllLeft, 370, 200, 24);
  connect(send_all_button_, &QPushButton::clicked, this, [this] { SendAll(); });
  close_button_->setGeometry(617, 370, 80, 24);
  close_button_->setDefault(true);
  connect(close_button_, &QPushButton::clicked, this, [this] { close(); });

  BuildMenu();
  // An All Banks Data file dropped on the window is loaded here.
  carvelle::FileDropTarget::Install(body_, FileTypes::AllBanksData(), [this](const QString& path) {
    (void)FileCommands::LoadDroppedFile(transmit_.stored_banks(), edit_, questions_, loader_,
                                        bank_lists_, transmit_.output(), path, 0,
                                        QString::fromLatin1(FileCommands::kDropAllData), 0);
  });
  // The menu bar takes its height from the window, so it is added to leave the body its full
  // minimum height.
  resize(kMinWidth, kMinHeight + menu_->sizeHint().height());
}

// Called once from the constructor. It creates quit_, which event and keyPressEvent compare keys
// with, so it has to run before the window receives any key.
void StagedBanksWindow::BuildMenu() {
  QMenu* file = menu_->addMenu(QStringLiteral("&File"));
  connect(file->addAction(QStringLiteral("Load All Zizirar I Data")), &QAction::triggered, this,
          [this] { DataKindFiles::LoadKind(chooser_, loader_, DataKindFiles::kAllBanksData); });
  connect(file->addAction(QStringLiteral("Load Program Bank")), &QAction::triggered, this,
          [this] { (void)FileCommands::LoadSingleBankAs(chooser_, loader_, 0, QString()); });
  connect(file->addAction(QStringLiteral("Load Sysex File")), &QAction::triggered, this, [this] {
    DataKindFiles::LoadKind(chooser_, loader_, DataKindFiles::kUserBanksSysex, QString(),
                            DataKindFiles::kOptionToBankLoader);
  });
  file->addSeparator();
  quit_ = file->addAction(QStringLiteral("&Quit"));
  connect(quit_, &QAction::triggered, this, [this] { close(); });
  quit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  // The loader's Quit closes the loader, never the program.
  quit_->setMenuRole(QAction::NoRole);
  quit_->setShortcutContext(Qt::WindowShortcut);
}

// The range check lets callers pass -1 for no bank and get nullptr. The bank stays owned by
// staging_.
OutgoingBank* StagedBanksWindow::Staged(int bank) const {
  if (bank < 0 || bank >= kBanks) return nullptr;
  return staging_.staged_banks[static_cast<size_t>(bank)].get();
}

// ---- Loading ----

void StagedBanksWindow::LoadSysexToBanks(const QList<QByteArray>& dumps, const QString& title,
                                         int destination) {
  title_label_->setText(title);
  ResetAll();
  // Staging comes before the check in Present, so a file without programs has already gone through
  // staging_ when the load gives up. In that case the window is neither shown nor raised.
  const int skipped = staging_.LoadSysexColection(dumps);
  if (!Present(title, skipped)) return;
  if (destination >= 0) {
    // The order matters: ButtonSource clears the destination, so the proposed destination has to
    // be set after it.
    ButtonSource(0);
    ButtonDestination(destination);
  }
  show();
  raise();
  activateWindow();
}

void StagedBanksWindow::LoadBanksToBanks(const QByteArray& data, const QString& title,
                                         int destination) {
  title_label_->setText(title);
  ResetAll();
  // Several banks with a destination (the factory presets, 4) are staged
  // from that bank on, so "Send to Oridinal Locations" writes them where
  // they belong, never over the User banks. One bank is staged in slot 0,
  // the destination only proposed.
  const int whole_banks = static_cast<int>(data.size() / kBankBytes);
  // Four banks with destination 4 give 4 + 4 = 8, which fits in 12 slots, so they are staged from
  // slot 4. Nine banks with the same destination would end at 13, so they start at slot 0, as does
  // a single bank or a load with destination -1.
  const int first_slot =
      whole_banks > 1 && destination > 0 && destination + whole_banks <= kBanks ? destination : 0;
  const int skipped = staging_.LoadBankColection(data, first_slot);
  if (!Present(title, skipped)) return;
  // Present has just shown one count label for each bank with programs, so counting the visible
  // labels counts those banks. isVisibleTo asks whether a label would show along with the body;
  // isVisible would be false here while the window itself is still hidden.
  int offered = 0;
  for (const QLabel* count : count_labels_) offered += count->isVisibleTo(body_) ? 1 : 0;
  if (offered == 1) {
    if (destination >= 0) {
      ButtonSource(0);
      ButtonDestination(destination);
    }
    // With a single bank the SEND button does the job, so the button for all banks is hidden.
    // Present shows it again on the next load.
    send_all_button_->hide();
  }
  show();
  raise();
  activateWindow();
}

// Relies on ResetAll having run before: it only shows buttons, labels and rows and never hides
// those of an earlier load. Banks count as staged here when their slot is filled and has_program
// is set; a filled slot without programs gets no row and no button.
bool StagedBanksWindow::Present(const QString& title, int skipped) {
  std::vector<int> staged;
  for (int k = 0; k < kBanks; ++k) {
    if (Staged(k) && Staged(k)->has_program) staged.push_back(k);
  }
  if (staged.empty()) {
    questions_.Tell(QStringLiteral("No Zizirar I Programs Data found in this file!"));
    return false;
  }
  if (skipped > 0)
    title_label_->setText(title + QStringLiteral("  (%1 skipped: no place for them)").arg(skipped));
  send_all_button_->show();
  content_list_->setColumnWidth(0, 10);
  content_list_->setColumnWidth(1, 100);
  content_list_->horizontalHeader()->setStretchLastSection(true);
  // Two blank rows stay at the top as a margin. Each bank is appended after them, so the first one
  // lands in row 2.
  content_list_->setRowCount(2);
  for (const int k : staged) {
    const int row = content_list_->rowCount();
    content_list_->insertRow(row);
    content_list_->setItem(row, 0, new QTableWidgetItem(QString()));
    content_list_->setItem(row, 1,
                           new QTableWidgetItem(QStringLiteral("Bank: ") + BankNameShort(k)));
    content_list_->setItem(row, 2,
                           new QTableWidgetItem(QString::number(Staged(k)->program_count) +
                                                QStringLiteral("  programs.")));
    source_buttons_[static_cast<size_t>(k)]->show();
    count_labels_[static_cast<size_t>(k)]->show();
  }
  for (int k = 0; k < kBanks; ++k) {
    // Only labels shown by the loop above are visible after ResetAll, so Staged(k) is not null
    // here. Dropping the test would dereference empty slots.
    if (count_labels_[static_cast<size_t>(k)]->isVisibleTo(body_)) {
      count_labels_[static_cast<size_t>(k)]->setText(QString::number(Staged(k)->program_count));
    }
  }
  content_list_->show();
  return true;
}

// Clears what the window shows and what is chosen, but leaves staging_ alone. Destination buttons
// are only unchecked, not hidden, because the possible destinations do not depend on the load. The
// SEND button also stays as it is, which is why SendClicked checks both choices.
void StagedBanksWindow::ResetAll() {
  bank_list_->hide();
  source_bank_ = destination_bank_ = -1;
  for (int i = 0; i < kBanks; ++i) {
    source_buttons_[static_cast<size_t>(i)]->hide();
    source_buttons_[static_cast<size_t>(i)]->setChecked(false);
    destination_buttons_[static_cast<size_t>(i)]->setChecked(false);
    count_labels_[static_cast<size_t>(i)]->hide();
  }
  // The hidden program list keeps its rows for the next listing, which
  // rewrites them; nothing stays chosen in it.
  bank_list_->clearSelection();
  content_list_->setRowCount(0);
}

QString StagedBanksWindow::BankNameShort(int bank) { return TransferStaging::BankShortName(bank); }

// Works for a bank that is not staged too: each of the 128 rows then gets the mark of an empty
// slot.
void StagedBanksWindow::DisplayContent(int bank) {
  const OutgoingBank* staged = Staged(bank);
  content_list_->hide();
  bank_list_->hide();
  // The 128 rows and their items stay from one listing to the next: only
  // texts that differ change. A listing starts with nothing selected, at
  // the top.
  if (bank_list_->rowCount() != kPrograms || bank_list_->columnCount() != 3) {
    // Going through zero rows removes the old items, so a list of another shape is rebuilt from
    // nothing.
    bank_list_->setRowCount(0);
    bank_list_->setColumnCount(3);
    bank_list_->setRowCount(kPrograms);
  }
  bank_list_->clearSelection();
  // Clearing the selection leaves the current item in place, so it is reset separately.
  bank_list_->setCurrentItem(nullptr);
  bank_list_->scrollToTop();
  // The category column takes the rest (no less than the header's
  // default section).
  bank_list_->setColumnWidth(0, 70);
  bank_list_->setColumnWidth(1, 160);
  for (int p = 0; p < kPrograms; ++p) {
    const ProgramRecord* program = staged ? &staged->programs[static_cast<size_t>(p)] : nullptr;
    if (program && program->OK()) {
      SetCell(bank_list_, p, 0, staged->GetProgFormat(p));
      SetCell(bank_list_, p, 1, program->Name());
      SetCell(bank_list_, p, 2, program->Category(library_.category_names));
    } else {
      // An empty slot shows only its mark.
      delete bank_list_->takeItem(p, 0);
      delete bank_list_->takeItem(p, 1);
      SetCell(bank_list_, p, 2, QString(kEmptySlot));
    }
  }
  bank_list_->show();
}

void StagedBanksWindow::ButtonSource(int bank) {
  if (bank < 0 || bank >= kBanks) return;
  // The clicked button has already toggled itself, so a second click on the chosen bank would
  // leave it up. Setting all twelve puts it down again and releases the others.
  for (int i = 0; i < kBanks; ++i) source_buttons_[static_cast<size_t>(i)]->setChecked(i == bank);
  source_bank_ = bank;
  // A new source voids the destination chosen for the old one, so the user has to confirm where
  // the new bank goes. The test keeps -1 from being used as an index.
  if (destination_bank_ >= 0)
    destination_buttons_[static_cast<size_t>(destination_bank_)]->setChecked(false);
  destination_bank_ = -1;
  DisplayContent(bank);
}

void StagedBanksWindow::ButtonDestination(int bank) {
  if (bank < 0 || bank >= kBanks) return;
  for (int i = 0; i < kBanks; ++i)
    destination_buttons_[static_cast<size_t>(i)]->setChecked(i == bank);
  destination_bank_ = bank;
  // SEND moves to the row of the chosen destination and keeps its column: for bank 4 it goes to a
  // top of 162.
  send_button_->move(send_button_->x(), destination_buttons_[static_cast<size_t>(bank)]->y());
  send_button_->show();
}

// ---- Sending and copying ----

void StagedBanksWindow::SendClicked() {
  // SEND can be visible without a valid choice, since ButtonSource and ResetAll clear the
  // destination without hiding it. Both choices are checked again for that reason.
  if (source_bank_ < 0) {
    questions_.Tell(QStringLiteral("Please select source."));
    return;
  }
  if (destination_bank_ < 0) {
    questions_.Tell(QStringLiteral("Please select destination."));
    return;
  }
  SendBank(source_bank_, destination_bank_);
}

void StagedBanksWindow::SendBank(int source, int destination) {
  OutgoingBank* staged = Staged(source);
  // An empty slot sends nothing and announces nothing.
  if (staged == nullptr) return;
  staged->SendBank(transmit_, destination, true);
  // Views are told about the destination, not the source, since that is the bank the programs were
  // sent to. It comes after the send.
  ProgramListViews::UpdateProgramBanks(bank_lists_, destination);
}

// After a load the visible source buttons are those of the banks with programs, so they serve as
// the list of what to send. With banks 2, 5 and 9 staged, the message names bank 9 and banks 2 and
// 5 are sent.
void StagedBanksWindow::SendAll() {
  std::vector<int> banks;
  QStringList add_on;
  for (int i = 0; i < kBanks; ++i) {
    if (!source_buttons_[static_cast<size_t>(i)]->isVisibleTo(body_)) continue;
    // Only the User and Factory banks take program dumps.
    if (i >= 8) {
      add_on << BankNameShort(i);
    } else {
      banks.push_back(i);
    }
  }
  if (!add_on.isEmpty()) {
    questions_.Tell(QStringLiteral("The Add-On banks take no program dumps: %1 not sent.")
                        .arg(add_on.join(QStringLiteral(", "))));
  }
  // A load that staged Add-on banks alone ends here; front() below needs at least one entry.
  if (banks.empty()) return;
  // The same list is passed as sources and as destinations, so each bank goes to its own place.
  // The call is made on the first bank, but the list and staging_ cover all of them.
  Staged(banks.front())->SendSelected(transmit_, staging_, banks, banks, true);
}

void StagedBanksWindow::CopyFromBank(int bank) {
  library_.CopyAddPrograms(SelectedPrograms(bank), true);
}

// Takes the selected rows from the program list and the programs from `bank`, so `bank` has to be
// the one listed at the moment; otherwise the rows pick programs the user does not see. The
// records are returned as copies.
std::vector<ProgramRecord> StagedBanksWindow::SelectedPrograms(int bank) const {
  std::vector<ProgramRecord> programs;
  const OutgoingBank* staged = Staged(bank);
  if (staged == nullptr) return programs;
  for (int row = 0; row < bank_list_->rowCount() && row < kPrograms; ++row) {
    if (!bank_list_->selectionModel()->isRowSelected(row, QModelIndex())) continue;
    // A slot no load filled holds nothing to copy.
    const ProgramRecord& program = staged->programs[static_cast<size_t>(row)];
    if (program.OK()) programs.push_back(program);
  }
  return programs;
}

// ---- Context menu, keys, resizing, closing ----

bool StagedBanksWindow::BankListMouseDown(int x, int y) {
  // The source is found from the button that is both checked and visible. If there is none, -1
  // makes Staged return nullptr and no menu appears.
  int source = -1;
  for (int i = 0; i < kBanks; ++i) {
    if (source_buttons_[static_cast<size_t>(i)]->isChecked() &&
        source_buttons_[static_cast<size_t>(i)]->isVisibleTo(body_))
      source = i;
  }
  const OutgoingBank* staged = Staged(source);
  if (staged == nullptr) return false;
  std::vector<int> rows;
  for (int row = 0; row < bank_list_->rowCount(); ++row) {
    if (bank_list_->selectionModel()->isRowSelected(row, QModelIndex())) rows.push_back(row);
  }
  // Rows were collected from the top down, so front() is the uppermost selected row and also the
  // smallest index.
  if (rows.empty() || rows.front() >= kPrograms) return false;
  const int row = rows.front();
  const ProgramRecord& program = staged->programs[static_cast<size_t>(row)];
  QStringList items;
  if (rows.size() == 1) {
    const QString label =
        carvelle::FormatPrg(source, row) + QStringLiteral("  ") + program.TrimName();
    items << QStringLiteral("Copy  ") + label << QStringLiteral("-");
    // An empty slot has nothing to audition.
    items << (program.OK() ? QStringLiteral("Audit - send to edit buffer") : QString());
  } else {
    items << QStringLiteral("Copy  Programs");
  }
  const QPoint at = bank_list_->viewport()->mapToGlobal(QPoint(x, y));
  // The result is read as a position in `items`: 0 is the copy entry, 1 the "-" entry and 2 the
  // audition entry. With several rows selected only position 0 exists, and other results do
  // nothing.
  const int chosen = CurrentProgram::PopMenu(questions_, items, at.x(), at.y());
  if (chosen == 0) {
    // Copies the whole selection, not just the row named in a single-row menu. An empty slot is
    // left out by SelectedPrograms.
    CopyFromBank(source);
  } else if (chosen == 2 && program.OK()) {
    edit_.program().SendEditProgram(program, true);
  }
  return true;
}

// Returning true ends the event here, and the list never sees it. A press that opened the menu is
// therefore consumed and leaves a selection of several rows intact, while a resize is passed on
// after ResizeMe has run.
bool StagedBanksWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == body_ && event->type() == QEvent::Resize) ResizeMe();
  if (watched == bank_list_->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!bank_list_->isEnabled()) return true;
    // On macOS Qt reports the Control key as MetaModifier, so this accepts a Control-click as well
    // as the right button.
    const bool contextual =
        mouse->button() == Qt::RightButton ||
        (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::MetaModifier));
    if (contextual) {
      const QPoint at = mouse->position().toPoint();
      return BankListMouseDown(at.x(), at.y());
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Events of every kind come through here, so the type has to be tested first: the cast to
// QKeyEvent is valid only after that.
bool StagedBanksWindow::event(QEvent* event) {
  // The program's Quit answers its key in every window: here the key is
  // kept from it and comes back as a key press, for the loader's own Quit.
  if (event->type() == QEvent::ShortcutOverride &&
      QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == quit_->shortcut()) {
    event->accept();
    return true;
  }
  return QMainWindow::event(event);
}

void StagedBanksWindow::keyPressEvent(QKeyEvent* event) {
  // This is the second half of the handling in event: the key kept from the shortcuts arrives here
  // and triggers the loader's own action.
  if (QKeySequence(event->keyCombination()) == quit_->shortcut()) {
    quit_->trigger();
    return;
  }
  // Home is left unhandled on purpose and returns before the shortcut test, so it can travel on to
  // the parent.
  if (event->key() == Qt::Key_Home) {
    event->ignore();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // Other keys play the computer keyboard's toggles while the loader is in front.
  if (Shortcuts::IsShortcut(midi_, event->text(), false)) {
    event->accept();
  } else {
    event->ignore();
  }
}

// Keeps the bottom buttons at the lower edge and lets the program list grow in height only. At the
// minimum body of 710 by 412, Done goes to (620, 376) and the list becomes 412 - 56 - 40 = 316
// high.
void StagedBanksWindow::ResizeMe() {
  const int width = body_->width();
  const int height = body_->height();
  close_button_->move(width - 90, height - 36);
  send_all_button_->move(kSendAllLeft, height - 36);
  bank_list_->resize(bank_list_->width(), height - bank_list_->y() - kListBottomGap);
}

void StagedBanksWindow::closeEvent(QCloseEvent* event) {
  // A closed loader comes back as a fresh one: no choices, nothing listed.
  // The staged banks stay until the next load.
  ResetAll();
  // ResetAll only empties this list, so it is hidden here. The button for all banks comes back
  // because a load of a single bank may have hidden it.
  content_list_->hide();
  send_button_->hide();
  send_all_button_->show();
  title_label_->setText(QStringLiteral("-"));
  event->accept();
}
