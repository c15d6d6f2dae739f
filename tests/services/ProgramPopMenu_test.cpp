/*
 * Runs PopMenu against a scripted chooser and checks the answered index, the captions shown and
 * the position.
 */
#include <gtest/gtest.h>

#include "model/MenuItem.h"
#include "services/CurrentProgram.h"
#include "support/ScriptedMenus.h"

TEST(CurrentProgram, PopMenuAnswersTheIndexOfTheChosenCaption) {
  carvelle_test::ScriptedMenus chooser;
  carvelle_test::CurrentSession().questions().SetMenuPresenter(&chooser);
  const QStringList items = {"A", "-", "", "B"};
  struct Case {
    const char* choice;
    int index;
  };
  // The index counts the list passed in, not the shown menu: B is the third caption shown but
  // answers 3, its zero-based place in items.
  for (const Case& c : {Case{"B", 3}, Case{"A", 0}, Case{"", -1}}) {
    SCOPED_TRACE(c.choice);
    chooser.pick = QStringList{QString::fromLatin1(c.choice)};
    EXPECT_EQ(CurrentProgram::PopMenu(carvelle_test::CurrentSession().questions(), items, 40, 50),
              c.index);
    EXPECT_EQ(chooser.Captions(), (QStringList{"A", "-", "B"}));
    EXPECT_EQ(chooser.shown_at, QPoint(40, 50));
  }
  chooser.pick = QStringList{QStringLiteral("A")};
  EXPECT_EQ(CurrentProgram::PopMenu(carvelle_test::CurrentSession().questions(), {}, 0, 0), -1);
  // The chooser is a local, so the session must let go of its pointer before it is destroyed.
  carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
}
