/*
 * Checks that a popup menu built from a list of captions answers with the position of the chosen
 * one in that list. A presenter installed for the test takes the place of the real menu: it
 * records what it was shown and where, and answers with the tag of the entry whose caption
 * matches.
 */
#include <gtest/gtest.h>

#include "model/MenuItem.h"
#include "model/Program_Module.h"

namespace {

// Picks the item with a given caption, or dismisses the menu.
class Chooser : public carvelle::MenuPresenter {
 public:
  QString choice;
  QStringList shown;
  QPoint where;
  QPoint PointerPosition() const override { return {}; }
  int PopUp(const carvelle::MenuItem& root, QPoint top_left) override {
    where = top_left;
    shown.clear();
    // Stays -1 when no caption matches, which is also how a dismissed menu answers.
    int tag = -1;
    for (const auto& entry : root.entries()) {
      shown.append(entry.kind() == carvelle::MenuItem::Kind::kSeparator ? QStringLiteral("-") : entry.caption());
      if (entry.caption() == choice) tag = entry.tag();
    }
    return tag;
  }
};

}  // namespace

TEST(ProgramModule, PopMenuAnswersTheIndexOfTheChosenCaption) {
  Chooser chooser;
  carvelle::InstallMenuPresenter(&chooser);
  const QStringList items = {"A", "-", "", "B"};
  struct Case {
    const char* choice;
    int index;
  };
  // The empty caption is left out of the menu but still counts, so "B", third among the entries
  // shown, answers 3.
  for (const Case& c : {Case{"B", 3}, Case{"A", 0}, Case{"", -1}}) {
    SCOPED_TRACE(c.choice);
    chooser.choice = QString::fromLatin1(c.choice);
    EXPECT_EQ(Program_Module::PopMenu(items, 40, 50), c.index);
    EXPECT_EQ(chooser.shown, (QStringList{"A", "-", "B"}));
    EXPECT_EQ(chooser.where, QPoint(40, 50));
  }
  chooser.choice = QStringLiteral("A");
  EXPECT_EQ(Program_Module::PopMenu({}, 0, 0), -1);
  // The chooser is local to this test, so it is taken out before it goes.
  carvelle::InstallMenuPresenter(nullptr);
}
