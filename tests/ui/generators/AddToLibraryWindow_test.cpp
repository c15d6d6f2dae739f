#include "ui/generators/AddToLibraryWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/ProgramLibrary.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/WindowsForTest.h"

namespace {

// Answers every pop-up menu with a fixed tag and remembers its items.
class CategoryPick : public carvelle::MenuPresenter {
 public:
  // Installs itself for the whole session, so the object must stay alive while a menu may open,
  // and two of them should not overlap.
  explicit CategoryPick(int tag) : tag_(tag) {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(this);
  }
  // Takes the presenter out again, so that the session is not left with a pointer to a dead
  // object.
  ~CategoryPick() override {
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
  }
  QPoint PointerPosition() const override { return {50, 50}; }
  // Returning the tag at once is the same to the caller as a user choosing that item.
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    items = static_cast<int>(root.Items().size());
    return tag_;
  }
  int items = 0;

 private:
  int tag_;
};

class AddToLibraryWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The tests compare absolute counts and read entry 0, so nothing may be left over in the
    // library.
    carvelle_test::CurrentSession().library().ClearAll();
    ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
    edit.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
    // The blanks on both sides let the tests see that the window trims the name it offers.
    edit.SetNameA(QStringLiteral("  Warm Pad  "));
    edit.SetCat(3);
  }
  // Runs even when an ASSERT has left the test early, so an open window does not reach the next
  // test.
  void TearDown() override {
    AddToLibraryWindow::Get(
        carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().library(),
        carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands())
        .close();
  }

  static void Type(const QString& text) {
    QLineEdit* field = AddToLibraryWindow::Get(carvelle_test::CurrentWindows(),
                                               carvelle_test::CurrentSession().library(),
                                               carvelle_test::CurrentSession().questions(),
                                               carvelle_test::CurrentSession().commands())
                           .NameField();
    // The old text is selected and deleted first because typed keys would otherwise be added to
    // it. An empty text types nothing and so leaves the field empty.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }
  static int Count(int category) {
    return carvelle_test::CurrentSession().library().CategorySize(category);
  }
  // Takes the category first, whereas the library's Item takes the index first; mind the order
  // when changing either call.
  static ProgramRecord Entry(int category, int index) {
    ProgramRecord program;
    program.SetData(carvelle_test::CurrentSession().library().Item(index, category));
    return program;
  }
};

TEST_F(AddToLibraryWindowTest, ReturnAddsTheNamedCopyUnderTheChosenCategory) {
  AddToLibraryWindow& window = AddToLibraryWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().library(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands());
  window.AddToLib(carvelle_test::CurrentSession().edit_buffer().program());
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.size(), QSize(AddToLibraryWindow::kWidth, AddToLibraryWindow::kHeight));
  EXPECT_EQ(window.NameField()->text(), "Warm Pad");  // without the blanks around it
  EXPECT_EQ(window.Category(), 3);

  {
    // The presenter lives just for this block, long enough for the one click that opens the menu.
    CategoryPick user(5);
    QTest::mouseClick(window.CategoryLabel(), Qt::LeftButton);
    EXPECT_EQ(user.items, 30);
  }
  EXPECT_EQ(window.Category(), 5);
  Type(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));  // 25 characters
  // The picture is saved when a folder is set, and before Return, which hides the window.
  if (const QString folder = carvelle_test::ShotsFolder(); !folder.isEmpty()) {
    window.grab().save(folder + "/add-to-library.png");
  }
  QTest::keyClick(window.NameField(), Qt::Key_Return);

  EXPECT_FALSE(window.isVisible());
  ASSERT_EQ(Count(5), 1);
  // Names hold 20 characters: of the 25 typed, A to T are kept and U to Y are dropped.
  EXPECT_EQ(Entry(5, 0).Name(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(Entry(5, 0).Cat(), 5);
  // Adding also moves the library to the category that received the entry.
  EXPECT_EQ(carvelle_test::CurrentSession().library().current_category, 5);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Cat(),
            3);  // the edit buffer keeps its own
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "Warm Pad");
}

TEST_F(AddToLibraryWindowTest, CancelEscapeAndASecondOpeningAddNothingExtra) {
  AddToLibraryWindow& window = AddToLibraryWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().library(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands());
  window.AddToLib(carvelle_test::CurrentSession().edit_buffer().program());
  Type(QStringLiteral("Other"));
  QTest::keyClick(window.NameField(), Qt::Key_Escape);  // no button answers Escape
  EXPECT_TRUE(window.isVisible());
  QTest::mouseClick(window.CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());
  // Neither the typed name nor Escape and Cancel may leave an entry in category 3, the one the
  // window offered.
  EXPECT_EQ(Count(3), 0);

  // Two openings before OK: one window, prepared from the second; one entry.
  window.AddToLib(carvelle_test::CurrentSession().edit_buffer().program());
  // The name changes between the two openings, so the field shows which of them prepared the
  // window.
  carvelle_test::CurrentSession().edit_buffer().program().SetNameA(QStringLiteral("Second"));
  window.AddToLib(carvelle_test::CurrentSession().edit_buffer().program());
  EXPECT_EQ(window.NameField()->text(), "Second");
  Type(QString());
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  ASSERT_EQ(Count(3), 1);
  EXPECT_EQ(Entry(3, 0).Name(), QString(20, ' '));  // an emptied name is 20 blanks
}

// Category 77 is outside the 30 the menu offers. The window falls back to 0, and the stored copy
// gets 0 as well instead of keeping 77.
TEST_F(AddToLibraryWindowTest, UnnamedCategoryStartsAtTheFirst) {
  carvelle_test::CurrentSession().edit_buffer().program().SetCat(77);
  AddToLibraryWindow& window = AddToLibraryWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::CurrentSession().library(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().commands());
  window.AddToLib(carvelle_test::CurrentSession().edit_buffer().program());
  EXPECT_EQ(window.Category(), 0);
  QTest::mouseClick(window.OkButton(), Qt::LeftButton);
  EXPECT_EQ(Count(0), 1);
  EXPECT_EQ(Entry(0, 0).Cat(), 0);
}

}  // namespace
