// The sample browser, opened from an instrument display of the voice
// editor, against a small sample list.
#include "ui/globals/SampleSelectWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "io/ResourceFiles.h"
#include "model/EditBuffer.h"
#include "pictures/PictureBook.h"
#include "services/CurrentSamples.h"
#include "services/KnobFilm.h"
#include "support/EditBufferRig.h"
#include "support/SampleLists.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/editor/GroupPanel.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/KnobGroupCanvas.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/TextLabel.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::SampleList;
using Nrpns = std::vector<std::pair<int, int>>;

// Drives the real editor window and its sample browser with synthetic mouse clicks, then checks
// both ends of each choice: the edit buffer's bytes and the messages recorded by `rig`. The
// fixture stores a sample list and an instrument selection first, so a click on that instrument's
// display has something to open on. The session and its windows are reached through global
// accessors and outlive a test, which is why the destructor takes the browser down.
class SampleBrowser : public ::testing::Test {
 protected:
  SampleBrowser() {
    // Each entry reads {{group, category}, number of samples}: group 2 holds three samples in
    // category 5 and two in category 3, group 3 holds one in category 5. The counts expected in
    // the button captions come from here.
    EXPECT_TRUE(carvelle_test::CurrentSession().samples().Save(
        carvelle_test::CurrentSession().banks(),
        SampleList({{{2, 5}, 3}, {{2, 3}, 2}, {{3, 5}, 1}})));
    (void)KnobFilm::BuildKnobFilm(
        carvelle_test::CurrentPictures(),
        KnobFilmData(carvelle_test::SessionIo().resource_files));  // the knobs' pictures
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    // The shell has to be connected before the first display click, because the window and the
    // shell are built separately here.
    shell.ConnectMenuRequests(*window);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Layer B, instrument 2: USER 2, "6. Drums", its sample 1.
    ProgramRecord& edit = carvelle_test::CurrentSession().edit_buffer().program();
    // Bytes 2147, 2148 and 2149 hold the group, the sample number and the category of this
    // instrument. Sample and category count from 0, so category 5 shows as "6. Drums" and sample 1
    // is the second row.
    edit.data_bytes[2147] = 2;
    edit.data_bytes[2148] = 1;
    edit.data_bytes[2149] = 5;
    // Reading the sent messages also empties the record, so what a test reads later was sent by
    // its own actions and not by this setup.
    rig.SentNrpns();
    rig.SentSysex();
  }
  ~SampleBrowser() override {
    // The browser is looked up again instead of being remembered, since a test may have closed it
    // and a new one may have been opened.
    if (SampleSelectWindow* open = SampleSelectWindow::Existing(carvelle_test::CurrentWindows()))
      delete open;
    window.reset();
  }
  // A click on the instrument display of instrument `instrument` of `layer`.
  void ClickDisplay(int layer, int instrument) {
    LayerContainer* container = layer == 0 ? window->EdPA() : window->EdPB();
    QTest::mouseClick(container->GroupPanelAt(instrument), Qt::LeftButton, {}, QPoint(100, 50));
  }
  void ClickRow(SampleSelectWindow& browser, int row) {
    // Rows are 22 pixels high and the click lands in the middle of one: row 2 gives y = 22 * 2 +
    // 11 = 55.
    QTest::mouseClick(browser.sample_grid, Qt::LeftButton, {}, QPoint(60, 22 * row + 11));
  }

  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  // Declared last so that it would be destroyed before the shell and the rig, even without the
  // explicit reset in the destructor.
  std::unique_ptr<EditorWindow> window;
};

TEST_F(SampleBrowser, OpensOnTheInstrumentItWasClickedFor) {
  ClickDisplay(1, 2);
  SampleSelectWindow* browser = SampleSelectWindow::Existing(carvelle_test::CurrentWindows());
  ASSERT_NE(browser, nullptr);
  EXPECT_TRUE(browser->isVisible());
  EXPECT_EQ(browser->windowTitle(), "Sample Select");
  EXPECT_EQ(browser->size(), QSize(683, 458));
  // Layer 1, instrument 2 must lead to the same three bytes that the constructor filled; a wrong
  // offset would make the browser edit another instrument.
  EXPECT_EQ((std::vector<int>{browser->GroupParameter(), browser->SampleParameter(), browser->CategoryParameter()}),
            (std::vector<int>{2147, 2148, 2149}));
  EXPECT_EQ(browser->button_group->caption_text, "USER 2");
  EXPECT_EQ(browser->category_text->text(), "Category: 6. Drums (3)");
  EXPECT_EQ(browser->category_buttons[5]->caption_text, "Drums (3)");
  EXPECT_EQ(browser->category_buttons[3]->caption_text, "Choir (2)");
  EXPECT_EQ(browser->category_buttons[0]->caption_text, "Ambience (0)");
  EXPECT_EQ(browser->sample_grid->row_count, 3);
  EXPECT_EQ(browser->sample_grid->selected_row, 1);  // the instrument's sample is marked
  // The sample's name is padded to 21 characters behind three spaces, so "G2 C5 S1" with its 8
  // characters gets 13 trailing spaces.
  EXPECT_EQ(browser->SampleCaption(1, 0), "   " + QString("G2 C5 S1").leftJustified(21));
  for (int knob : {2115, 2171, 2145})
    EXPECT_NE(browser->instrument_mix->Knob(knob), nullptr) << knob;
  // Opening only reads the edit buffer. A message here would mean that showing the browser already
  // changes the instrument.
  EXPECT_TRUE(rig.SentNrpns().empty());

  // Another display does not retarget the open browser.
  ClickDisplay(0, 1);
  EXPECT_EQ(SampleSelectWindow::Existing(carvelle_test::CurrentWindows()), browser);
  EXPECT_EQ(browser->sample_layer, 1);
  EXPECT_EQ(browser->sample_instrument, 2);
  if (!carvelle_test::ShotsFolder().isEmpty()) browser->grab().save(carvelle_test::ShotsFolder() + "/SampleWin.png");
}

TEST_F(SampleBrowser, EachChoiceIsOneUndoStepAndOneNrpn) {
  ClickDisplay(1, 2);
  SampleSelectWindow& browser = *SampleSelectWindow::Existing(carvelle_test::CurrentWindows());
  // The undo history belongs to the shared session, so steps are counted relative to this value
  // instead of from 0.
  const int steps = carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();
  ClickRow(browser, 2);
  // One click gives exactly one message, parameter 2148 with the row number as its value. The
  // comparison empties the record, so the next one sees only the category click.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{2148, 2}}));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes[2148], 2);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), steps + 1);

  QTest::mouseClick(browser.category_buttons[3], Qt::LeftButton, {}, QPoint(45, 9));
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{2149, 3}}));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes[2148],
            2);  // the sample number stays
  EXPECT_EQ(browser.sample_grid->row_count, 2);
  // Choir has two samples, rows 0 and 1, while byte 2148 still holds 2, so no row can be marked.
  EXPECT_EQ(browser.sample_grid->selected_row, -1);  // sample 2 is not in this category
  EXPECT_EQ(browser.category_text->text(), "Category: 4. Choir (2)");

  // Calls the menu's handler directly, which avoids opening a popup menu in the test.
  browser.GroupMenuChosen(3);  // "USER 3"
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{2147, 3}}));
  EXPECT_EQ(browser.button_group->caption_text, "USER 3");
  // The category is still 3, and the list has nothing for group 3 in that category.
  EXPECT_EQ(browser.sample_grid->row_count, 0);
  EXPECT_EQ(browser.category_buttons[5]->caption_text, "Drums (0)");  // one sample reads 0
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), steps + 3);

  // Undo takes back the latest of the three steps, the group choice, so byte 2147 goes from 3 back
  // to 2.
  carvelle_test::CurrentSession().edit_buffer().undo_history().FunctionUndo();
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().data_bytes[2147], 2);
}

TEST_F(SampleBrowser, ReceivedListIsAnnouncedUntilTheTimerTicks) {
  ClickDisplay(1, 2);
  SampleSelectWindow& browser = *SampleSelectWindow::Existing(carvelle_test::CurrentWindows());
  QTest::mouseClick(browser.request_button, Qt::LeftButton, {}, QPoint(50, 9));
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{Hex("F0 01 30 68 F7")});
  // The button stays disabled from the request until the receive timer's action runs; the arrival
  // of the list alone does not enable it.
  EXPECT_FALSE(browser.request_button->isEnabled());
  // While the answer is awaited the caption loses its count: "Drums (3)" becomes plain "Drums".
  EXPECT_EQ(browser.category_buttons[5]->caption_text, "Drums");

  // A damaged list announces nothing; a good one, as the main window
  // receives it, is announced.
  window->SaveSamples(SampleList({{{2, 5}, 7}}).chopped(2) + QByteArray("\xF7", 1));
  // The damaged list is one byte shorter than the good one yet still ends in F7, so a proper end
  // byte is not enough for it to be accepted.
  EXPECT_FALSE(browser.receive_caption->isVisible());
  EXPECT_FALSE(browser.receive_timer.isActive());
  window->SaveSamples(SampleList({{{2, 5}, 7}}));
  EXPECT_TRUE(browser.receive_caption->isVisible());
  EXPECT_EQ(browser.receive_caption->text(), "Reveived");
  EXPECT_TRUE(browser.receive_timer.isActive());
  EXPECT_EQ(browser.category_buttons[5]->caption_text, "Drums (7)");
  EXPECT_FALSE(browser.request_button->isEnabled());
  // Runs the timer's action by hand, so the test need not wait for the real interval.
  browser.ReceiveTimerAction();
  EXPECT_FALSE(browser.receive_caption->isVisible());
  EXPECT_TRUE(browser.request_button->isEnabled());
}

TEST_F(SampleBrowser, DoubleClickPicksTheSampleAndCloses) {
  ClickDisplay(1, 2);
  SampleSelectWindow& browser = *SampleSelectWindow::Existing(carvelle_test::CurrentWindows());
  // Two clicks on the same row count as the double click. The first changes the sample from 1 to 0
  // and the second closes the browser without sending again, hence the single message expected
  // below.
  ClickRow(browser, 0);
  ClickRow(browser, 0);
  // Deferred deletions normally wait for the event loop, so they are delivered here before the
  // browser is looked up. The `browser` reference must not be used after this line.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(SampleSelectWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{2148, 0}}));
  // The next opening starts afresh, its request button enabled.
  ClickDisplay(1, 2);
  ASSERT_NE(SampleSelectWindow::Existing(carvelle_test::CurrentWindows()), nullptr);
  EXPECT_TRUE(
      SampleSelectWindow::Existing(carvelle_test::CurrentWindows())->request_button->isEnabled());
}

}  // namespace
