/*
 * Runs a small modal window that searches the stored programs. Show and Current both go through
 * SingleWindow to reach the window. The combo does the searching: its FOUND signal leads to
 * SearchBoxPrgFound, which writes the hit into the label, while CloseIt, the OK button and the
 * Escape and Enter keys close the window.
 */
#include "ui/widgets/ProgSearch.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "services/Declaration_Module_Shell.h"
#include "ui/widgets/BrelSearchCombo.h"
#include "ui/widgets/KvoBut.h"
#include "ui/widgets/SingleWindow.h"

namespace {

const QColor kBackground(0x20, 0x21, 0x24);
constexpr int kButtonStyle = 202;

}  // namespace

ProgSearch* ProgSearch::Show(QWidget* parent) {
  return &carvelle::SingleWindow<ProgSearch>::Open([parent] { return new ProgSearch(parent); });
}

ProgSearch* ProgSearch::Current() { return carvelle::SingleWindow<ProgSearch>::Existing(); }

ProgSearch::ProgSearch(QWidget* parent) : QDialog(parent) {
  // Closing also destroys the window, so a pointer from Show or Current must not be used after
  // that.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Search");
  setModal(true);
  // CustomizeWindowHint turns off the default title bar hints, so the title and the close button
  // have to be asked for explicitly.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(320, 116);

  STAT = new QLabel("Search for Program:", this);
  STAT->setGeometry(36, 8, 250, 20);
  STAT->setAlignment(Qt::AlignCenter);
  QPalette label_palette = STAT->palette();
  label_palette.setColor(QPalette::WindowText, Qt::white);
  STAT->setPalette(label_palette);

  SearchBox_prg = new BrelSearchCombo(this);
  SearchBox_prg->setGeometry(36, 46, 250, 20);

  ButSend = new KvoBut(this);
  ButSend->setGeometry(223, 87, 63, 18);
  // The caption and style are applied when the button raises OpenMe, not during this constructor.
  connect(ButSend, &KvoBut::OpenMe, this,
          [this] { ButSend->SetMe("OK", KvoBut::kRaiseChanged, kButtonStyle); });
  connect(ButSend, &KvoBut::Changed, this, &QWidget::close);

  setTabOrder(ButSend, SearchBox_prg);
  setTabOrder(SearchBox_prg, STAT);

  // Connected before the search is prepared, so that a signal raised during the preparation would
  // not be lost.
  connect(SearchBox_prg, &BrelSearchCombo::FOUND, this, &ProgSearch::SearchBoxPrgFound);
  connect(SearchBox_prg, &BrelSearchCombo::CloseIt, this, &QWidget::close);

  // The list is built from the stored banks as they are now; it is not
  // refreshed while the window stays open.
  SearchBox_prg->PREPARESEARCH(-1, "4");
  SearchBox_prg->setFocus();
}

ProgSearch::~ProgSearch() = default;

void ProgSearch::SearchBoxPrgFound(int bank, int slot, const QString& name) {
  STAT->setText(Declaration_Module::FormatPrg(bank, slot) + "   " + name);
}

void ProgSearch::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.fillRect(rect(), kBackground);
}

void ProgSearch::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    // Key_Enter is the keypad key and Key_Return the main one, so both are listed. Handling them
    // here keeps QDialog from looking for a default button to click.
    case Qt::Key_Enter:
    case Qt::Key_Return:
      close();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}
