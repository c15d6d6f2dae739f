/*
 * Sends made-up drag events to a plain widget with a drop target installed, and checks both what
 * the events report as accepted and which paths reach the callback.
 */
#include "ui/widgets/FileDropTarget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QWidget>

namespace {

struct Drop {
  bool accepted_enter;
  bool accepted_drop;
};

// Sends the drop even when the enter was refused, so the drop has to refuse unsuitable data by
// itself. The events only point to the data, which must outlive the call.
Drop DragAndDrop(QWidget& widget, const QMimeData& data) {
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &drop);
  return {enter.isAccepted(), drop.isAccepted()};
}

}  // namespace

TEST(FileDropTarget, TakesOnlyLocalFilesOfItsType) {
  QWidget widget;
  QStringList dropped;
  carvelle::FileDropTarget::Install(&widget, FileTypes::SingleProgram(),
                                    [&dropped](const QString& path) { dropped << path; });
  EXPECT_TRUE(widget.acceptDrops());

  // Each refused case fails for one reason: no URLs, a local file of another type, or the right
  // ending on a remote address.
  QMimeData text;
  text.setText("a program name");
  QMimeData other_type;
  other_type.setUrls({QUrl::fromLocalFile("/tmp/bank.phtx_b")});
  QMimeData remote;
  remote.setUrls({QUrl("https://example.com/p.phtx_p")});
  for (const QMimeData* refused : {&text, &other_type, &remote}) {
    const Drop drop = DragAndDrop(widget, *refused);
    EXPECT_FALSE(drop.accepted_enter);
    EXPECT_FALSE(drop.accepted_drop);
  }
  EXPECT_TRUE(dropped.isEmpty());

  QMimeData programs;
  // The text file is passed over and only the first match, a.phtx_p, is reported.
  programs.setUrls({QUrl::fromLocalFile("/tmp/notes.txt"), QUrl::fromLocalFile("/tmp/a.phtx_p"),
                    QUrl::fromLocalFile("/tmp/b.phtx_p")});
  const Drop drop = DragAndDrop(widget, programs);
  EXPECT_TRUE(drop.accepted_enter);
  EXPECT_TRUE(drop.accepted_drop);
  EXPECT_EQ(dropped, QStringList{"/tmp/a.phtx_p"});
}
