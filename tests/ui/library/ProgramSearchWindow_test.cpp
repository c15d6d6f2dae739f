/*
 * Drives the program search window with simulated keys and mouse clicks, then checks the session's
 * selection, its edit buffer, the MIDI bytes sent and the window's own texts. The fixture fills
 * the session's banks with known names, and the tests open the window on that same session, so a
 * find shows up as a changed current bank and program. Closed windows are deleted through Qt's
 * deferred delete, which the tests run by hand before they open another. The last test builds the
 * combo box alone, without window or fixture.
 */
#include "ui/widgets/ProgramSearchWindow.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "midi/KeyboardSettings.h"
#include "model/EditBuffer.h"
#include "support/MidiTestRig.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/ui/WindowsForTest.h"
#include "ui/widgets/ProgramSearchCombo.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using carvelle_test::SimulatedInstrument;

void Name(int bank, int slot, const QString& name) {
  // Each place gets its own pattern number, for example bank 2, slot 9 gives 2 * 128 + 9 = 265.
  // The name is set after the data, so the pattern does not decide what the search sees.
  ProgramRecord& p = carvelle_test::CurrentSession().banks()[bank][slot];
  (void)p.SetData(carvelle_test::PatternProgram(static_cast<uint32_t>(bank * 128 + slot)));
  p.SetNameA(name);
}

class ProgramSearch : public ::testing::Test {
 protected:
  // Refills all 128 slots of 12 banks before each test, so a name changed by an earlier test
  // cannot carry over.
  ProgramSearch() : instrument_(&rig_.service(), MidiTestRig::kInstrumentPort) {
    for (int bank = 0; bank < 12; ++bank) {
      for (int slot = 0; slot < 128; ++slot) Name(bank, slot, QString("B%1 S%2").arg(bank).arg(slot));
    }
    // These names must follow the loop, which would otherwise overwrite them.
    Name(0, 4, "Warm Pad");
    Name(2, 9, "Warm Pad");   // the same name later in bank order
    Name(9, 0, "Add-on Only");  // Add-on banks are not searched
    // A starting place that no test searches for, so a find always shows as a change.
    carvelle_test::SessionMidi().selection.current_bank = 5;
    carvelle_test::SessionMidi().selection.current_program = 77;
    carvelle_test::SessionMidi().keyboard.midi_channel = 2;
  }
  ~ProgramSearch() override {
    // Covers a test that ended early or with its window still open. The destructor body runs
    // before the members are destroyed, so the window goes while the rig still exists.
    if (ProgramSearchWindow* open = ProgramSearchWindow::Current(carvelle_test::CurrentWindows()))
      delete open;
  }

  // The search window over the run's session.
  static ProgramSearchWindow* ShowSearch() {
    carvelle::Session& session = carvelle_test::CurrentSession();
    return ProgramSearchWindow::Show(
        carvelle_test::CurrentWindows(), carvelle_test::SessionMidi().selection, session.banks(),
        session.bank_signals(), session.output(), session.edit_buffer());
  }

  // Must stay declared before instrument_, whose constructor takes the address of the rig's
  // service.
  MidiTestRig rig_;
  SimulatedInstrument instrument_;
};

TEST_F(ProgramSearch, TypedNameInOtherCaseSelectsTheFirstMatchAndTellsTheInstrument) {
  ProgramSearchWindow* search = ShowSearch();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
  ProgramSearchCombo* box = search->search_box;
  // Of the 12 filled banks just the first 8 are listed: 8 * 128 = 1024 rows, the last at index
  // 1023.
  EXPECT_EQ(box->count(), 1024);
  EXPECT_EQ(box->list_last_index, 1023);
  // Places are shown counting from one: bank 0 reads U1, bank 4 reads F1 and bank 7 reads F4,
  // while slot 127 reads P128.
  EXPECT_EQ(box->itemText(0), "U1  P1   B0 S0");
  EXPECT_EQ(box->itemText(1023), "F4  P128   B7 S127");
  EXPECT_EQ(box->FindSelected("add-on only"), -1);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 5);  // opening selects nothing
  // Drops whatever was sent before, so the comparison below sees just what the typing causes.
  rig_.TakeSent();

  // Keys arrive one at a time, so the box also sees "wARM pA" and shorter texts. The exact list of
  // messages below fails if any of those selects a program too.
  QTest::keyClicks(box->lineEdit(), "wARM pAD");
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 0);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 4);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            carvelle_test::CurrentSession().banks()[0][4].Data());
  // The first two messages are a bank select (controller 32, value 0) and a program change to 4.
  // Their low status digit is the 2 set as midi_channel in the fixture.
  EXPECT_EQ(rig_.TakeSent(),
            (std::vector<QByteArray>{Hex("B2 20 00"), Hex("C2 04"), Hex("F0 01 30 05 00 04 F7")}));
  // Delivery has to run before the simulated instrument is asked what it received.
  rig_.service().DeliverPending();
  EXPECT_EQ(instrument_.ProgramChanges(), (std::vector<std::pair<int, int>>{{0, 4}}));
  EXPECT_EQ(search->status_label->text(), "U1  P5   Warm Pad");

  if (!carvelle_test::ShotsFolder().isEmpty()) {
    search->grab().save(carvelle_test::ShotsFolder() + "/program-search.png");
  }

  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(search->isVisible());
  // Runs the pending delete now, as the test does not return to an event loop that would do it
  // before the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ProgramSearchWindow::Current(carvelle_test::CurrentWindows()), nullptr);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program,
            4);  // the found program stays current
}

// Every row of the drop-down gives its program's place, so programs of one
// name tell apart, and picking a row takes that very program; Return then
// ends the search.
TEST_F(ProgramSearch, EachRowGivesItsPlaceAndPickingOneTakesThatProgram) {
  Name(7, 127, "WWWWWWWWWWWWWWWWWWWW");  // the widest name there is
  ProgramSearchWindow* search = ShowSearch();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
  ProgramSearchCombo* box = search->search_box;
  // The row is bank * 128 + slot, so row 4 * 128 + 99 = 611 is bank 4, slot 99, shown as F1 P100.
  struct Case {
    int row;
    const char* text;
  } const rows[] = {
      {4, "U1  P5   Warm Pad"},
      {2 * 128 + 9, "U3  P10   Warm Pad"},
      {4 * 128 + 99, "F1  P100   B4 S99"},
      {7 * 128 + 127, "F4  P128   WWWWWWWWWWWWWWWWWWWW"},
  };
  for (const Case& c : rows) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(box->itemText(c.row), c.text);
  }

  // The second "Warm Pad", picked from the list.
  box->showPopup();
  QAbstractItemView* view = box->view();
  // Row 1023 holds the name of twenty W's set above, so a list wide enough for it fits the other
  // rows.
  EXPECT_GE(view->viewport()->width(), box->fontMetrics().horizontalAdvance(box->itemText(1023)))
      << "the widest row reads whole";
  const QModelIndex second = view->model()->index(2 * 128 + 9, 0);
  // Row 265 can lie outside the visible part of the list, where a click at its rectangle would
  // miss the viewport.
  view->scrollTo(second);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(second).center());
  // Typing this name would take bank 0, slot 4, so bank 2 proves that the row decides, not the
  // name.
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 2);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 9);
  EXPECT_EQ(search->status_label->text(), "U3  P10   Warm Pad");
  // The field now holds the whole row text, not a bare program name, and Return must still accept
  // it.
  EXPECT_EQ(box->lineEdit()->text(), "U3  P10   Warm Pad");
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  EXPECT_FALSE(search->isVisible()) << "a picked row is no unmatched name";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Checks that a find needs the whole name: "Warm" finds nothing while it only begins "Warm Pad",
// but finds bank 1, slot 0 once a program has exactly that name.
TEST_F(ProgramSearch, PartialNamesFindNothingAndOpeningAgainShowsChangedNames) {
  ProgramSearchWindow* search = ShowSearch();
  EXPECT_EQ(ShowSearch(), search);  // one window at a time
  rig_.TakeSent();
  QTest::keyClicks(search->search_box->lineEdit(), "Warm");
  EXPECT_TRUE(rig_.TakeSent().empty());
  EXPECT_EQ(search->status_label->text(), "Search for Program:");
  QTest::keyClick(search->search_box->lineEdit(), Qt::Key_Escape);
  EXPECT_FALSE(search->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // Renamed while no window is open, so the find below depends on the next opening picking up the
  // current names.
  Name(1, 0, "Warm");
  search = ShowSearch();
  QTest::keyClicks(search->search_box->lineEdit(), "warm");
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_bank, 1);
  EXPECT_EQ(carvelle_test::SessionMidi().selection.current_program, 0);
}

// Return on a name that matches nothing says so and keeps the window with
// the text, which Backspace mends; Return on a match or an empty box, Tab,
// and Escape close the window.
TEST_F(ProgramSearch, ReturnOnANameThatMatchesNothingSaysSoAndKeepsTheText) {
  struct Case {
    const char* name;
    const char* typed;
    Qt::Key key;
    // Whether the window is still open after the key. Cases with true go on to mend the text and
    // close with the same key.
    bool stays;
  };
  const Case cases[] = {
      {"Return on no name", "Warm Pda", Qt::Key_Return, true},
      {"Enter on no name", "warm", Qt::Key_Enter, true},
      {"Return on a match", "warm pad", Qt::Key_Return, false},
      {"Return on nothing typed", "", Qt::Key_Return, false},
      {"Tab", "Warm Pda", Qt::Key_Tab, false},
      {"Escape", "Warm Pda", Qt::Key_Escape, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramSearchWindow* search = ShowSearch();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(search));
    QLineEdit* field = search->search_box->lineEdit();
    QTest::keyClicks(field, c.typed);
    QTest::keyClick(field, c.key);
    EXPECT_EQ(search->isVisible(), c.stays);
    if (c.stays) {
      EXPECT_EQ(search->status_label->text(), ProgramSearchWindow::NothingMatchedText());
      EXPECT_EQ(field->text(), c.typed);
      // Backspace and Control shortcuts mend the text, and a whole name
      // then finds its program.
      QTest::keyClick(field, Qt::Key_Backspace);
      // "Warm Pda" becomes "Warm Pd": the failed Return left the text editable with the cursor at
      // its end.
      EXPECT_EQ(field->text(), QString(c.typed).chopped(1));
      // Selects the whole text so the next typing replaces it; otherwise the field would read
      // "Warm PdWarm Pad".
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      EXPECT_TRUE(search->isVisible());
      QTest::keyClicks(field, "Warm Pad");
      EXPECT_EQ(field->text(), "Warm Pad");
      EXPECT_TRUE(search->status_label->text().startsWith("U1  P5   "))
          << search->status_label->text().toStdString();
      // The key that was refused before now closes the window, because the text matches a program.
      QTest::keyClick(field, c.key);
      EXPECT_FALSE(search->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Stops the loop if the old window survives, since ShowSearch would hand it back with the
    // previous case's text.
    ASSERT_EQ(ProgramSearchWindow::Current(carvelle_test::CurrentWindows()), nullptr);
  }
}

TEST(ProgramSearchCombo, OtherModesLeaveTheBoxHiddenEmptyAndInert) {
  ProgramSearchCombo box(
      carvelle_test::SessionMidi().selection, carvelle_test::CurrentSession().banks(),
      carvelle_test::CurrentSession().bank_signals(), carvelle_test::CurrentSession().output(),
      carvelle_test::CurrentSession().edit_buffer());
  // Shown first, so the hidden state checked below comes from PrepareSearch and not from a box
  // that was never shown.
  box.show();
  box.PrepareSearch(-1, "3");
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.count(), 0);
  // The last index is one less than the count, so an empty list gives -1, just as 1024 rows give
  // 1023.
  EXPECT_EQ(box.list_last_index, -1);
  EXPECT_TRUE(box.search_mode.isEmpty());
  EXPECT_EQ(box.FindSelected(""), -1);
}

}  // namespace
