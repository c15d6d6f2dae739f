#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace carvelle_test {

// Presses at `from` on `list`'s viewport and moves far enough with the
// button held for the list to start its row drag.
inline void DragRowsFrom(QAbstractItemView& list, QPoint from) {
  QWidget* port = list.viewport();
  QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
  for (const int step : {5, 30}) {
    const QPoint at = from + QPoint(0, step);
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &move);
  }
  QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 30));
}

}  // namespace carvelle_test
