#include "ui/widgets/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <initializer_list>
#include <memory>

namespace {

using carvelle::CentredOver;

TEST(WindowPlacement, CentresOverTheAnchorAndKeepsTheFrameOnItsScreen) {
  const QRect screen(0, 0, 1920, 1200);
  const QRect second(1920, 0, 1280, 1024);  // a screen right of the first
  struct Case {
    const char* name;
    QSize size;
    QRect anchor;
    QRect screen;
    QPoint expected;
  };
  const Case cases[] = {
      {"centred", QSize(400, 300), QRect(200, 100, 1000, 800), screen, QPoint(500, 350)},
      {"odd halves cut toward zero", QSize(401, 301), QRect(0, 0, 1000, 800), screen, QPoint(299, 249)},
      {"anchor at the right and bottom edges", QSize(600, 500), QRect(1500, 900, 420, 300), screen,
       QPoint(1320, 700)},
      {"anchor partly off the left and top", QSize(600, 500), QRect(-300, -200, 500, 400), screen,
       QPoint(0, 0)},
      {"wider and taller than the screen: the top-left corner shows", QSize(2000, 1300),
       QRect(200, 100, 1000, 800), screen, QPoint(0, 0)},
      {"on the second screen", QSize(400, 300), QRect(2900, 800, 400, 300), second, QPoint(2800, 724)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CentredOver(c.size, c.anchor, c.screen), c.expected);
  }
}

// A window keeps its size where it fits the free area with its frame, is
// cut down on each side that does not fit, and never below its minimum.
TEST(WindowPlacement, FitsTheFreeAreaDownToTheMinimum) {
  const QRect free_area(0, 28, 1366, 740);
  const QMargins frame(4, 30, 4, 4);
  struct Case {
    const char* name;
    QSize size;
    QSize minimum;
    QSize expected;
  };
  const Case cases[] = {
      {"fits", QSize(1025, 700), QSize(400, 200), QSize(1025, 700)},
      {"exactly fits", QSize(1358, 706), QSize(400, 200), QSize(1358, 706)},
      {"too high", QSize(1025, 819), QSize(400, 200), QSize(1025, 706)},
      {"too wide and too high", QSize(1500, 900), QSize(400, 200), QSize(1358, 706)},
      {"minimum larger than the room", QSize(1025, 819), QSize(400, 750), QSize(1025, 750)},
      {"no minimum", QSize(1025, 819), QSize(0, 0), QSize(1025, 706)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(carvelle::FittedInto(c.size, c.minimum, frame, free_area), c.expected);
  }
  EXPECT_EQ(carvelle::FittedInto(QSize(1500, 900), QSize(), frame, QRect()), QSize(1500, 900)) << "no screen";
}

// A main window off the middle of the offscreen screen, with a placer over
// it, as the program has.
class WindowPlacerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_ = QGuiApplication::primaryScreen()->availableGeometry();
    main_.setGeometry(screen_.right() - 310, screen_.bottom() - 210, 300, 200);
    main_.show();
  }

  // A plain top-level window of `size`, not shown.
  static std::unique_ptr<QWidget> Window(QSize size, const QString& name = {}) {
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->setObjectName(name);
    return window;
  }

  QPoint MainCentre() const { return main_.frameGeometry().center(); }

  QRect screen_;
  QWidget main_;
  carvelle::WindowPlacer placer_{main_};
};

TEST_F(WindowPlacerTest, AWindowShownWithoutAPlaceOpensCentredOverTheMainWindowOnScreen) {
  const auto small = Window(QSize(100, 60));
  small->show();
  EXPECT_EQ(small->frameGeometry().center(), MainCentre());

  // Too big to centre there: as near as the screen's edges allow.
  const auto big = Window(QSize(400, 300));
  big->show();
  EXPECT_TRUE(screen_.contains(big->frameGeometry()));
  EXPECT_EQ(big->frameGeometry().bottomRight(), screen_.bottomRight());

  // A dialog over its own parent window, not over the main window.
  QWidget parent;
  parent.resize(300, 200);
  parent.show();
  parent.move(20, 20);
  QWidget dialog(&parent, Qt::Dialog);
  dialog.resize(80, 40);
  dialog.show();
  EXPECT_EQ(dialog.frameGeometry().center(), parent.frameGeometry().center());

  // Menus and pop-ups are where they were asked to be.
  QMenu menu;
  menu.addAction(QStringLiteral("Item"));
  menu.popup(QPoint(5, 5));
  EXPECT_EQ(menu.pos(), QPoint(5, 5));
  menu.close();
}

TEST_F(WindowPlacerTest, APlaceTheCodeGaveStandsOnlyOverTheMainWindow) {
  const auto over = Window(QSize(60, 40));
  const QPoint given = main_.geometry().topLeft() + QPoint(10, 10);
  over->move(given);
  over->show();
  EXPECT_EQ(over->pos(), given);

  // Over the main window but past the screen's edge: moved the least onto it.
  const auto cut = Window(QSize(60, 40));
  cut->move(screen_.right() - 50, given.y());
  cut->show();
  EXPECT_EQ(cut->frameGeometry().right(), screen_.right());
  EXPECT_EQ(cut->pos().y(), given.y());

  const auto away = Window(QSize(60, 40));
  away->move(0, 0);  // a corner far from the main window
  away->show();
  EXPECT_EQ(away->frameGeometry().center(), MainCentre());
}

TEST_F(WindowPlacerTest, AWindowReopensWhereTheUserLeftItKeptOnScreen) {
  const auto window = Window(QSize(100, 60));
  window->show();
  const QPoint left_at(30, 40);
  window->move(left_at);  // the user drags it away from the main window
  window->hide();
  window->show();
  EXPECT_EQ(window->pos(), left_at);

  // Left partly past the screen's corner: back on screen, whole.
  window->move(screen_.right() - 20, screen_.bottom() - 10);
  window->hide();
  window->show();
  EXPECT_EQ(window->frameGeometry().bottomRight(), screen_.bottomRight());
}

TEST_F(WindowPlacerTest, AWindowMadeAnewReopensWhereTheUserLeftTheOneBefore) {
  QPointer<QWidget> first = Window(QSize(100, 60), QStringLiteral("Prefs")).release();
  first->setAttribute(Qt::WA_DeleteOnClose);
  first->show();
  first->move(50, 70);
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(first.isNull());

  const auto again = Window(QSize(100, 60), QStringLiteral("Prefs"));
  again->show();
  EXPECT_EQ(again->pos(), QPoint(50, 70));
  // Another window is not taken for it.
  const auto other = Window(QSize(100, 60), QStringLiteral("Other"));
  other->show();
  EXPECT_EQ(other->frameGeometry().center(), MainCentre());
}

TEST_F(WindowPlacerTest, AWindowClosedWhereItOpenedOpensOverTheMainWindowWhereverThatWent) {
  // Shown once and closed untouched, the same window and one made anew of
  // the same name (Preferences is made at each opening).
  const auto kept = Window(QSize(100, 60));
  kept->show();
  kept->hide();
  QPointer<QWidget> first = Window(QSize(100, 60), QStringLiteral("Prefs")).release();
  first->setAttribute(Qt::WA_DeleteOnClose);
  first->show();
  first->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(first.isNull());

  main_.move(screen_.topLeft() + QPoint(40, 30));  // the user takes the main window away
  kept->show();
  EXPECT_EQ(kept->frameGeometry().center(), MainCentre());
  const auto again = Window(QSize(100, 60), QStringLiteral("Prefs"));
  again->show();
  EXPECT_EQ(again->frameGeometry().center(), MainCentre());
}

TEST_F(WindowPlacerTest, EveryMessageBoxOpensOverItsOwnWindow) {
  QWidget left;
  left.setGeometry(screen_.left() + 10, screen_.top() + 40, 380, 260);
  left.show();
  QWidget right;
  right.setGeometry(screen_.left() + 400, screen_.top() + 40, 380, 260);
  right.show();
  // The toolkit's message box and one of the program's own, which all share
  // one object name.
  const auto own_box = [](QWidget* parent) {
    auto box = std::make_unique<QDialog>(parent);
    box->setObjectName(QStringLiteral("QuestionBox"));
    box->resize(120, 50);
    carvelle::MarkAsMessageBox(*box);
    return box;
  };
  QMessageBox toolkit_box(QMessageBox::Information, QStringLiteral("Carvelle"), QStringLiteral("Done."),
                          QMessageBox::Ok, &left);
  const auto first = own_box(&left);
  const auto second = own_box(&right);
  for (QWidget* box : std::initializer_list<QWidget*>{&toolkit_box, first.get()}) {
    box->show();
    EXPECT_EQ(box->frameGeometry().center(), left.frameGeometry().center());
    box->move(box->pos() + QPoint(25, 15));  // the user moves it away
    box->hide();
  }
  second->show();
  EXPECT_EQ(second->frameGeometry().center(), right.frameGeometry().center());
  // Moved the last time, it still opens over its window.
  first->show();
  EXPECT_EQ(first->frameGeometry().center(), left.frameGeometry().center());
}

TEST_F(WindowPlacerTest, AWindowWithoutAFrameFollowsTheCodeNotItsLastPlace) {
  // The split strip and the pop-up note have no title bar to drag: each
  // opening places them anew.
  const auto strip = Window(QSize(60, 20));
  strip->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  strip->show();
  EXPECT_EQ(strip->frameGeometry().center(), MainCentre());
  strip->hide();
  const QPoint at_picture = main_.geometry().topLeft() + QPoint(20, 30);
  strip->move(at_picture);
  strip->show();
  EXPECT_EQ(strip->pos(), at_picture);
}

}  // namespace
