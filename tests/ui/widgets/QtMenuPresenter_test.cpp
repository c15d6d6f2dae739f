#include "ui/widgets/QtMenuPresenter.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "model/ValueMenus.h"
#include "support/SessionForTest.h"

namespace {

// The visible menu that holds an action with this caption, or nullptr.
QMenu* OpenMenuWith(const QString& caption, QAction** found) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* menu = qobject_cast<QMenu*>(widget);
    if (menu == nullptr || !menu->isVisible()) continue;
    for (QAction* action : menu->actions()) {
      if (action->text() == caption) {
        *found = action;
        return menu;
      }
    }
  }
  return nullptr;
}

// Plays the user while the menu's own event loop runs: clicks the captions
// in order, each once its menu is on screen. `seen` receives the position
// of the first menu that opened. When a caption never shows up the open
// menus are closed, so that the test fails instead of waiting forever. The
// timers belong to `owner` and go with it: a menu that never opened leaves
// no click behind for a later test's menu.
void ClickThrough(QObject* owner, QStringList captions, QPoint* seen = nullptr, int attempts = 300) {
  QTimer::singleShot(10, owner, [owner, captions, seen, attempts]() mutable {
    QAction* action = nullptr;
    QMenu* menu = OpenMenuWith(captions.front(), &action);
    if (menu == nullptr) {
      if (attempts > 0) {
        ClickThrough(owner, captions, seen, attempts - 1);  // not open yet: try again shortly
      } else {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
      }
      return;
    }
    if (seen != nullptr && seen->isNull()) *seen = menu->pos();
    QTest::mouseMove(menu, menu->actionGeometry(action).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    captions.removeFirst();
    if (!captions.isEmpty()) ClickThrough(owner, captions, nullptr);
  });
}

class QtMenuPresenterTest : public testing::Test {
 protected:
  void SetUp() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(&presenter_);
  }
  void TearDown() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }

  carvelle::QtMenuPresenter presenter_;
  QObject user_;  // owns the timers that play the user
};

TEST_F(QtMenuPresenterTest, ClickOnAValueItemReturnsItsTag) {
  ClickThrough(&user_, {"OFF"});
  EXPECT_EQ(
      ProgramParameters::MenuParameter(carvelle_test::CurrentSession().questions(),
                                       carvelle_test::CurrentSession().parameters(), 12, 0, 0),
      1);
}

TEST_F(QtMenuPresenterTest, ClickInASubmenuReturnsTheDestination) {
  ClickThrough(&user_, {"EFFECT 2", "FX2 Parameter 3"});
  EXPECT_EQ(ProgramParameters::MenuParameter(carvelle_test::CurrentSession().questions(),
                                             carvelle_test::CurrentSession().parameters(), 7, 0, 0),
            92);
  ClickThrough(&user_, {"INSTRUMENTS", "Instrument 1 Level"});
  EXPECT_EQ(
      ProgramParameters::MenuParameter(carvelle_test::CurrentSession().questions(),
                                       carvelle_test::CurrentSession().parameters(), 77, 0, 0),
      20);
}

TEST_F(QtMenuPresenterTest, EscapeDismissesTheMenu) {
  QTimer::singleShot(10, &user_, [] {
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
  });
  EXPECT_EQ(
      ProgramParameters::MenuParameter(carvelle_test::CurrentSession().questions(),
                                       carvelle_test::CurrentSession().parameters(), 12, 0, 0),
      -1);
}

TEST_F(QtMenuPresenterTest, OpensLeftOfThePointerByTheOffset) {
  QCursor::setPos(120, 40);
  ASSERT_EQ(QCursor::pos(), QPoint(120, 40));
  QPoint seen;
  ClickThrough(&user_, {"ON"}, &seen);
  EXPECT_EQ(
      ProgramParameters::MenuParameter(carvelle_test::CurrentSession().questions(),
                                       carvelle_test::CurrentSession().parameters(), 12, 30, 0),
      0);
  EXPECT_EQ(seen, QPoint(90, 40));
}

TEST(QtMenuPresenter, KeepsSeparatorsChecksDisabledItemsAndLiteralCaptions) {
  carvelle::MenuItem root;
  root.AddItem("Copy Filter & Amp", 1);
  root.AddItem("Paste", 2).SetEnabled(false);
  root.AddSeparator();
  root.AddItem("Sync Layer Parameters", 3).SetChecked(true);
  root.AddSubmenu("More").AddItem("Deep", 4);

  QMenu menu;
  carvelle::QtMenuPresenter::Fill(menu, root);
  const QList<QAction*> actions = menu.actions();
  ASSERT_EQ(actions.size(), 5);
  EXPECT_EQ(actions[0]->text(), "Copy Filter && Amp");
  EXPECT_EQ(actions[0]->data().toInt(), 1);
  EXPECT_FALSE(actions[1]->isEnabled());
  EXPECT_TRUE(actions[2]->isSeparator());
  EXPECT_TRUE(actions[3]->isChecked());
  EXPECT_FALSE(actions[0]->isChecked());
  ASSERT_NE(actions[4]->menu(), nullptr);
  EXPECT_EQ(actions[4]->menu()->actions().at(0)->data().toInt(), 4);
}

}  // namespace
