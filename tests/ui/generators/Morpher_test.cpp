// The morpher view in the main window against the simulated instrument,
// worked with real mouse events: what reaches the instrument's edit buffer
// on the first showing, on slider moves, on program picks and on filter
// changes; the layout for its height; the settings file written on hiding
// and at quit.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMouseEvent>
#include <QTest>
#include <memory>

#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "services/DataFiles.h"
#include "services/GeneratorEngine.h"
#include "services/Morphing.h"
#include "services/QuitSequence.h"
#include "support/QuitAnswers.h"
#include "support/SessionForTest.h"
#include "support/TransferRig.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/generators/GeneratorFilterPanel.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/ControlTestSupport.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/ProgramGridCanvas.h"
#include "ui/widgets/TextLabel.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

using carvelle_test::TransferRig;

constexpr carvelle::EditorView kMorpherView = carvelle::EditorView::kMorpher;
constexpr carvelle::EditorView kVoiceView = carvelle::EditorView::kVoice;

void Press(QWidget* w, QPoint at) { QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at); }
void Release(QWidget* w, QPoint at) { QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at); }
void MoveHeld(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}
void Click(QWidget* w, QPoint at) {
  Press(w, at);
  Release(w, at);
}

QString SettingsPath() {
  return DataFiles::PathPreferences() +
         GeneratorEngine::SettingsFileName(GeneratorEngine::kMorpherCode);
}

// The main window over the simulated instrument with the stored banks of
// the transfer rig, shown, no morpher settings file yet.
class MorpherView : public ::testing::Test {
 protected:
  MorpherView() {
    // The parameter table, as start-up builds it: the ranges breeding and
    // morphing keep to, and the group names.
    if (carvelle_test::CurrentSession().parameters().param_defs[0].caption_text.isEmpty())
      ProgramParameters::BuildParameterTable(carvelle_test::CurrentSession().edit_buffer());
    QFile::remove(SettingsPath());
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    (void)carvelle_test::CurrentSession().edit_buffer().program().SetData(
        TransferRig::EditorProgram(11, 11));
    Deliver();
    rig.instrument.ClearReceived();
  }
  ~MorpherView() override {
    window.reset();
    QFile::remove(SettingsPath());
  }

  void Deliver() { rig.midi.service().DeliverPending(); }
  // The edit-buffer dumps the instrument received since the last call.
  std::vector<QByteArray> TakeDumps() {
    Deliver();
    std::vector<QByteArray> dumps;
    for (const QByteArray& message : rig.instrument.SysexReceived()) {
      if (message.startsWith(carvelle_test::Hex("F0 01 30 03"))) dumps.push_back(message);
    }
    rig.instrument.ClearReceived();
    return dumps;
  }
  MorpherPanel& M() { return *window->Morpher(); }
  void ShowMorpher() { window->Menu()->Item(QStringLiteral("OptionsMorpher"))->trigger(); }
  // Drags the slider's thumb from where it stands to each x in turn.
  void DragSlider(std::initializer_list<int> xs) {
    ListScrollBar* bar = M().ScrollBar();
    const QPoint grab(bar->CalculateTop() + 21, 8);
    Press(bar, grab);
    QPoint last = grab;
    for (int x : xs) {
      last = QPoint(x, 8);
      MoveHeld(bar, last);
    }
    Release(bar, last);
  }
  // A click on row `row` of a program grid.
  static void PickRow(ProgramGridCanvas* grid, int row) {
    // Each click lands somewhere else, so that two are never a double click.
    static int shift = 0;
    shift = (shift + 1) % 8;
    Click(grid,
          QPoint(40 + 10 * shift, static_cast<int>(row * grid->row_height + grid->row_height / 2)));
  }
  QByteArray Step(int s) {
    return M().FilterPanel()->Engine().morph_series().morphers[static_cast<size_t>(s)].Data();
  }

  TransferRig rig;
  std::unique_ptr<EditorWindow> window;
};

TEST_F(MorpherView, FirstShowingBuildsTheMorphButSendsNothing) {
  const QByteArray edit_before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  ShowMorpher();
  ASSERT_TRUE(M().isVisible());
  EXPECT_EQ(window->Views().DisplayView(), kMorpherView);
  EXPECT_TRUE(TakeDumps().empty());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), edit_before);
  EXPECT_EQ(M().slider_tag, -1);
  EXPECT_EQ(M().ScrollBar()->current_value, 41);
  EXPECT_EQ(M().ScrollBar()->Caption(), QStringLiteral("41 %"));
  EXPECT_EQ(M().PickerA()->selected_row, 50);
  EXPECT_EQ(M().PickerB()->selected_row, 93);
  EXPECT_EQ(M().PickerA()->banks.front(), 4);
  const ProgramRecord& a = carvelle_test::CurrentSession().banks()[4][50];
  EXPECT_EQ(M().TopLabel()->text(), carvelle::FormatPrg(4, 50) + "  " + a.TrimName());
  EXPECT_EQ(M().MiddleLabel()->text(), QStringLiteral(" to -> "));
  EXPECT_EQ(M().FilterPanel()->Engine().morph_a.Data(), a.Data());
  EXPECT_TRUE(M().FilterPanel()->Engine().morph_series().morphers[41].OK());
  // The morpher's own exclusions come on top of the exempt rows.
  EXPECT_TRUE(M().FilterPanel()->Filter().Mark(59));
  EXPECT_TRUE(M().FilterPanel()->Filter().Mark(60));
  EXPECT_TRUE(M().FilterPanel()->Filter().Mark(32));
  EXPECT_FALSE(M().FilterPanel()->Filter().Mark(58));
  controls_test::SaveShot(controls_test::Grab(M()), QStringLiteral("morpher"));
  controls_test::SaveShot(controls_test::Grab(*M().FilterPanel()),
                          QStringLiteral("morpher_filter"));
}

TEST_F(MorpherView, SliderDragSendsOneDumpPerNewValue) {
  ShowMorpher();
  std::vector<int64_t> values;
  QObject::connect(M().ScrollBar(), &ListScrollBar::Changed, M().ScrollBar(),
                   [&] { values.push_back(M().ScrollBar()->current_value); });
  const int at = M().ScrollBar()->CalculateTop() + 21;
  // Four moves, one of them to where the pointer already is.
  DragSlider({at + 10, at + 10, at + 30, at});
  const std::vector<QByteArray> dumps = TakeDumps();
  ASSERT_EQ(values.size(), 3u);
  ASSERT_EQ(dumps.size(), values.size());
  for (const QByteArray& dump : dumps) {
    EXPECT_EQ(dump.size(), 4688);
    EXPECT_EQ(static_cast<uint8_t>(dump.back()), 0xF7);
  }
  EXPECT_EQ(M().slider_tag, values.back());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            Step(static_cast<int>(values.back())));
  // The step the slider stands on again is not sent again.
  M().ScrollBar()->SetPosition(values.back());
  EXPECT_TRUE(TakeDumps().empty());
}

TEST_F(MorpherView, PickingProgramsRebuildsAndSendsAtTheResetPositions) {
  ShowMorpher();
  // A's Reset box on: step 0; B's: step 100; each pick one dump.
  PickRow(M().PickerA(), 2);
  EXPECT_EQ(M().ScrollBar()->current_value, 0);
  ASSERT_EQ(TakeDumps().size(), 1u);
  EXPECT_EQ(M().FilterPanel()->Engine().morph_a.Data(),
            carvelle_test::CurrentSession().banks()[4][2].Data());
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), Step(0));
  PickRow(M().PickerB(), 3);
  EXPECT_EQ(M().ScrollBar()->current_value, 100);
  EXPECT_EQ(TakeDumps().size(), 1u);
  PickRow(M().PickerB(), 3);  // the same row again: sent again
  EXPECT_EQ(TakeDumps().size(), 1u);
  // Reset boxes off: the slider keeps its place and that step is sent.
  Click(M().ResetToZeroCheck(), QPoint(5, 5));
  ASSERT_FALSE(M().ResetToZeroCheck()->current_value);
  DragSlider({M().ScrollBar()->CalculateTop() + 21 - 60});
  (void)TakeDumps();
  const int64_t position = M().ScrollBar()->current_value;
  PickRow(M().PickerA(), 5);
  EXPECT_EQ(M().ScrollBar()->current_value, position);
  EXPECT_EQ(TakeDumps().size(), 1u);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(),
            Step(static_cast<int>(position)));
}

TEST_F(MorpherView, FilterChangeResendsTheStepAndLeavesExemptRowsOut) {
  ShowMorpher();
  DragSlider({M().ScrollBar()->CalculateTop() + 21 + 20});
  (void)TakeDumps();
  // "Reset All" at the current position: one dump, exempt rows still out.
  CommandButton* reset = M().FilterPanel()->ResetAllButton();
  Click(reset, QPoint(10, 5));
  EXPECT_EQ(TakeDumps().size(), 1u);
  EXPECT_TRUE(M().FilterPanel()->Filter().Mark(32));
  const GeneratorEngine& gen = M().FilterPanel()->Engine();
  const int byte = gen.row_parameters[32];
  for (int s : {0, 50, 100}) EXPECT_EQ(Step(s).at(byte), gen.morph_a.Data().at(byte)) << s;
  // A group box: one dump.
  Click(M().FilterPanel()->ExcludeCheck(0), QPoint(5, 5));
  EXPECT_EQ(TakeDumps().size(), 1u);
}

TEST_F(MorpherView, HidingAndShowingAgainSendsNothingAndKeepsTheMorph) {
  ShowMorpher();
  PickRow(M().PickerA(), 7);
  const int64_t position = M().ScrollBar()->current_value;
  (void)TakeDumps();
  window->ShowView(kVoiceView);
  EXPECT_FALSE(M().isVisible());
  EXPECT_EQ(M().y(), -10100);
  ShowMorpher();
  EXPECT_TRUE(TakeDumps().empty());
  EXPECT_EQ(M().PickerA()->selected_row, 7);
  EXPECT_EQ(M().PickerB()->selected_row, 93);
  EXPECT_EQ(M().ScrollBar()->current_value, position);
}

TEST_F(MorpherView, SizeFollowsTheHeightFromTwoHundredEightySix) {
  MorpherPanel& m = M();
  struct Case {
    int height, grid, filter;
  } const cases[] = {{9, 222, 620}, {285, 222, 620}, {286, 10, 286}, {632, 356, 632}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    m.PickerA()->resize(210, 222);
    m.PickerB()->resize(210, 222);
    m.FilterPanel()->resize(383, 620);
    m.SetBounds(0, 26, 1012, c.height);
    EXPECT_EQ(m.PickerA()->height(), c.grid);
    EXPECT_EQ(m.PickerB()->height(), c.grid);
    EXPECT_EQ(m.FilterPanel()->height(), c.filter);
  }
  // A repaint at an unchanged size keeps the background picture.
  m.resize(1012, 632);
  (void)controls_test::Grab(m);
  const qint64 key = m.Picture().cacheKey();
  (void)controls_test::Grab(m);
  EXPECT_EQ(m.Picture().cacheKey(), key);
  m.resize(1000, 632);
  (void)controls_test::Grab(m);
  EXPECT_NE(m.Picture().cacheKey(), key);
  EXPECT_EQ(m.Picture().width(), 1000);
}

TEST_F(MorpherView, TheSettingsFileIsTriedOnlyAtTheFirstShowing) {
  // No file at the first showing: it counts as tried, so hiding writes one.
  ASSERT_FALSE(QFile::exists(SettingsPath()));
  ShowMorpher();
  window->ShowView(kVoiceView);
  ASSERT_TRUE(QFile::exists(SettingsPath()));
  EXPECT_FALSE(M().FilterPanel()->ExcludeCheck(121)->current_value);

  // A file changed behind the view is not read at a later showing.
  GeneratorEngine changed(carvelle_test::CurrentSession().parameters());
  ASSERT_TRUE(changed.FileLoadInstance(GeneratorEngine::kMorpherCode));
  changed.button_set_bytes[121] = 1;
  ASSERT_TRUE(changed.FileSaveInstance(GeneratorEngine::kMorpherCode).ok());
  ShowMorpher();
  EXPECT_FALSE(M().FilterPanel()->ExcludeCheck(121)->current_value);
}

TEST_F(MorpherView, SettingsAreWrittenOnHidingAndAtQuitAndComeBack) {
  ShowMorpher();
  Click(M().FilterPanel()->ExcludeCheck(121), QPoint(5, 5));
  window->ShowView(kVoiceView);
  GeneratorEngine& gen = M().FilterPanel()->Engine();
  {
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), gen.filter_bytes + gen.button_set_bytes + gen.pad_set_bytes);
  }
  // A change after the last hiding reaches the file at quit.
  ShowMorpher();
  Click(M().FilterPanel()->ExcludeCheck(17), QPoint(5, 5));
  for (int i = 0; i < QuitSequence::kQuitStepCount; ++i) {
    const auto step = static_cast<QuitSequence::QuitStep>(i);
    if (step != QuitSequence::QuitStep::kSaveGeneratorSettings)
      QuitSequence::SetQuitStep(carvelle_test::CurrentSession().quit_steps(), step,
                                [] { return carvelle::Status::Ok(); });
  }
  EXPECT_FALSE(carvelle_test::QuitAnswering().stays);
  GeneratorEngine next_run(carvelle_test::CurrentSession().parameters());
  ASSERT_TRUE(next_run.FileLoadInstance(GeneratorEngine::kMorpherCode));
  EXPECT_EQ(next_run.filter_bytes, gen.filter_bytes);
  EXPECT_EQ(next_run.button_set_bytes, gen.button_set_bytes);
  EXPECT_EQ(next_run.button_set_bytes.at(121), 1);

  // The next run's first showing shows the stored filter, box 121 included.
  window.reset();
  carvelle_test::CurrentSession().edit_buffer().group_clipboard() = {};
  carvelle_test::CurrentSession().quit_steps() = QuitSequence::Steps{};
  window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                          carvelle_test::CurrentControls(),
                                          carvelle_test::CurrentWindows());
  window->show();
  ShowMorpher();
  EXPECT_TRUE(M().FilterPanel()->ExcludeCheck(121)->current_value);
  EXPECT_TRUE(M().FilterPanel()->ExcludeCheck(17)->current_value);
  EXPECT_TRUE(M().FilterPanel()->Filter().Mark(69));
  EXPECT_TRUE(M().FilterPanel()->Filter().Mark(204));
  EXPECT_TRUE(M().FilterPanel()->IncludeLayerCheck(1)->current_value);
}

}  // namespace
