/*
 * A window that wraps the phantom banks panel in a menu bar and connects the menu commands to the
 * phantom store, the file chooser and the transmit objects. The static functions reach it through
 * KeptWindows. Menu choices go straight to the store, while the panel's SwitchPanels signal makes
 * the window show or hide the commands that belong to the phantom view. On each activation the
 * window takes the store's lists back, because another window may have bound them in the meantime.
 */
#include "ui/banks/PhantomBanksWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>

#include "services/BankNaming.h"
#include "services/EditBufferRequests.h"
#include "services/PhantomRows.h"
#include "services/QuitSequence.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/banks/PhantomBanksPanel.h"
#include "ui/banks/PhantomMenuBar.h"
#include "ui/banks/PhantomProgramList.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/ToolWindow.h"

namespace {

// In the order they are shown or hidden.
constexpr const char* kPhantomOnlyItems[] = {"EditPaste",
                                             "EditClearBank",
                                             "sepMenu0",
                                             "sepMenu1",
                                             "FileLoadBankFrom",
                                             "FileLoadBankCollectionFile",
                                             "FileSaveBankCollectionFile",
                                             "EditNewCollection",
                                             "EditAddCurrentProgram",
                                             "EditAddIntializedbank"};

}  // namespace

// The arguments after `windows` are used only inside the factory function, so they have no effect
// on a window that is already kept.
PhantomBanksWindow* PhantomBanksWindow::Access(carvelle::KeptWindows& windows,
                                               carvelle::MidiState& midi, PhantomRows& store,
                                               carvelle::EditBufferRequests& requests,
                                               FileChooser::Chooser& chooser,
                                               TransferStaging::StagingBanks& staging,
                                               carvelle::TransmitSession& transmit,
                                               const QuitSequence::Steps& quit) {
  return &windows.Get<PhantomBanksWindow>(
      [&windows, &midi, &store, &requests, &chooser, &staging, &transmit, &quit] {
        return new PhantomBanksWindow(windows.pictures(), midi, store, requests, chooser, staging,
                                      transmit, quit);
      });
}

PhantomBanksWindow* PhantomBanksWindow::AccessAndShow(carvelle::KeptWindows& windows,
                                                      carvelle::MidiState& midi, PhantomRows& store,
                                                      carvelle::EditBufferRequests& requests,
                                                      FileChooser::Chooser& chooser,
                                                      TransferStaging::StagingBanks& staging,
                                                      carvelle::TransmitSession& transmit,
                                                      const QuitSequence::Steps& quit) {
  PhantomBanksWindow* window =
      Access(windows, midi, store, requests, chooser, staging, transmit, quit);
  carvelle::BringToFront(*window);
  return window;
}

// Passes no factory, so asking for the current window never builds one.
PhantomBanksWindow* PhantomBanksWindow::Current(carvelle::KeptWindows& windows) {
  return windows.Existing<PhantomBanksWindow>();
}

void PhantomBanksWindow::Destroy(carvelle::KeptWindows& windows) {
  windows.Destroy<PhantomBanksWindow>();
}

// The order of the body matters: the panel needs the content widget as its parent, and the menu
// and the SwitchPanels connection must be ready before the panel opens, since opening already
// emits that signal.
PhantomBanksWindow::PhantomBanksWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                                       PhantomRows& store, carvelle::EditBufferRequests& requests,
                                       FileChooser::Chooser& chooser,
                                       TransferStaging::StagingBanks& staging,
                                       carvelle::TransmitSession& transmit,
                                       const QuitSequence::Steps& quit)
    : menu_(new PhantomMenuBar(this)),
      pcon_(nullptr),
      midi_(midi),
      store_(store),
      requests_(requests),
      chooser_(chooser),
      staging_(staging),
      transmit_(transmit),
      quit_(quit) {
  setWindowTitle(QStringLiteral("Phantom Banks"));
  setObjectName(QStringLiteral("PhanSnd"));
  setMenuBar(menu_);
  // Set before the window is first shown, because changing the flags of a visible window hides it.
  setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) &
                 ~Qt::WindowMaximizeButtonHint & ~Qt::WindowFullscreenButtonHint);
  auto* content = new QWidget(this);
  setCentralWidget(content);
  pcon_ = new PhantomBanksPanel(pictures, midi, store, requests, content);
  pcon_->setGeometry(0, 0, kWidth, 476);
  // The menu bar takes its height from the window, so it is added to keep the full kHeight for the
  // content.
  resize(kWidth, kHeight + menu_->sizeHint().height());
  setMinimumSize(kWidth, kMinHeight);
  setMaximumSize(32000, 32000);
  // The central widget gets its real size only when the main window's layout has run. One delayed
  // ResizeMe, 50 ms after the event loop picks up, then fits the panel to it.
  resize_timer_.setSingleShot(true);
  resize_timer_.setInterval(50);
  connect(&resize_timer_, &QTimer::timeout, this, [this] { ResizeMe(); });
  resize_timer_.start();
  connect(pcon_, &PhantomBanksPanel::SwitchPanels, this, [this] { PconSwitchPanels(); });
  AddMenuHandlers();
  // This shows the phantom view and emits SwitchPanels, which sets the visibility of the menu
  // items for the first time.
  pcon_->EventOpen();
  EventOpen();
}

// The local names are references, so the handlers that capture them refer to the long-lived
// objects and stay usable after this function returns. The family handlers receive the bank number
// of the chosen item, which lets one handler serve a whole submenu.
void PhantomBanksWindow::AddMenuHandlers() {
  PhantomRows& store = store_;
  PhantomMenuBar& m = *menu_;
  m.SetHandler("EditAddCurrentProgram",
               [this, &store] { store.MenuEditAddCurrentProgram(requests_); });
  m.SetHandler("EditAddIntializedbank", [&store] { store.MenuEditAddIntializedbank(); });
  m.SetHandler("EditClearBank", [&store] { store.MenuEditClearBank(); });
  m.SetHandler("EditCopyX", [&store] { store.MenuEditCopyX(); });
  FileChooser::Chooser& chooser = chooser_;
  m.SetHandler("FileLoadBankCollectionFile",
               [&store, &chooser] { store.MenuFileLoadBankCollectionFile(chooser); });
  m.SetHandler("EditNewCollection", [&store, &chooser] { store.MenuEditNewCollection(chooser); });
  m.SetHandler("FileSaveBankCollectionFile",
               [&store, &chooser] { store.MenuFileSaveBankCollectionFile(chooser); });
  m.SetHandler("EditPaste", [&store] { store.MenuEditPaste(); });
  m.SetHandler("LoadFromGeneticsTopOffSpring",
               [&store] { store.MenuLoadFromGeneticsTopOffSpring(); });
  // Hides the window directly, without a close event, so its panel and selections are kept.
  m.SetHandler("FileClose", [this] { hide(); });
  m.SetHandler("LoadBankFromFromFile",
               [&store, &chooser] { store.MenuLoadBankFromFromFile(chooser); });
  m.SetFamilyHandler("UserBankBank", [&store](int bank) { store.MenuLoadFromProgramBank(bank); });
  TransferStaging::StagingBanks& staging = staging_;
  carvelle::TransmitSession& transmit = transmit_;
  m.SetFamilyHandler("DumptoUserBank", [&store, &transmit, &staging](int bank) {
    store.WriteShownBankToBank(transmit, staging, bank);
  });
  // FactoryTitle() is called when the command runs, not when the handler is set, so the title is
  // that of the bank selected at that moment.
  m.SetFamilyHandler("ExportBankSyx", [this, &store](int bank) {
    store.MenuExportBank(chooser_, bank, FactoryTitle());
  });
  m.SetHandler("EditInitialize", [&store] { store.MenuEditInitialize(); });
  // This command goes through the edit buffer requests and does not involve the store.
  m.SetHandler("EditWriteProgram", [this] { requests_.ReqDumpToWRITE(); });
}

void PhantomBanksWindow::ResizeMe() {
  // Resizing the panel triggers its own layout, so the window has nothing else to place.
  if (QWidget* content = centralWidget()) pcon_->resize(content->width(), content->height());
}

// Runs after every switch of view, including the one during construction. The separators are in
// the list along with the commands, so they disappear with them. A name the menu does not have is
// skipped.
void PhantomBanksWindow::PconSwitchPanels() {
  const bool phantom_view = store_.phantom_shown;
  for (const char* name : kPhantomOnlyItems) {
    if (QAction* item = menu_->Item(QString::fromLatin1(name))) item->setVisible(phantom_view);
  }
}

// Gives each bank's item in every family the same caption, taken from the bank's menu name. A
// family without an item for a bank is passed over.
void PhantomBanksWindow::EventOpen() {
  for (int bank = 0; bank < PhantomMenuBar::kBanks; ++bank) {
    const QString caption = carvelle::BankName(bank, carvelle::BankNameForm::kMenuName);
    for (const char* family : PhantomMenuBar::kFamilies) {
      if (QAction* item = menu_->Item(QString::fromLatin1(family), bank)) item->setText(caption);
    }
  }
}

void PhantomBanksWindow::EventActivate() {
  // The write dialog may have bound its own lists and refilled the working
  // copies: take them back in both views, so that every command acts on
  // the programs this window shows.
  pcon_->BindLists();
  // BindLists has repopulated the store, so in the factory view the chosen factory bank must be
  // loaded again before the program list is shown.
  if (!store_.phantom_shown) {
    const int factory = pcon_->FactoryBankList()->SelectedRow();
    // With no row selected SelectedRow() is -1, and the first factory bank is taken.
    store_.ChangeFactoryList(factory >= 0 ? factory : 0);
    pcon_->ShowSlotList();
  }
}

// Gives an empty title in the phantom view, where the factory list is hidden, and also when no
// factory bank is selected. Column 1 holds the title; column 0 is blank in that list.
QString PhantomBanksWindow::FactoryTitle() const {
  const PhantomBankList* list = pcon_->FactoryBankList();
  if (!list->isVisible() || list->SelectedRow() < 0) return QString();
  return list->CellText(list->SelectedRow(), 1);
}

bool PhantomBanksWindow::event(QEvent* event) {
  // The event still goes on to QMainWindow, which does its own work on activation.
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QMainWindow::event(event);
}

void PhantomBanksWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // Keeps the panel as large as the central widget after the first delayed fit.
  ResizeMe();
}

// The result of the shortcut call is dropped because the key is accepted either way and so does
// not travel on to a parent.
void PhantomBanksWindow::keyPressEvent(QKeyEvent* event) {
  (void)carvelle::HandToShortcuts(midi_, *event, true);
  // Every key that reaches the window counts as handled.
  event->accept();
}

void PhantomBanksWindow::closeEvent(QCloseEvent* event) {
  // CloseOrHide gets the quit flag as it stands when the event arrives and settles whether the
  // window closes or merely hides.
  carvelle::CloseOrHide(*this, *event, quit_.quit_confirmed);
}
