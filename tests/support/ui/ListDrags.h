#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <initializer_list>

#include "model/EditBuffer.h"
#include "support/SessionForTest.h"
#include "ui/widgets/ProgramListBox.h"

namespace carvelle_test {

// Drags between the program lists and their targets as a user would, with
// the platform's drag loop replaced by a drop on a chosen widget.

// Presses at `from` on `list`'s viewport and moves far enough with the
// button held for the list to start its row drag.
inline void DragFrom(QAbstractItemView& list, QPoint from) {
  QWidget* port = list.viewport();
  QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
  for (const int step : {5, 30}) {
    const QPoint at = from + QPoint(0, step);
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
  }
  QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 30));
}

// Enters `target` with `mime` and drops it there.
inline void DropMime(QWidget* target, const QMimeData* mime) {
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

// The next drags `source` starts end on `target`; until the returned guard
// dies. `source` must outlive the guard.
class DropOn {
 public:
  DropOn(carvelle::ProgramListBox& source, QWidget* target) : source_(source) {
    source_.SetDragRunner(
        [target](carvelle::ProgramListBox&, QDrag* drag) { DropMime(target, drag->mimeData()); });
  }
  ~DropOn() { source_.SetDragRunner(nullptr); }
  DropOn(const DropOn&) = delete;
  DropOn& operator=(const DropOn&) = delete;

 private:
  carvelle::ProgramListBox& source_;
};

// Selects `rows` of `list` as the program would, without the selection
// reaching the instrument.
inline void SelectQuietly(QAbstractItemView& list, std::initializer_list<int> rows) {
  const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                          carvelle::ChangeOrigin::kShown);
  list.clearSelection();
  for (const int row : rows) {
    list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
  }
  if (rows.size() > 0) {
    list.selectionModel()->setCurrentIndex(list.model()->index(*rows.begin(), 0), QItemSelectionModel::NoUpdate);
  }
}

}  // namespace carvelle_test
