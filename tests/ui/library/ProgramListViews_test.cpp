// The list-wide operations over the main window's bank panel: view modes
// reach all twelve bank lists and the category list, and selecting a
// stored program marks it in its bank's list alone.
#include "services/ProgramListViews.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/BankViewState.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/CategoryView.h"
#include "ui/banks/StoredBankLists.h"
#include "ui/widgets/StoredProgramList.h"

namespace {

// ProgramListViews is handed the session's state and its bank signals but no panel, so its calls
// reach these lists through the connection made in SetUp. The tests then read the outcome from the
// lists' public fields.
class ListViews : public ::testing::Test {
 protected:
  void SetUp() override {
    host_.resize(1024, 700);
    bar_ = new BankListsPanel(
        carvelle_test::CurrentPictures(), carvelle_test::SessionIo().resource_files,
        carvelle_test::CurrentSession().stored_files(), carvelle_test::SessionMidi(),
        carvelle_test::CurrentSession().output(), carvelle_test::CurrentSession().edit_buffer(),
        carvelle_test::CurrentSession().bank_loader(),
        carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().samples(),
        carvelle_test::CurrentSession().list_views(), carvelle_test::CurrentSession().library(),
        carvelle_test::CurrentSession().exchange(), carvelle_test::CurrentSession().questions(),
        carvelle_test::CurrentSession().commands(), carvelle_test::CurrentWindows(), &host_);
    carvelle::ConnectBankLists(
        *bar_, carvelle_test::CurrentSession().bank_signals());  // as the main window does
    host_.show();  // the lists take their rows when they open
  }
  void TearDown() override {
    // Deleted by hand while host_, a member, still lives. Qt takes a deleted child out of its
    // parent, so host_ does not delete it a second time, and the view state is renewed once the
    // panel is gone.
    delete bar_;
    carvelle_test::RenewBankViewState();
  }
  StoredProgramList* Bank(int i) const { return bar_->BankHolder()->List(i); }

  carvelle_test::EditBufferRig rig_;
  QWidget host_;
  BankListsPanel* bar_ = nullptr;
};

TEST_F(ListViews, ViewModesReachEveryListOfThePanel) {
  struct Case {
    int mode, row_height;
  } const cases[] = {{0, 48}, {1, 20}, {2, 32}, {7, 32}, {-1, 32}};
  // Modes 0 and 1 have heights of their own, 48 and 20, while 2, 7 and -1 give 32. The lists must
  // still keep the mode as passed, so style_index is 7 or -1 there although the height is that of
  // mode 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ProgramListViews::ChangeListViewMode(carvelle_test::CurrentSession().list_views(),
                                         carvelle_test::CurrentSession().bank_signals(), c.mode);
    EXPECT_EQ(carvelle_test::CurrentSession().list_views().rows_height, c.row_height);
    for (int i = 0; i < 12; ++i) {
      EXPECT_EQ(Bank(i)->style_index, c.mode) << i;
      EXPECT_EQ(Bank(i)->row_height, c.row_height) << i;
    }
    EXPECT_EQ(bar_->Categories()->ProgramList()->style_index, c.mode)
        << "the category list keeps the mode itself";
    EXPECT_EQ(bar_->Categories()->ProgramList()->row_height, c.row_height);
  }
}

TEST_F(ListViews, SelectingAProgramMarksItInItsBankListAlone) {
  // Selections are planted in the category list and in banks 1 and 7 first. Choosing program 9 of
  // bank 3 must then put both of those bank rows back to -1, not merely set row 9 in its own list.
  bar_->Categories()->ProgramList()->PopulateBank(0);
  bar_->Categories()->ProgramList()->ListIndex(4);
  Bank(1)->ListIndex(5);
  Bank(7)->ListIndex(0);
  ProgramListViews::SelectBankProgram(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().output(), carvelle_test::SessionMidi().selection,
      carvelle_test::CurrentSession().bank_signals(), 3, 9, false);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Bank(i)->selected_row, i == 3 ? 9 : -1) << i;
  EXPECT_EQ(bar_->Categories()->ProgramList()->selected_row, 4)
      << "the category list is left alone";

  // Selecting by index stays within the rows and raises nothing.
  int raised = 0;
  // Connected after SelectBankProgram has run, so the count covers the direct ListIndex calls
  // alone. An index past the end stops at the last row, 200 becoming 127, while -5 becomes -1, no
  // selection.
  QObject::connect(Bank(3), &StoredProgramList::ValueChanged, [&raised](int) { ++raised; });
  struct Case {
    int asked, row;
  } const cases[] = {{200, 127}, {127, 127}, {0, 0}, {-5, -1}};
  for (const Case& c : cases) {
    Bank(3)->ListIndex(c.asked);
    EXPECT_EQ(Bank(3)->selected_row, c.row) << c.asked;
  }
  EXPECT_EQ(raised, 0);
}

}  // namespace
