/*
 * Runs the whole program over a loopback transport and works the sequencer window and its
 * functions dialog through menu items, clicks, keys and scrollers. The fixture starts the shell,
 * writes known sequences into both layers and resets the shared state afterwards, since windows
 * and modules are reached through statics that outlive a test. Results are read from the edit
 * buffer's bytes, from the widgets' captions and geometry, and from pixels of the piano roll. A
 * separate test paints both layers' miniatures when a folder for pictures is set.
 */
#include "sequencer/ui/SeqGP.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include "app/ApplicationShell.h"
#include "app/EditX.h"
#include "app/MenuEdit.h"
#include "controls/HorScrollClass.h"
#include "controls/KvoBut.h"
#include "controls/LedCheckClass.h"
#include "controls/SimpleLabel.h"
#include "editor/PanelSequencerCursors.h"
#include "editor/PanelWindowLinks.h"
#include "model/Additions_Module.h"
#include "model/App.h"
#include "model/Declaration_Module.h"
#include "model/ModuleNew.h"
#include "model/newUpdateModule.h"
#include "sequencer/PolySeqClass.h"
#include "sequencer/SeqPolyClass.h"
#include "sequencer/Sequen_Module.h"
#include "sequencer/ui/SeqEditCon.h"
#include "sequencer/ui/SeqPFun.h"
#include "sequencer/ui/SqS_Hor_Control.h"
#include "sequencer/ui/SqS_Surface_Control.h"
#include "support/EditBufferRig.h"
#include "support/TestEnvironment.h"

namespace {

uint8_t& Byte(int offset) { return Declaration_Module::EVL_EDIT.DATA[static_cast<size_t>(offset)]; }

// Layer `layer`: 16 steps; track 0 note `top` at step 2, track 2 note 60 at
// step 4 tied over steps 5 and 6.
void LoadSequence(int layer, int top) {
  for (int t = 0; t < 6; ++t) {
    for (int s = 0; s < 64; ++s) {
      Byte(SeqPolyClass::Offset_NOTE(layer, t) + s) = 60;
      Byte(SeqPolyClass::Offset_VEL(layer, t) + s) = t == 0 && s < 16 ? 0x80 : 0;
    }
  }
  Byte(SeqPolyClass::Offset_NOTE(layer, 0) + 2) = static_cast<uint8_t>(top);
  Byte(SeqPolyClass::Offset_VEL(layer, 0) + 2) = 0x80 | 100;
  Byte(SeqPolyClass::Offset_VEL(layer, 2) + 4) = 0x80 | 90;
  // Steps 5 and 6 keep velocity 0: the tie bit alone makes them continue the note of step 4, which
  // carries the velocity.
  Byte(SeqPolyClass::Offset_NOTE(layer, 2) + 5) = 0x80 | 60;
  Byte(SeqPolyClass::Offset_NOTE(layer, 2) + 6) = 0x80 | 60;
}

// Qt puts off a deleteLater until the event loop runs. This delivers just those waiting deletions,
// for all objects, without running other events.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void SaveShot(QWidget* widget, const char* name) {
  if (carvelle_test::ShotsFolder().isEmpty()) return;
  widget->grab().save(carvelle_test::ShotsFolder() + "/" + name + ".png");
}

// The running program over the test's loopback transport.
class RunningSequencer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to come before Start, so that the MIDI step is already replaced by one that simply
    // reports success.
    App::SetStartStep(App::StartStep::kMidi, [](QString*) { return true; });
    shell.Start();
    window = shell.MainWindow();
    window->TimerIntr().stop();
    LoadSequence(0, 72);
    LoadSequence(1, 43);
    Sequen_Module::Cur_Track = 0;
  }
  void TearDown() override {
    // The window is closed and its delayed deletion carried out before App::Reset, so no widget is
    // destroyed after the state it works on.
    newUpdateModule::ResetSequencerWindow();
    DeleteClosedWindows();
    Additions_Module::QuitLinks links;
    links.confirm = [] { return false; };
    Additions_Module::SetQuitLinks(links);
    App::Reset();
    carvelle::PanelWindowLinks::Reset();
  }
  SeqGP* Open(const char* item) {
    window->Menu()->Item(item)->trigger();
    SeqGP* sequencer = SeqGP::Instance();
    // An EXPECT and not an ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. After a failure the caller gets the null pointer.
    EXPECT_NE(sequencer, nullptr);
    return sequencer;
  }
  static QRgb SurfacePixel(SeqGP* sequencer, int x, int y) {
    return sequencer->SeqPE()->SqS_Surf()->Picture().pixel(x, y) & 0xFFFFFF;
  }

  carvelle_test::EditBufferRig rig;
  ApplicationShell shell;
  EditX* window = nullptr;
};

TEST_F(RunningSequencer, MenuOpensTheLayersWindowsWhichKeepTheirBounds) {
  ASSERT_TRUE(window->Menu()->Item("ParametersSequencerA")->isEnabled());
  SeqGP* a = Open("ParametersSequencerA");
  EXPECT_EQ(a->windowTitle(), "Poly Sequencer Layer A");
  EXPECT_EQ(a->size(), QSize(920, 700));
  EXPECT_TRUE(Seqen_Module::SeqWin_ON);
  EXPECT_EQ(a->SeqPE()->geometry(), QRect(0, 0, 920, 700));
  // Scrolled so that the highest note (72, track 0, step 2) has rows above it.
  SqS_Surface_Control* surface = a->SeqPE()->SqS_Surf();
  // With 43 rows scrolled off, the top row is note 84 and note 72 is 12 rows below it. Rows are 10
  // high and steps 30 wide, so its middle is at y 125.
  EXPECT_EQ(surface->pTop, 115 - 72);
  EXPECT_EQ(SurfacePixel(a, 2 * 30 + 15, 125), qRgb(228, 14, 55) & 0xFFFFFF);
  // The tied note of track 2 is one bar from step 4 through step 6.
  const int row60 = (127 - 60 - surface->pTop) * 10 + 5;
  // The points lie 3 pixels inside the bar's left end, in its middle and 3 pixels from its right
  // end, so a gap or a bar cut short would show.
  for (int x : {4 * 30 + 3, 5 * 30 + 15, 6 * 30 + 27}) EXPECT_EQ(SurfacePixel(a, x, row60), qRgb(19, 19, 218) & 0xFFFFFF) << x;
  SaveShot(a, "SeqGP_layerA");

  a->setGeometry(100, 120, 800, 600);
  a->close();
  EXPECT_FALSE(Seqen_Module::SeqWin_ON);
  // The instance is cleared at closing, before the window object itself has been deleted.
  EXPECT_EQ(SeqGP::Instance(), nullptr);
  DeleteClosedWindows();

  // The edit buffer shown anew while closed creates nothing.
  Declaration_Module::EVL_EDIT.Display_Sound();
  EXPECT_EQ(SeqGP::Instance(), nullptr);

  SeqGP* b = Open("ParametersSequencerB");
  // Layer B takes over the bounds layer A had when it closed; the two layers share one remembered
  // geometry.
  EXPECT_EQ(b->windowTitle(), "Poly Sequencer Layer B");
  EXPECT_EQ(b->geometry(), QRect(100, 120, 800, 600));
  EXPECT_EQ(b->SeqPE()->size(), QSize(800, 600));
  EXPECT_EQ(b->SeqPE()->SqS_Surf()->pTop, 115 - 60);  // track 2's note 60 is the highest

  // The panels' EDIT command for layer A closes B and opens A in its place.
  b->resize(760, 650);
  ModuleNew::SendCommandMessage(0, 100, 0, 0);
  SeqGP* a2 = SeqGP::Instance();
  ASSERT_NE(a2, b);
  EXPECT_EQ(a2->windowTitle(), "Poly Sequencer Layer A");
  // The position is still the old one, but the size is that of the resize just made, so bounds are
  // taken at closing.
  EXPECT_EQ(a2->geometry(), QRect(100, 120, 760, 650));
  DeleteClosedWindows();

  // The window never grows taller than 700.
  a2->resize(1000, 900);
  EXPECT_EQ(a2->height(), 700);
  EXPECT_EQ(a2->SeqPE()->size(), QSize(1000, 700));
}

TEST_F(RunningSequencer, EditBufferShownAnewReloadsTheOpenLayer) {
  SeqGP* a = Open("ParametersSequencerA");
  const int x = 9 * 30 + 15;
  const int y = (127 - 70 - a->SeqPE()->SqS_Surf()->pTop) * 10 + 5;
  // Taken before the edit, to show that the pixel really changes. Writing the bytes directly
  // repaints nothing by itself; Display_Sound makes the open window read them again.
  const QRgb empty = SurfacePixel(a, x, y);
  Byte(SeqPolyClass::Offset_NOTE(0, 0) + 9) = 70;
  Byte(SeqPolyClass::Offset_VEL(0, 0) + 9) = 0x80 | 100;
  Declaration_Module::EVL_EDIT.Display_Sound();
  EXPECT_NE(SurfacePixel(a, x, y), empty);
  EXPECT_EQ(SurfacePixel(a, x, y), qRgb(228, 14, 55) & 0xFFFFFF);

  // The clock followers' ruler calls reach the open window's step ruler.
  PanelSequencerCursors cursors;
  // Layers are numbered from 0, and -1 means that no sequencer window is open.
  EXPECT_EQ(cursors.SequencerWindowLayer(), 0);
  cursors.ruler_Pulse(5);
  EXPECT_EQ(a->SeqPE()->SHC()->Marker(), 5);
  cursors.ruler_Stop();
  EXPECT_EQ(a->SeqPE()->SHC()->Marker(), -1);

  // Keys go to the shared shortcuts ("7": arpeggiator A); "Play Notes" sets
  // the preview.
  const uint8_t arp = Byte(388);
  QTest::keyClick(a, Qt::Key_7);
  EXPECT_NE(Byte(388), arp);
  QTest::mouseClick(a->SeqPE()->AutoNOTE(), Qt::LeftButton, {}, QPoint(6, 7));
  EXPECT_TRUE(SeqX_Module::SEQ_EDIT->PlayNotes_Enabled);
  a->close();
  EXPECT_EQ(cursors.SequencerWindowLayer(), -1);
}

TEST_F(RunningSequencer, FunctionsDialogAppliesToTheTickedTracksAndRange) {
  SeqGP* a = Open("ParametersSequencerA");
  // The ticked tracks live in the model and not in the dialog, so they are cleared here before it
  // opens.
  Declaration_Module::EVL_SEQ->Track_E.fill(false);
  KvoBut* functions = a->SeqPE()->SeqFunctions();
  EXPECT_EQ(functions->geometry(), QRect(680, 3, 69, 17));
  QTest::mouseClick(functions, Qt::LeftButton, {}, QPoint(30, 8));
  SeqPFun* dialog = SeqPFun::Instance();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->windowTitle(), "Sequencer Functions");
  EXPECT_EQ(dialog->size(), QSize(654, 353));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(newUpdateModule::SeqPFun_Win);
  // The whole sequence is chosen and marked on the piano roll.
  EXPECT_EQ(dialog->StartCap()->xCaption, "1");
  EXPECT_EQ(dialog->EndCap()->xCaption, "16");
  SqS_Surface_Control* surface = a->SeqPE()->SqS_Surf();
  EXPECT_TRUE(surface->HasStepsSelected);
  const int row = 50;  // an empty row inside the tinted columns, and outside
  // Step 10 lies inside the marked range 0..15 and step 20 outside, in the same row.
  EXPECT_NE(SurfacePixel(a, 10 * 30 + 15, row), SurfacePixel(a, 20 * 30 + 15, row));
  SaveShot(dialog, "SeqPFun");

  // The scrollers set the range as the model stores it.
  dialog->ScrStart()->SetPosition(5, true);
  EXPECT_EQ(dialog->StartCap()->xCaption, "6");
  dialog->ScrEnd()->SetPosition(2, true);  // before the start: the start follows
  // The start stood at 5, so an end of 2 pulls it down to 2. Model, captions and the start
  // scroller must all show the new value, with the captions one higher.
  EXPECT_EQ(Declaration_Module::EVL_SEQ->SeqFunStart, 2);
  EXPECT_EQ(dialog->StartCap()->xCaption, "3");
  EXPECT_EQ(dialog->EndCap()->xCaption, "3");
  EXPECT_EQ(dialog->ScrStart()->Value, 2);
  dialog->ScrStart()->SetPosition(0, true);
  dialog->ScrEnd()->SetPosition(15, true);
  EXPECT_EQ(dialog->EndCap()->xCaption, "16");

  // No track: the message until the status timer's tick.
  auto click_row = [](QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
  };
  const QByteArray before = Declaration_Module::EVL_EDIT.getData();
  click_row(dialog->List2(), "Transpose Up");
  EXPECT_TRUE(dialog->Stat()->isVisible());
  EXPECT_EQ(dialog->Stat()->xCaption, "No track selected. Select tracks 1 - 6.");
  EXPECT_TRUE(dialog->Timer1().isActive());
  EXPECT_EQ(Declaration_Module::EVL_EDIT.getData(), before);
  // Calls the tick's handler directly instead of waiting for the timer to run out.
  dialog->Timer1_Action();
  EXPECT_FALSE(dialog->Stat()->isVisible());

  // Tracks 1 and 3 ticked by their boxes, then a function and a riff.
  QTest::mouseClick(dialog->TrE(0), Qt::LeftButton, {}, QPoint(5, 6));
  QTest::mouseClick(dialog->TrE(2), Qt::LeftButton, {}, QPoint(5, 6));
  EXPECT_TRUE(Declaration_Module::EVL_SEQ->Track_E[0]);
  EXPECT_FALSE(Declaration_Module::EVL_SEQ->Track_E[1]);
  EXPECT_TRUE(Declaration_Module::EVL_SEQ->Track_E[2]);
  (void)rig.SentSysex();
  click_row(dialog->List2(), "Transpose Up");
  EXPECT_EQ(Declaration_Module::EVL_SEQ->get_Value_Note(0, 0, 2), 73);
  EXPECT_EQ(Declaration_Module::EVL_SEQ->get_Value_Note(0, 2, 4), 61);
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  EXPECT_EQ(window->Menu()->Item("EditUndo")->text(), "Undo Transpose Up");
  EXPECT_FALSE(dialog->Stat()->isVisible());
  // The riff takes its base from step 0 of track 0, a rest whose note 60 the transpose left alone.
  // Steps 1 and 2 become 60 + 4 and 60 + 7, and the 67 replaces the transposed 73.
  click_row(dialog->List11(), "Major");
  EXPECT_EQ(window->Menu()->Item("EditUndo")->text(), "Undo riffs");
  EXPECT_EQ(Declaration_Module::EVL_SEQ->get_Value_Note(0, 0, 1), 64);  // from the rest at step 0, note 60
  EXPECT_EQ(Declaration_Module::EVL_SEQ->get_Value_Note(0, 0, 2), 67);

  // Closing the sequencer window closes the dialog and its range mark.
  a->close();
  EXPECT_EQ(SeqPFun::Instance(), nullptr);
  EXPECT_FALSE(newUpdateModule::SeqPFun_Win);
}

TEST(SequencerMiniatures, BothLayersPaintedForReview) {
  if (carvelle_test::ShotsFolder().isEmpty()) GTEST_SKIP() << "pictures only for review";
  carvelle_test::EditBufferRig rig;
  // No shell is started here, so the test makes the sequencer module itself and takes it down
  // again with Reset at the end.
  SeqX_Module::Constructor();
  LoadSequence(0, 72);
  LoadSequence(1, 43);
  QImage picture(860, 330, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::darkGray);
  QPainter g(&picture);
  SeqX_Module::SEQ_EDIT->Surface(0).PaintSequencer(g, 30, 60, 0, 0);
  SeqX_Module::SEQ_EDIT->Surface(1).PaintSequencer(g, 450, 60, 0, 0);
  g.end();
  picture.save(carvelle_test::ShotsFolder() + "/Sequencer_miniatures.png");
  SeqX_Module::Reset();
}

}  // namespace
