/*
 * Runs the dialog that stores the edit buffer in an instrument bank or in a phantom slot. Two
 * panels share the dialog, and the phantom store's `write_shows_phantoms` flag decides which is in
 * view and which one OK writes through. Open shows the dialog and calls Refill, which binds the
 * phantom lists and then loads the name, the category and the current program; each activation
 * does so again. A successful write or a cancel ends the dialog, and `finished` then gives the
 * phantom lists back.
 */
#include "ui/banks/WriteWindow.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "model/EditBuffer.h"
#include "services/BankNaming.h"
#include "services/PhantomRows.h"
#include "services/Shortcuts.h"
#include "ui/banks/PhantomBankList.h"
#include "ui/banks/WritePanels.h"
#include "ui/widgets/KeptWindows.h"

namespace {

// Left position of the panel not in use: 409 pixels wide, it ends at -1591, well outside the
// dialog.
constexpr int kHiddenLeft = -2000;

}  // namespace

WriteWindow& WriteWindow::Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                              EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                              carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                              PhantomRows& phantoms, carvelle::Questions& questions,
                              const carvelle::CategoryNames& names) {
  return windows.Get<WriteWindow>(
      [&windows, &midi, &banks, &edit, &bank_lists, &output, &phantoms, &questions, &names] {
        return new WriteWindow(windows.pictures(), midi, banks, edit, bank_lists, output, phantoms,
                               questions, names);
      });
}

void WriteWindow::Open(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                       EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                       carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                       PhantomRows& phantoms, carvelle::Questions& questions,
                       const carvelle::CategoryNames& names) {
  WriteWindow& dialog =
      Get(windows, midi, banks, edit, bank_lists, output, phantoms, questions, names);
  dialog.open();
  dialog.raise();
  dialog.activateWindow();
  // Refills directly as well, because activation is reported by the window system in its own time,
  // and a dialog that is already active gets no such event.
  dialog.Refill();
}

WriteWindow::WriteWindow(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                         EditorMemory::ProgramBanks& banks, carvelle::EditBuffer& edit,
                         carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                         PhantomRows& phantoms, carvelle::Questions& questions,
                         const carvelle::CategoryNames& names, QWidget* parent)
    : QDialog(parent),
      banks_button_(new QPushButton(QStringLiteral("BANKS"), this)),
      phantom_button_(new QPushButton(QStringLiteral("PHANTOM"), this)),
      scl_(new QPushButton(QStringLiteral("Cancel"), this)),
      oks_(new QPushButton(QStringLiteral("OK"), this)),
      instrument_panel_(new InstrumentWritePanel(pictures, midi.selection, banks, edit, bank_lists,
                                                 questions, names, output, this)),
      phantom_panel_(new PhantomWritePanel(pictures, phantoms, questions, names, this)),
      midi_(midi),
      phantoms_(phantoms),
      edit_(edit) {
  setObjectName(QStringLiteral("writesnd"));
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setMinimumSize(kWidth, kMinHeight);
  // Minimum and maximum width are equal, so the user can change the height only.
  setMaximumSize(kWidth, 32000);
  resize(kWidth, kHeight);
  const QFont arial(QStringLiteral("Arial"), 12);
  for (QPushButton* button : {banks_button_, phantom_button_, scl_, oks_}) {
    button->setFont(arial);
    button->setAutoDefault(false);
  }
  banks_button_->setGeometry(20, 4, 86, 22);
  phantom_button_->setGeometry(112, 4, 86, 22);
  scl_->setGeometry(395, 31, 85, 22);
  oks_->setGeometry(395, 65, 86, 22);
  oks_->setDefault(true);
  instrument_panel_->hide();
  phantom_panel_->hide();
  // The category pop-up of either panel sets both.
  for (WritePanel* panel : {static_cast<WritePanel*>(instrument_panel_), static_cast<WritePanel*>(phantom_panel_)}) {
    // Setting both keeps the choice when SetType switches panels; it lasts until Refill puts the
    // edit buffer's category back.
    connect(panel, &WritePanel::CategoryChosen, this, [this](int category) {
      instrument_panel_->SetCategory(category);
      phantom_panel_->SetCategory(category);
    });
  }

  resize_timer_.setSingleShot(true);
  resize_timer_.setInterval(100);
  connect(&resize_timer_, &QTimer::timeout, this, [this] { ResizeMe(); });
  connect(banks_button_, &QPushButton::clicked, this, [this] { SetType(false); });
  connect(phantom_button_, &QPushButton::clicked, this, [this] { SetType(true); });
  connect(scl_, &QPushButton::clicked, this, [this] { reject(); });
  connect(oks_, &QPushButton::clicked, this, [this] { OksAction(); });
  // `finished` follows accept and reject alike, so the lists go back to the store however the
  // dialog ends. Refill binds them again on the next opening.
  connect(this, &QDialog::finished, this, [this] {
    phantom_panel_->UnbindLists();
  });
  SetType(phantoms_.write_shows_phantoms);
}

void WriteWindow::SetType(bool phantom) {
  // Stored first, since OksAction and Refill read this flag rather than asking which panel is
  // visible.
  phantoms_.write_shows_phantoms = phantom;
  setWindowTitle(phantom ? QStringLiteral("Write Program to Phantom Banks")
                         : QStringLiteral("Write Program to ") + BankNaming::kSynthName);
  instrument_panel_->move(phantom ? kHiddenLeft : 0, kPanelTop);
  phantom_panel_->move(phantom ? 0 : kHiddenLeft, kPanelTop);
  phantom_panel_->setVisible(phantom);
  instrument_panel_->setVisible(!phantom);
  ResizeMe();
}

void WriteWindow::ResizeMe() {
  // The strip above the panels is left out: at the starting height of 554 each panel gets 524
  // pixels, at the minimum of 290 it gets 260.
  const int panel_height = height() - kPanelTop;
  instrument_panel_->resize(WritePanel::kWidth, panel_height);
  phantom_panel_->resize(WritePanel::kWidth, panel_height);
  // Called directly because Qt holds back the resize event of a hidden widget until it is shown,
  // and sends none when the size stays the same.
  instrument_panel_->ResizeToFit();
  phantom_panel_->ResizeToFit();
}

// Overwrites the name and category in both panels, so anything typed but not yet written is
// replaced when the dialog is activated again.
void WriteWindow::Refill() {
  SetType(phantoms_.write_shows_phantoms);
  phantom_panel_->BindLists();
  const ProgramRecord& edit = edit_.program();
  for (WritePanel* panel : {static_cast<WritePanel*>(instrument_panel_), static_cast<WritePanel*>(phantom_panel_)}) {
    panel->SearchField()->setText(edit.TrimName());
    panel->SetCategory(edit.Cat());
  }
  instrument_panel_->Preselect(midi_.selection.current_bank, midi_.selection.current_program);
}

void WriteWindow::OksAction() {
  if (!phantoms_.write_shows_phantoms) {
    if (instrument_panel_->Action()) accept();
    return;
  }
  // A reference into the store, so the assignments below change the store's own flag. It is true
  // only while the phantom panel writes, and gets its earlier value back on success and refusal
  // alike, before accept() sets off `finished`. A refused write leaves the dialog open.
  bool& active = phantoms_.phantom_shown;
  const bool was_active = active;
  active = true;
  const bool ok = phantom_panel_->RunAction();
  active = was_active;
  if (ok) accept();
}

// The base class handles the event first; activation then reloads the panels, as the edit buffer
// or the selection may have changed while another window was in front.
bool WriteWindow::event(QEvent* event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate) Refill();
  return handled;
}

void WriteWindow::keyPressEvent(QKeyEvent* event) {
  // Keys the focused control did not take go to the note keys and the
  // toggle keys, undo and redo included, and end here; Escape still
  // cancels.
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  // Keys without text, such as Shift or the arrows, are skipped but still accepted below.
  // QDialog's own key handling is not called.
  if (!event->text().isEmpty()) {
    (void)Shortcuts::IsShortcut(midi_, event->text(), true,
                                (event->modifiers() & Qt::ControlModifier) != 0);
  }
  event->accept();
}

void WriteWindow::paintEvent(QPaintEvent* event) {
  (void)event;
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x0A, 0x0A, 0x0A));
}

void WriteWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  ResizeMe();
}

void WriteWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Fits the panels once more 100 ms after showing; another show within that time restarts the
  // wait, so one fit runs.
  resize_timer_.start();
}
