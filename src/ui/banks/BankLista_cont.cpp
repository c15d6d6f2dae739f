/*
 * Shows one program list per bank side by side and passes what happens in them on to the service
 * modules. The constructor makes and wires the lists before EventOpen, which loads the bank and
 * sample files and puts the lists in their places. From then on the lists' own positions are the
 * layout: resizing reads their top and painting puts each header above its list. Bank_Module holds
 * a callback into this widget for as long as the widget lives, which ties the exchange timer here
 * to the exchanges there.
 */
#include "ui/banks/BankLista_cont.h"

#include <QKeyEvent>
#include <QPainter>

#include "format/PX_FileTypes.h"
#include "model/Command.h"
#include "model/Declaration_Module.h"
#include "services/Bank_Module.h"
#include "services/Declaration_Module_Shell.h"
#include "services/File_Manager.h"
#include "services/Key_Piano_Module.h"
#include "services/NewLibrary_Module.h"
#include "services/Sample_Module.h"
#include "services/Ulm_FileL_Module.h"
#include "ui/banks/ProgramSlotMenu.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/FileDropTarget.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/Kvo_ProgListCont.h"

namespace {

// Each list is the container's height less its top and 4 pixels.
constexpr int kBottomGap = 4;
constexpr int kHeaderBaseline = 16;
constexpr int kHeaderInset = 4;
constexpr int kHeaderSize = 14;
constexpr int kRowsPerList = 128;

}  // namespace

BankLista_cont::BankLista_cont(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BankHolder"));
  setFocusPolicy(Qt::ClickFocus);
  for (int bank = 0; bank < kBanks; ++bank) {
    auto* list = new Kvo_ProgListCont(this, bank);
    lists_[static_cast<size_t>(bank)] = list;
    // The list's OpenMe: 128 rows and text drops (program drags end on a
    // list with a text drop). Answered at once too, so that a selection
    // made while the view is hidden finds its row.
    list->OpenMe = [list] {
      list->setAcceptDrops(true);
      list->Rows = kRowsPerList;
      return false;
    };
    (void)list->OpenMe();
    // The bank is captured by value because the callback outlives this turn of the loop. A row
    // number is also the program number, so GetProg hands it back unchanged.
    list->GetBank = [bank](int64_t) { return static_cast<int64_t>(bank); };
    list->GetProg = [](int64_t row) { return row; };
    connect(list, &Kvo_ProgListCont::ValueChanged, this, [this, bank](int row) { PBGridValueChanged(bank, row); });
    connect(list, &Kvo_ProgListCont::Pop, this, [this, bank](int row, int, int, int) { PBGridPop(bank, row); });
    connect(list, &Kvo_ProgListCont::Pop_Menu, this,
            [this, bank](int row, int, int, int) { PBGridPopMenu(bank, row); });
    // The command carries neither bank nor row, so a double click sends the same thing from
    // whichever list it comes.
    connect(list, &Kvo_ProgListCont::MouseDoubleClick, this,
            [] { carvelle::SendCommand(carvelle::Command::kShowVoiceView); });
  }
  timer_ex_.setSingleShot(true);
  timer_ex_.setInterval(kGuardMs);
  connect(&timer_ex_, &QTimer::timeout, this, &BankLista_cont::TimerEXAction);
  // Starting a running QTimer begins its interval anew, so several starts less than kGuardMs apart
  // end in a single timeout, counted from the last one.
  Bank_Module::SetExchangeTimerStarter([this] { timer_ex_.start(); });
  carvelle::FileDropTarget::Install(this, PX_FileTypes::P6AllData(), [](const QString& path) {
    if (path.isEmpty()) return;
    (void)File_Manager::Drop_File(path, 0, QString::fromLatin1(File_Manager::kDropAllData), 0);
  });
  EventOpen();
}

// The starter captures this widget; left in place, it would start a timer that no longer exists.
BankLista_cont::~BankLista_cont() { Bank_Module::SetExchangeTimerStarter(nullptr); }

// Numbering starts again at 1 in each group: bank 3 is USER 4, bank 4 is FACTORY 1 and bank 8 is
// ADD ON 1.
QString BankLista_cont::Header(int bank) {
  if (bank < 4) return QStringLiteral("USER ") + QString::number(bank + 1);
  if (bank < 8) return QStringLiteral("FACTORY ") + QString::number(bank - 3);
  return QStringLiteral("ADD ON ") + QString::number(bank - 7);
}

QString BankLista_cont::Hint() {
  return QStringLiteral("To drag and swap programs hold SHIFT key. To drag and replace hold OPTION key.");
}

void BankLista_cont::EventOpen() {
  // DO NOT REORDER: factory, user, add-on, then the samples. A load that
  // start-up has under way is taken in by start-up.
  if (!Ulm_FileL_Module::BankFilesPending()) load_problems_ = Ulm_FileL_Module::PreLoadBankFiles();
  // Runs even when the bank files were left to start-up.
  Sample_Module::LoadSamples();
  for (int bank = 0; bank < kBanks; ++bank) {
    Kvo_ProgListCont* list = PBGrid(bank);
    // Only the height is kept as it is, since resizeEvent sets it. The top given here is the one
    // resizeEvent later subtracts.
    list->setGeometry(bank * kListPitch, kListTop, kListWidth, list->height());
    list->setToolTip(Hint());
  }
}

// Gives the focus to the first list, in bank order, that has a current row. Without one the
// container takes it itself, so that typed keys still arrive in keyPressEvent.
void BankLista_cont::EventActivate() {
  for (Kvo_ProgListCont* list : lists_) {
    if (list->Row >= 0) {
      list->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
  setFocus(Qt::ActiveWindowFocusReason);
}

bool BankLista_cont::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) EventActivate();
  return QWidget::event(event);
}

void BankLista_cont::TimerEXAction() { Bank_Module::TimerEXAction(); }

void BankLista_cont::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(carvelle::Rgb(0xD7D7D7));
  painter.setFont(carvelle::SystemFont(kHeaderSize, true));
  for (int bank = 0; bank < kBanks; ++bank) {
    painter.drawText(PBGrid(bank)->x() + kHeaderInset, kHeaderBaseline, Header(bank));
  }
}

void BankLista_cont::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The first list's top stands for all of them, as EventOpen places them on one line. With a top
  // of 20, a container 416 high gives lists of 416 - 20 - 4 = 392.
  const int h = height() - PBGrid(0)->y() - kBottomGap;
  for (Kvo_ProgListCont* list : lists_) list->setGeometry(list->x(), list->y(), list->width(), h);
}

void BankLista_cont::keyPressEvent(QKeyEvent* event) {
  // A key that is no shortcut goes to the base class, which ignores it, so Qt offers it to the
  // parent widget.
  if (!carvelle::HandTextToShortcuts(*event, false)) QWidget::keyPressEvent(event);
}

void BankLista_cont::PBGridValueChanged(int bank, int row) {
  NewLibrary_Module::SelectBankProgram(bank, row, true);
}

void BankLista_cont::PBGridPop(int bank, int row) { Declaration_Module::PopCatMenu(QStringLiteral("BN"), bank, row); }

void BankLista_cont::PBGridPopMenu(int bank, int row) {
  // The row indexes PX_PROG below, and a row of -1 would turn into a huge index in the cast. The
  // bank needs no such check here, as it comes from the constructor's loop.
  if (row < 0 || row >= kRowsPerList) return;
  const PX_program& program = Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(row)];
  carvelle::PopUpProgramSlotMenu(program.trimName(), bank, row);
}
