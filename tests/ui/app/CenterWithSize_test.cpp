
/*
 * Checks that WindowPlacement::CenterWithSize shows a window centred in the screen's free area,
 * and that one wider than this area starts at its left edge.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/widgets/WindowPlacement.h"

namespace {

TEST(CenterWithSize, CentresOnTheFreeAreaAndKeepsLargeWindowsOnScreen) {
  const QSize available = QGuiApplication::primaryScreen()->availableSize();
  QWidget small;
  small.resize(200, 100);
  WindowPlacement::CenterWithSize(&small);
  EXPECT_TRUE(small.isVisible());
  EXPECT_EQ(small.pos(), QPoint((available.width() - 200) / 2, (available.height() - 100) / 2));

  QWidget wide;
  wide.resize(available.width() + 300, 100);
  WindowPlacement::CenterWithSize(&wide);
  // Plain centring would give -300 / 2 = -150 here.
  EXPECT_EQ(wide.pos().x(), 0);
}

}  // namespace
