/*
 * Drives one CreditRoll panel through its two uses, the timed intro and the about box, and checks
 * its splash picture and scrolling credits. The fixture makes a new panel in a visible host for
 * each test and writes two of its signals into one list, so that their order can be compared. The
 * tests call the timer actions by hand instead of waiting, which lets them read the state between
 * two ticks. Hiding the panel releases the splash; showing the about box composes it again and
 * starts the credits from the top.
 */
#include "ui/app/CreditRoll.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/TestEnvironment.h"

namespace {

class CreditRollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(1074, 740);
    // The host has to be shown: Qt reports a child widget as visible only while its ancestors are
    // visible too.
    host_.show();
    panel_ = new CreditRoll(&host_);
    QObject::connect(panel_, &CreditRoll::MainWindowDue,
                     [this] { events_.append("show main window"); });
    QObject::connect(panel_, &CreditRoll::FirstRequestDue,
                     [this] { events_.append("request edit buffer"); });
  }
  void Shot(const char* name) {
    if (carvelle_test::ShotsFolder().isEmpty()) return;
    host_.grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
  }

  QWidget host_;
  CreditRoll* panel_ = nullptr;
  QStringList events_;
};

TEST_F(CreditRollTest, IntroShowsTheMainWindowThenAsksForTheEditBuffer) {
  panel_->ShowIntro(1074, 740);
  EXPECT_TRUE(panel_->isVisible());
  EXPECT_EQ(panel_->geometry(), QRect(0, 0, 1074, 740));
  EXPECT_FALSE(panel_->OkButton()->isVisible());
  EXPECT_EQ(panel_->RollTimer().interval(), 80);
  EXPECT_TRUE(panel_->IntroTickTimer().isActive());
  for (int i = 0; i < 3; ++i) panel_->RollTimerAction();
  Shot("IntroCon_intro");

  // The intro cannot be closed with the mouse.
  QTest::mouseClick(panel_, Qt::LeftButton, {}, QPoint(5, 5));
  // The about box closes on its second press, so a single click would not prove that the intro
  // ignores the mouse.
  QTest::mouseClick(panel_, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(panel_->isVisible());

  for (int tick = 1; tick <= 5; ++tick) panel_->IntroTickTimerAction();  // 400 .. 2000 ms
  EXPECT_TRUE(events_.isEmpty());
  // Five ticks of 400 ms reach 2000 ms without a signal. The sixth announces the main window,
  // stops the tick and roll timers and leaves the closing to the close timer, 150 ms later.
  panel_->IntroTickTimerAction();  // 2400 ms
  EXPECT_EQ(events_, QStringList{"show main window"});
  EXPECT_FALSE(panel_->IntroTickTimer().isActive());
  EXPECT_FALSE(panel_->RollTimer().isActive());
  EXPECT_TRUE(panel_->CloseTimer().isActive());
  EXPECT_EQ(panel_->CloseTimer().interval(), 150);

  panel_->CloseTimerAction();  // 2550 ms
  EXPECT_EQ(events_, (QStringList{"show main window", "request edit buffer"}));
  EXPECT_FALSE(panel_->isVisible());
}

TEST_F(CreditRollTest, AboutBoxClosesOnTheSecondPressOrOk) {
  panel_->ShowAbout(1074, 740);
  EXPECT_TRUE(panel_->OkButton()->isVisible());
  EXPECT_EQ(panel_->OkButton()->pos(), QPoint(panel_->splash_left + 615, panel_->splash_top + 430));
  EXPECT_EQ(panel_->RollTimer().interval(), 120);
  Shot("IntroCon_about");

  // The link asks for the help page, and its caption shows whole.
  QLabel* link = panel_->UrlCaption();
  EXPECT_LE(link->fontMetrics().horizontalAdvance(link->text()), link->width());
  QSignalSpy help(panel_, &CreditRoll::HelpRequested);
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_EQ(help.count(), 1);

  QTest::mouseClick(panel_, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(panel_->isVisible());
  // The first press only counts; the second closes the box, although it lands far from the first.
  QTest::mouseClick(panel_, Qt::LeftButton, {}, QPoint(600, 700));
  EXPECT_FALSE(panel_->isVisible());
  // A closed panel is parked above and to the left of the host's area, shrunk to 10 by 10.
  EXPECT_EQ(panel_->geometry(), QRect(-100, -1000, 10, 10));

  panel_->ShowAbout(1074, 740);  // counting starts again
  QTest::mouseClick(panel_, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(panel_->isVisible());
  QTest::mouseClick(panel_->OkButton(), Qt::LeftButton);
  EXPECT_FALSE(panel_->isVisible());
  EXPECT_TRUE(events_.isEmpty());
}

// The composed splash goes while the panel is hidden; the about box
// composes it again, pixel for pixel.
TEST_F(CreditRollTest, SplashLetGoWhenHiddenComesBackTheSame) {
  panel_->ShowIntro(1074, 740);
  // This copy keeps its pixels after the panel lets go of its own splash, so the later pictures
  // can be compared with it.
  const QImage intro = panel_->Splash();
  ASSERT_FALSE(intro.isNull());
  for (int tick = 1; tick <= 6; ++tick) panel_->IntroTickTimerAction();
  panel_->CloseTimerAction();
  EXPECT_TRUE(panel_->Splash().isNull());
  panel_->ShowAbout(1074, 740);
  EXPECT_EQ(panel_->Splash(), intro);
  panel_->OkClicked();
  EXPECT_TRUE(panel_->Splash().isNull());
  panel_->ShowAbout(1074, 740);
  EXPECT_EQ(panel_->Splash(), intro);
}

TEST_F(CreditRollTest, SplashIsCentredAndClippedInASmallWindow) {
  panel_->ShowIntro(400, 300);
  EXPECT_EQ(panel_->splash_left, (400 - panel_->splash_image.width()) / 2);
  // A splash wider than the window gets a negative left edge: a width of 640 would give (400 -
  // 640) / 2 = -120. The credits have to shift by the same amount.
  EXPECT_LT(panel_->splash_left, 0);
  EXPECT_EQ(panel_->CreditsLabel()->pos(), QPoint(panel_->splash_left + CreditRoll::kCreditsLeft,
                                                  panel_->splash_top + CreditRoll::kCreditsTop));
}

TEST_F(CreditRollTest, EveryCreditLineFitsTheRoll) {
  const ScrollingCredits* roll = panel_->CreditsLabel();
  const QFontMetrics metrics(roll->LineFont());
  for (const QString& line : ScrollingCredits::CreditLines()) {
    // Text starts kLineLeft pixels in, so that margin counts towards the width.
    EXPECT_LE(ScrollingCredits::kLineLeft + metrics.horizontalAdvance(line), roll->width()) << line.toStdString();
  }
}

TEST_F(CreditRollTest, CreditRollMovesUpThreePixelsAFrameAndRestartsOnShow) {
  panel_->ShowAbout(1074, 740);
  ScrollingCredits* roll = panel_->CreditsLabel();
  EXPECT_EQ(ScrollingCredits::CreditLines().size(), 14);
  EXPECT_EQ(ScrollingCredits::CreditLines().first(), "Special thanks to:");
  roll->DrawNextFrame();
  EXPECT_EQ(roll->scroll_offset, 3);
  const QImage first = roll->Frame();
  roll->DrawNextFrame();
  EXPECT_EQ(roll->scroll_offset, 6);
  EXPECT_NE(roll->Frame(), first);  // the text moved
  for (int i = 0; i < 100; ++i) roll->DrawNextFrame();
  // Past the last line the canvas shows the splash beneath it only.
  QImage beneath(roll->size(), QImage::Format_ARGB32_Premultiplied);
  beneath.fill(Qt::black);
  {
    // The inner block ends the painter before the picture is compared.
    QPainter painter(&beneath);
    // The source rectangle is the roll's own place within the splash, in splash coordinates.
    painter.drawImage(
        QPoint(0, 0), panel_->Splash(),
        QRect(QPoint(CreditRoll::kCreditsLeft, CreditRoll::kCreditsTop), roll->size()));
  }
  EXPECT_EQ(roll->Frame(), beneath);
  panel_->ShowAbout(1074, 740);
  EXPECT_EQ(roll->scroll_offset, 0);
}

}  // namespace
