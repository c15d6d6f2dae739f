/*
 * Gives tool windows their common handling of close, resize, keys and painting, each of which a
 * subclass can override. CloseForGood sets the flag that closeEvent passes to CloseOrHide.
 */
#include "ui/widgets/ToolWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>

#include "model/SequencerEditorState.h"
#include "ui/widgets/KeyStateWatcher.h"

namespace carvelle {

bool CloseOrHide(QWidget& window, QCloseEvent& event, bool quitting) {
  if (quitting) {
    event.accept();
    return true;
  }
  // An accepted close event would let Qt finish the close, so it is refused before hiding.
  event.ignore();
  window.hide();
  return false;
}

ToolWindow::ToolWindow(MidiState& midi) : QWidget(nullptr), midi_(midi) {}

void ToolWindow::closeEvent(QCloseEvent* event) { CloseOrHide(*this, *event, closing_for_good_); }

void ToolWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ResizeMe();
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  if (!HandToShortcuts(midi_, *event, true)) QWidget::keyPressEvent(event);
}

void ToolWindow::paintEvent(QPaintEvent*) {
  QPainter g(this);
  SequencerEditorState::MakeBackGround(g, width(), height());
}

}  // namespace carvelle
