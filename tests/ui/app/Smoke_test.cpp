#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

// The GUI test runner starts a real application object on the offscreen platform.
TEST(GuiRunner, ShowsAWindowOffscreen) {
  ASSERT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
  QWidget window;
  window.resize(200, 100);
  window.show();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.grab().size(), QSize(200, 100));
}
