// The genetics view in the main window against the simulated instrument,
// worked with real mouse events: breeding, the kids list and its
// auditions, the top offspring filled by the arrow and by drags, and the
// layout for its height.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <utility>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/GeneratorEngine.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"
#include "support/ui/ListDrags.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/OffspringLists.h"
#include "ui/generators/PadControl.h"
#include "ui/widgets/ArrowButton.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

using carvelle::OffspringList;
using carvelle_test::TransferRig;

// The test session's genetics offspring.
EditorMemory::Offspring& Kids() { return carvelle_test::CurrentSession().offspring(); }

// The point is relative to the widget that receives the click, not to the window.
void Click(QWidget* w, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  QTest::mouseClick(w, Qt::LeftButton, keys, at);
}

// The centre of row `row` of a list, in its viewport.
QPoint RowAt(const OffspringList& list, int row) {
  // Does not scroll, so the row has to be in view already; the tests keep to the first ten rows.
  return list.visualRect(list.model()->index(row, 0)).center();
}

void DragFrom(OffspringList& list, QPoint from) { carvelle_test::DragFrom(list, from); }

// The drags `source` starts end on `target` as the platform would drop
// them, or, with nullptr, are cancelled.
void DropDragsOn(carvelle::ProgramListBox& source, QWidget* target) {
  // The runner takes the place of the platform's drag loop, which would wait for a real pointer.
  // It stays set on the source until another one replaces it.
  source.SetDragRunner([target](carvelle::ProgramListBox&, QDrag* drag) {
    if (target == nullptr) return;
    // The enter event comes first because a drop target decides there whether it accepts the data.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton,
                    Qt::NoModifier);
    // sendEvent returns after the target has handled the drop, so the event on the stack and the
    // drag's data are still valid throughout.
    QApplication::sendEvent(target, &drop);
  });
}

// Builds a whole main window for each test and switches it to the genetics view, with a simulated
// instrument to receive the MIDI and a scripted asker to answer messages.
class GeneticsView : public ::testing::Test {
 protected:
  GeneticsView() {
    // Messages are answered with OK at once, so that none waits for a user.
    asker.standing = carvelle::Answer::kOk;
    // The parameter table, as start-up builds it: the ranges breeding and
    // morphing keep to, and the group names.
    if (carvelle_test::CurrentSession().parameters().param_defs[0].caption_text.isEmpty())
      ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The view is opened through its menu item, the way a user gets there.
    window->Menu()->Item(QStringLiteral("OptionsProgramGenetics"))->trigger();
    Deliver();
    // Whatever was sent while the window opened is delivered first and then thrown away, so that
    // later dump counts start at zero.
    rig.instrument.ClearReceived();
  }
  // Members are destroyed in reverse order, which would take the asker away before the window.
  // Resetting here lets the window go while the asker and the rig still exist.
  ~GeneticsView() override { window.reset(); }
  void Deliver() { rig.midi.service().DeliverPending(); }
  // Counts the program dumps received since the last call and then empties the list, so each call
  // reports new ones only. Pending MIDI is delivered first, or a dump still waiting would be
  // missed.
  int TakeDumps() {
    Deliver();
    int dumps = 0;
    for (const QByteArray& message : rig.instrument.SysexReceived())
      dumps += message.startsWith(carvelle_test::Hex("F0 01 30 03"));
    rig.instrument.ClearReceived();
    return dumps;
  }
  // Fetches the view from the window on every call, so it must not be used once the window has
  // been reset.
  OffspringLists& G() { return *window->SndMut(); }
  static void PickRow(ProgramGridCanvas* grid, int row) {
    // Each click lands somewhere else, so that two are never a double click.
    static int shift = 0;
    // The x position runs 50, 60 up to 110, then 40, and starts over. The counter is static, so it
    // carries on from one test to the next.
    shift = (shift + 1) % 8;
    Click(grid,
          QPoint(40 + 10 * shift, static_cast<int>(row * grid->row_height + grid->row_height / 2)));
  }
  // Picks row 1 and row 2 as the parents and presses the button for the mode. Each pick also
  // auditions its program, so tests that count dumps afterwards must empty the list first.
  void Breed(int mode) {
    PickRow(G().MotherPicker(), 1);
    PickRow(G().FatherPicker(), 2);
    Click(G().GenerateButton(mode), QPoint(20, 8));
  }
  // Column 0 holds the running numbers and column 1 the names.
  QStringList TopTexts(int column) {
    QStringList texts;
    for (int r = 0; r < G().TopList()->ListCount(); ++r)
      texts << G().TopList()->CellText(r, column);
    return texts;
  }

  // Declared before the window, so the instrument exists for as long as the window does.
  TransferRig rig;
  std::unique_ptr<EditorWindow> window;
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
};

TEST_F(GeneticsView, BreedingNeedsBothParentsAndListsTheKids) {
  ASSERT_TRUE(G().isVisible());
  EXPECT_EQ(window->Views().DisplayView(), carvelle::EditorView::kGenetics);
  EXPECT_TRUE(G().loaded);
  PickRow(G().MotherPicker(), 1);
  EXPECT_EQ(TakeDumps(), 1);  // the parent is auditioned
  // One parent is not enough: the user gets a message, no kids are listed and the arrow stays
  // hidden.
  Click(G().GenerateButton(0), QPoint(20, 8));
  EXPECT_EQ(asker.Texts(), QStringList{"Please select Parent 1 and 2!"});
  EXPECT_EQ(G().Kids()->ListCount(), 0);
  EXPECT_FALSE(G().ArrowButtonView()->isVisible());

  PickRow(G().FatherPicker(), 2);
  Click(G().GenerateButton(0), QPoint(20, 8));  // "Mix"
  // Still the one message from before, so this breeding raised none.
  EXPECT_EQ(asker.asked.size(), 1u);
  ASSERT_EQ(G().Kids()->ListCount(), 128);
  EXPECT_TRUE(G().ArrowButtonView()->isVisible());
  // Numbers are padded to two digits and grow to three from 100 on.
  EXPECT_EQ(G().Kids()->CellText(0, 0), QStringLiteral("01"));
  EXPECT_EQ(G().Kids()->CellText(99, 0), QStringLiteral("100"));
  EXPECT_EQ(G().Kids()->CellText(127, 0), QStringLiteral("128"));
  EXPECT_EQ(G().Kids()->CellText(5, 1), Kids().children[5].Name());  // untrimmed
  EXPECT_EQ(G().Kids()->CellText(5, 1).size(), 20);
  EXPECT_EQ(TakeDumps(), 1);  // parent 2's audition; breeding sends nothing

  // The kids are drawn at random; the picture shows one fixed draw of the
  // same parents, so that two runs save the same picture.
  const auto parent = [](const ProgramGridCanvas* grid) {
    // Needs a selected row: the -1 that stands for no selection would become a huge index here.
    const size_t row = static_cast<size_t>(grid->selected_row);
    return std::pair{static_cast<int>(grid->banks[row]),
                     static_cast<int>(grid->program_slots[row])};
  };
  const auto [bank1, slot1] = parent(G().MotherPicker());
  const auto [bank2, slot2] = parent(G().FatherPicker());
  // The engine is called directly with the fixed seed 1, which replaces the kids without the view
  // knowing; hence the update before the picture is taken.
  ASSERT_TRUE(G().FilterPanel()->Engine().GeneratePx(carvelle_test::CurrentSession().banks(),
                                                     Kids(), 0, bank1, slot1, bank2, slot2, 1u));
  G().Kids()->update();
  controls_test::SaveShot(controls_test::Grab(G()), QStringLiteral("genetics"));

  // A parent that holds no program: nothing is bred, and the user is told.
  const QByteArray kid_before = Kids().children[0].Data();
  // Row 1 of the mother's picker is program 1 of bank 0, so emptying it takes the program away
  // from a parent that is still selected.
  carvelle_test::CurrentSession().banks()[0][1] = ProgramRecord();
  Click(G().GenerateButton(3), QPoint(20, 8));
  EXPECT_EQ(asker.asked.size(), 2u);
  // The kids of the last breeding are left as they were when a new one is refused.
  EXPECT_EQ(Kids().children[0].Data(), kid_before);
}

// Bank button 22 lists the kids. Before any breeding it does nothing, and the picker stays on bank
// 0.
TEST_F(GeneticsView, FromKidsListsTheOffspringBankOnceThereAreKids) {
  Click(G().FatherBankButton(22), QPoint(20, 8));  // before the first breeding: nothing
  EXPECT_EQ(G().FatherPicker()->banks.front(), 0);
  Breed(0);
  Click(G().MotherBankButton(22), QPoint(20, 8));
  ASSERT_EQ(G().MotherPicker()->row_count, 128);
  EXPECT_EQ(G().MotherPicker()->banks.front(), 12);
  // The new list starts without a selection, so a parent has to be picked again before the next
  // breeding.
  EXPECT_EQ(G().MotherPicker()->selected_row, -1);
  // The kids are also found in the session's bank 12, in the same order, which lets the picker
  // show them like any other bank.
  EXPECT_EQ(carvelle_test::CurrentSession().banks()[12][5].Data(), Kids().children[5].Data());
  EXPECT_EQ(G().MotherPicker()->CellCaption(0, 0), QStringLiteral("001"));
  EXPECT_EQ(G().MotherPicker()->CellCaption(0, 3), QString());
}

TEST_F(GeneticsView, KidSelectionAuditionsOnlyWithAutoAuditionOn) {
  Breed(0);
  (void)TakeDumps();
  OffspringList& kids = *G().Kids();
  Click(kids.viewport(), RowAt(kids, 4));
  EXPECT_EQ(G().kdrow, 4);
  EXPECT_EQ(TakeDumps(), 1);
  // An audition also loads the kid into the edit buffer; it is not just sent to the instrument.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            Kids().children[4].Data());

  Click(G().AutoAuditionCheck(), QPoint(5, 10));
  EXPECT_FALSE(G().auto_send);
  // Kept to show that, with auditions off, selecting a kid moves the selection but leaves the edit
  // buffer alone.
  const QByteArray edit = carvelle_test::CurrentSession().edit_buffer().program().Data();
  Click(kids.viewport(), RowAt(kids, 9));
  EXPECT_EQ(G().kdrow, 9);
  EXPECT_EQ(TakeDumps(), 0);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), edit);
}

TEST_F(GeneticsView, ArrowAndClearNumberTheTopOffspringFromOne) {
  Breed(1);
  Click(G().Kids()->viewport(), RowAt(*G().Kids(), 6));
  // The same kid may be added twice; duplicates are not filtered out.
  for (int i = 0; i < 2; ++i) Click(G().ArrowButtonView(), QPoint(14, 42));
  EXPECT_EQ(TopTexts(0), (QStringList{"001", "002"}));
  ASSERT_EQ(Kids().top_count, 2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Kids().top[static_cast<size_t>(i)].Data(), Kids().children[6].Data());
  // The top list shows names trimmed, unlike the kids list.
  EXPECT_EQ(TopTexts(1).front(), Kids().children[6].TrimName());

  Click(G().ClearTopButton(), QPoint(20, 8));
  EXPECT_EQ(Kids().top_count, 0);
  EXPECT_EQ(G().TopList()->ListCount(), 0);
  // Clearing the top list keeps the selection in the kids list, so the arrow can add kid 6 again,
  // and numbering restarts at 001.
  Click(G().ArrowButtonView(), QPoint(14, 42));
  EXPECT_EQ(TopTexts(0), QStringList{"001"});

  // Selecting an entry auditions it.
  (void)TakeDumps();
  Click(G().TopList()->viewport(), RowAt(*G().TopList(), 0));
  EXPECT_EQ(G().torow, 0);
  EXPECT_EQ(TakeDumps(), 1);
}

TEST_F(GeneticsView, KidsDraggedOntoTopOffspringJoinInOrderAndOwnDropsAddNothing) {
  Breed(0);
  OffspringList& kids = *G().Kids();
  OffspringList& top = *G().TopList();
  Click(kids.viewport(), RowAt(kids, 3));
  // Control adds row 5 to the selection instead of replacing row 3.
  Click(kids.viewport(), RowAt(kids, 5), Qt::ControlModifier);
  ASSERT_EQ(kids.SelectedRows(), (std::vector<int>{3, 5}));
  DropDragsOn(kids, top.viewport());
  // The drag starts on row 5 yet brings both selected kids, and they arrive in row order: 3, then
  // 5.
  DragFrom(kids, RowAt(kids, 5));
  ASSERT_EQ(Kids().top_count, 2);
  EXPECT_EQ(Kids().top[0].Data(), Kids().children[3].Data());
  EXPECT_EQ(Kids().top[1].Data(), Kids().children[5].Data());

  // The top list's own rows dropped back on it add nothing.
  Click(top.viewport(), RowAt(top, 0));
  DropDragsOn(top, top.viewport());
  DragFrom(top, RowAt(top, 0));
  EXPECT_EQ(Kids().top_count, 2);
  // The view sets this flag while the top list drags its own rows. Left on, it would make the next
  // drop from the kids list look like one of those.
  EXPECT_FALSE(G().top_list_dragging);

  // A cancelled drag of its own rows does not swallow the next drop.
  DropDragsOn(top, nullptr);
  DragFrom(top, RowAt(top, 0));
  EXPECT_FALSE(G().top_list_dragging);
  DropDragsOn(kids, top.viewport());
  // A plain click replaces the earlier selection, so this drag carries kid 7 alone.
  Click(kids.viewport(), RowAt(kids, 7));
  DragFrom(kids, RowAt(kids, 7));
  ASSERT_EQ(Kids().top_count, 3);
  EXPECT_EQ(Kids().top[2].Data(), Kids().children[7].Data());

  // A text from elsewhere adds nothing.
  QMimeData text;
  text.setText(QStringLiteral("hello"));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(top.viewport(), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(top.viewport(), &drop);
  EXPECT_EQ(Kids().top_count, 3);
}

TEST_F(GeneticsView, TopOffspringStopsAtItsLimitWithoutAWord) {
  Breed(2);
  // Setting the size and count directly leaves one free place without 999 separate adds. The
  // vector's size and top_count are separate: the count says how many entries are in use.
  Kids().top.resize(OffspringLists::kTopLimit);
  Kids().top_count = OffspringLists::kTopLimit - 1;
  // The add that takes the last place already returns false, although the entry is stored and the
  // count goes from 999 to 1000.
  EXPECT_FALSE(G().AddToTopOf(Kids().children[0]));
  EXPECT_EQ(Kids().top_count, OffspringLists::kTopLimit);
  EXPECT_EQ(G().TopList()->ListCount(), OffspringLists::kTopLimit);
  EXPECT_EQ(G().TopList()->CellText(999, 0), QStringLiteral("1000"));
  (void)G().AddToTopOf(Kids().children[1]);
  // With the list full, another program changes neither the count nor the list.
  EXPECT_EQ(Kids().top_count, OffspringLists::kTopLimit);
  EXPECT_EQ(G().TopList()->ListCount(), OffspringLists::kTopLimit);
  EXPECT_FALSE(G().AddToTopOf(ProgramRecord()));  // not a program
  EXPECT_TRUE(asker.asked.empty());
}

// From 344 on, the lists are 334 lower than the view and the filter panel 48 lower: 344 gives 10
// and 296, 600 gives 266 and 552. Below that the sizes stay as they were.
TEST_F(GeneticsView, SizeFollowsTheHeightFromThreeHundredFortyFour) {
  struct Case {
    int height, lists, filter;
  } const cases[] = {{9, 272, 556}, {343, 272, 556}, {344, 10, 296}, {600, 266, 552}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    // The sizes are put back before each case; otherwise an ignored height would show the result
    // of the case before it.
    G().Kids()->resize(192, 272);
    G().TopList()->resize(192, 272);
    G().FilterPanel()->resize(389, 556);
    G().SetBounds(20, 46, 1000, c.height);
    EXPECT_EQ(G().Kids()->height(), c.lists);
    EXPECT_EQ(G().TopList()->height(), c.lists);
    EXPECT_EQ(G().FilterPanel()->height(), c.filter);
    EXPECT_EQ(G().Pad()->x(), 870);
  }
  // At 600: 13 rows fit; 13 rows show no bar, 14 show it with maximum 2.
  Breed(0);
  // Uses the height of 600 left by the last case, so the order of the table matters here.
  for (int i = 0; i < 13; ++i) (void)G().AddToTopOf(Kids().children[0]);
  EXPECT_FALSE(G().TopListScrollBar()->isVisibleTo(&G()));
  (void)G().AddToTopOf(Kids().children[0]);
  EXPECT_TRUE(G().TopListScrollBar()->isVisibleTo(&G()));
  EXPECT_EQ(G().TopListScrollBar()->max_value, 2);
}

}  // namespace
