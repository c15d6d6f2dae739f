/*
 * Lays out one program list for each of the twelve stored banks and turns their gestures into
 * calls on the bank services. The constructor makes and connects the lists, then installs the file
 * drop, and EventOpen last loads the bank files and samples and places the lists. Each connection
 * carries its list's bank number, so the handlers receive a bank and a row and reach the stored
 * banks through exchange_. After that the panel itself only paints the headers, fits the list
 * heights, hands out the keyboard focus and passes keys to the shortcuts.
 */
#include "ui/banks/StoredBankLists.h"

#include <QKeyEvent>
#include <QPainter>

#include "format/FileTypes.h"
#include "model/Command.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/CategoryPopUp.h"
#include "services/CurrentSamples.h"
#include "services/FileCommands.h"
#include "services/FileLoading.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "ui/banks/ProgramSlotMenu.h"
#include "ui/widgets/ControlDrawing.h"
#include "ui/widgets/FileDropTarget.h"
#include "ui/widgets/KeyStateWatcher.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// Each list is the container's height less its top and 4 pixels.
constexpr int kBottomGap = 4;
constexpr int kHeaderBaseline = 16;
constexpr int kHeaderInset = 4;
constexpr int kHeaderSize = 14;
// This is also the exclusive limit for a row that ListPopMenu may use as an index.
constexpr int kRowsPerList = 128;

}  // namespace

StoredBankLists::StoredBankLists(
    carvelle::PictureBook& pictures, carvelle::ResourceFiles::Files& files,
    FileLoading::StoredFiles& stored_files, carvelle::MidiState& midi, carvelle::MidiOutput& output,
    carvelle::EditBuffer& edit, carvelle::BankLoaderSignals& loader,
    carvelle::BankListSignals& bank_lists, CurrentSamples::SampleList& samples,
    const ProgramLibrary& library, ProgramExchange::SlotExchange& exchange,
    carvelle::Questions& questions, carvelle::Commands& commands, QWidget* parent)
    : QWidget(parent),
      pictures_(pictures),
      files_(files),
      midi_(midi),
      bank_lists_(bank_lists),
      output_(output),
      edit_(edit),
      library_(library),
      exchange_(exchange),
      questions_(questions),
      commands_(commands) {
  setObjectName(QStringLiteral("BankHolder"));
  setFocusPolicy(Qt::ClickFocus);
  for (int bank = 0; bank < kBanks; ++bank) {
    auto* list = new StoredProgramList(pictures_, exchange, library.category_names, this, bank);
    lists_[static_cast<size_t>(bank)] = list;
    // 128 rows and text drops (program drags end on a list with a text
    // drop), from the start, so that a selection made while the view is
    // hidden finds its row.
    list->setAcceptDrops(true);
    list->row_count = kRowsPerList;
    list->ShowWholeBank(bank);
    // The bank is captured by value, because the loop variable no longer exists when the signal
    // arrives.
    connect(list, &StoredProgramList::ValueChanged, this,
            [this, bank](int row) { ListValueChanged(bank, row); });
    connect(list, &StoredProgramList::Pop, this,
            [this, bank](int row, int, int, int) { ListPop(bank, row); });
    connect(list, &StoredProgramList::PopMenu, this,
            [this, bank](int row, int, int, int) { ListPopMenu(bank, row); });
    connect(list, &StoredProgramList::MouseDoubleClick, this,
            [this] { commands_.Send(carvelle::Command::kShowVoiceView); });
  }
  // The handler keeps references to the constructor's arguments, not to members, so the objects
  // behind them must live as long as drops can arrive.
  carvelle::FileDropTarget::Install(
      this, FileTypes::AllBanksData(),
      [this, &edit, &loader, &bank_lists, &output](const QString& path) {
        if (path.isEmpty()) return;
        (void)FileCommands::LoadDroppedFile(exchange_.banks(), edit, questions_, loader, bank_lists,
                                            output, path, 0,
                                            QString::fromLatin1(FileCommands::kDropAllData), 0);
      });
  // This has to stay last, as EventOpen reaches every list through List(), whose pointers are null
  // until the loop above has filled them.
  EventOpen(stored_files, samples);
}

// The number restarts at 1 in each group of four: bank 0 gives "USER 1", bank 4 gives "FACTORY 1"
// (4 - 3) and bank 11 gives "ADD ON 4" (11 - 7).
QString StoredBankLists::Header(int bank) {
  if (bank < 4) return QStringLiteral("USER ") + QString::number(bank + 1);
  if (bank < 8) return QStringLiteral("FACTORY ") + QString::number(bank - 3);
  return QStringLiteral("ADD ON ") + QString::number(bank - 7);
}

QString StoredBankLists::Hint() {
  return QStringLiteral("To drag and swap programs hold SHIFT key. To drag and replace hold OPTION key.");
}

void StoredBankLists::EventOpen(FileLoading::StoredFiles& stored_files,
                                CurrentSamples::SampleList& samples) {
  // DO NOT REORDER: factory, user, add-on, then the samples. A load that
  // start-up has under way is taken in by start-up.
  if (!stored_files.BankFilesPending())
    load_problems_ = stored_files.PreLoadBankFiles(exchange_.banks(), files_, bank_lists_);
  samples.Load(files_);
  for (int bank = 0; bank < kBanks; ++bank) {
    StoredProgramList* list = List(bank);
    // Only the place and width are settled here. The list keeps its height until resizeEvent
    // derives one from the panel's.
    list->setGeometry(bank * kListPitch, kListTop, kListWidth, list->height());
    list->setToolTip(Hint());
  }
}

// Tries three choices in turn: the first list with a selected row, the first list whose left edge
// is in view, then the panel itself.
void StoredBankLists::FocusList() {
  for (StoredProgramList* list : lists_) {
    if (list->selected_row >= 0) {
      list->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
  // The bank view scrolls by moving this panel left: the first list whose
  // left edge is in view.
  for (StoredProgramList* list : lists_) {
    // The panel's own x() is negative once the view has scrolled. With the panel at -kListPitch,
    // list 0 lies at -kListPitch and list 1 at 0, so list 1 takes the focus.
    if (x() + list->x() >= 0) {
      list->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
  // Reached only when every list starts left of the view. The panel then takes the keys itself.
  setFocus(Qt::ActiveWindowFocusReason);
}

bool StoredBankLists::event(QEvent* event) {
  // Its window became the active window while the lists show.
  if (event->type() == QEvent::WindowActivate) FocusList();
  return QWidget::event(event);
}

void StoredBankLists::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(carvelle::Rgb(0xD7D7D7));
  painter.setFont(carvelle::SystemFont(kHeaderSize, true));
  for (int bank = 0; bank < kBanks; ++bank) {
    // The header takes its x from the list, so the two stay aligned, and its baseline at 16 keeps
    // it above the lists' top at 20.
    painter.drawText(List(bank)->x() + kHeaderInset, kHeaderBaseline, Header(bank));
  }
}

void StoredBankLists::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // List 0 can stand for all the lists because EventOpen gives them the same top. A panel 600 high
  // leaves 600 - 20 - 4 = 576 for each list.
  const int h = height() - List(0)->y() - kBottomGap;
  for (StoredProgramList* list : lists_) list->setGeometry(list->x(), list->y(), list->width(), h);
}

void StoredBankLists::keyPressEvent(QKeyEvent* event) {
  // A key the shortcuts do not take goes to QWidget, which ignores it, so that the parent widget
  // can still handle it.
  if (!carvelle::HandTextToShortcuts(midi_, *event, false)) QWidget::keyPressEvent(event);
}

void StoredBankLists::ListValueChanged(int bank, int row) {
  ProgramListViews::SelectBankProgram(exchange_.banks(), edit_, output_, midi_.selection,
                                      bank_lists_, bank, row, true);
}

void StoredBankLists::ListPop(int bank, int row) {
  CategoryPopUp::PopSlotCategoryMenu(exchange_.banks(), exchange_.undo_history(), questions_,
                                     output_, bank_lists_, library_.category_names, bank, row);
}

void StoredBankLists::ListPopMenu(int bank, int row) {
  // The row indexes the stored bank below, so a row outside 0..127, such as -1 for no row, must
  // open no menu.
  if (row < 0 || row >= kRowsPerList) return;
  const ProgramRecord& program =
      exchange_.banks()[static_cast<size_t>(bank)][static_cast<size_t>(row)];
  carvelle::PopUpProgramSlotMenu(questions_, commands_, library_, exchange_, program.TrimName(),
                                 bank, row);
}
