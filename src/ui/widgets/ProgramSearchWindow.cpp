/*
 * Builds a small fixed-size dialog around a search combo box and reacts to its signals: a hit or a
 * miss rewrites the status line, and a request to end closes the window. It does no searching of
 * its own; the banks, selection, output and edit buffer are only passed through to the combo.
 */
#include "ui/widgets/ProgramSearchWindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "ui/widgets/CommandButton.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/ProgramSearchCombo.h"

namespace {

const QColor kBackground(0x20, 0x21, 0x24);
constexpr int kButtonStyle = 202;

}  // namespace

// Open is given a maker instead of a finished window, so the other arguments matter only when a
// window is really created; one already open keeps those it was built with.
ProgramSearchWindow* ProgramSearchWindow::Show(carvelle::KeptWindows& windows,
                                               carvelle::ProgramSelection& selection,
                                               const EditorMemory::ProgramBanks& banks,
                                               carvelle::BankListSignals& bank_lists,
                                               carvelle::MidiOutput& output,
                                               carvelle::EditBuffer& edit, QWidget* parent) {
  return &windows.Open<ProgramSearchWindow>(
      [&windows, &selection, &banks, &bank_lists, &output, &edit, parent] {
        return new ProgramSearchWindow(windows.pictures(), selection, banks, bank_lists, output,
                                       edit, parent);
      });
}

ProgramSearchWindow* ProgramSearchWindow::Current(carvelle::KeptWindows& windows) {
  return windows.Existing<ProgramSearchWindow>();
}

ProgramSearchWindow::ProgramSearchWindow(carvelle::PictureBook& pictures,
                                         carvelle::ProgramSelection& selection,
                                         const EditorMemory::ProgramBanks& banks,
                                         carvelle::BankListSignals& bank_lists,
                                         carvelle::MidiOutput& output, carvelle::EditBuffer& edit,
                                         QWidget* parent)
    : QDialog(parent) {
  // Every close() below therefore ends in deletion, and a pointer kept from Show or Current is
  // invalid afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("ProgSearch"));
  setWindowTitle("Search");
  setModal(true);
  // CustomizeWindowHint switches off the platform's default title-bar buttons, leaving the title
  // and the close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // The children sit at fixed pixel positions without a layout, so the size must not change.
  setFixedSize(320, 116);

  status_label = new QLabel("Search for Program:", this);
  status_label->setGeometry(36, 8, 250, 20);
  status_label->setAlignment(Qt::AlignCenter);
  QPalette label_palette = status_label->palette();
  label_palette.setColor(QPalette::WindowText, Qt::white);
  status_label->setPalette(label_palette);

  search_box = new ProgramSearchCombo(selection, banks, bank_lists, output, edit, this);
  search_box->setGeometry(36, 46, 250, 20);

  send_button = new CommandButton(pictures, this);
  send_button->setGeometry(223, 87, 63, 18);
  connect(send_button, &CommandButton::OpenMe, this,
          [this] { send_button->SetMe("OK", CommandButton::kRaiseChanged, kButtonStyle); });
  // OK only closes: the combo has already made the program current at the moment its name matched.
  connect(send_button, &CommandButton::Changed, this, &QWidget::close);

  setTabOrder(send_button, search_box);
  setTabOrder(search_box, status_label);

  connect(search_box, &ProgramSearchCombo::Found, this, &ProgramSearchWindow::SearchBoxPrgFound);
  connect(search_box, &ProgramSearchCombo::CloseIt, this, &QWidget::close);
  connect(search_box, &ProgramSearchCombo::NothingMatched, this,
          [this] { status_label->setText(NothingMatchedText()); });

  // The list is built from the stored banks as they are now; it is not
  // refreshed while the window stays open.
  search_box->PrepareSearch(-1, "4");
  // Focus is set after PrepareSearch, which hides the box while refilling it.
  search_box->setFocus();
}

ProgramSearchWindow::~ProgramSearchWindow() = default;

QString ProgramSearchWindow::NothingMatchedText() {
  return QStringLiteral("Nothing matched. Type a whole name.");
}

// Uses the same text as the rows of the list, and replaces any earlier message that nothing
// matched.
void ProgramSearchWindow::SearchBoxPrgFound(int bank, int slot, const QString& name) {
  status_label->setText(ProgramSearchCombo::RowText(bank, slot, name));
}

void ProgramSearchWindow::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), kBackground);
}

// Return on an unknown name does not get here from the search box, because the combo's event
// filter consumes it; that keeps the window open. Keys that the focused child leaves unhandled do
// arrive, and Escape and both Enter keys then close.
void ProgramSearchWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Enter:
    case Qt::Key_Return:
      close();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}
