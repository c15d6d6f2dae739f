/*
 * Checks that one status pop-up is shared while open, shows the latest text, and gives way to a
 * fresh one after its timer closes it.
 */
#include "midi/ui/StatWin.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

TEST(StatWin, ShowsTheLastChangeAndClosesByItsTimer) {
  StatWin* first = StatWin::Get();
  EXPECT_EQ(first->Stat->text(), "Label:");
  EXPECT_TRUE(first->Timer1.isActive());  // running from creation
  first->ShowText("Octave 4");
  EXPECT_EQ(StatWin::Get(), first);  // one pop-up while open
  first->ShowText("Note Velocity: 100");
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->Stat->text(), "Note Velocity: 100");

  QPointer<StatWin> watch(first);
  first->Timer1_Action();  // one second later
  // Closing only schedules the deletion, and no event loop runs here, so the deferred delete is
  // pushed through by hand before watch is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  StatWin* second = StatWin::Get();
  EXPECT_EQ(second->Stat->text(), "Label:");
  second->Timer1_Action();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
