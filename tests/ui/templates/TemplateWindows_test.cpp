// The template windows and the layer library window: their layout, their
// life from the menu to the quit, and the roads from their buttons, list
// and knobs to the edit buffer and the instrument.

#include "ui/templates/TemplateWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "model/EditBuffer.h"
#include "model/MenuItem.h"
#include "services/FileChooser.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/StoredBanks.h"
#include "support/TestEnvironment.h"
#include "support/ui/RunningProgram.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/templates/LayerLibraryWindow.h"
#include "ui/templates/TemplateGrid.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/KnobGroupCanvas.h"
#include "ui/widgets/LayerGrid.h"
#include "ui/widgets/LedCheck.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

using carvelle::TemplateStore;

// Pixels a button's caption keeps from either end of the button (the skin's
// rounded ends are about that wide).
constexpr int kCaptionClearance = 6;

// Works on the preferences folder and takes the files whose names start with "px", among them the
// saved template lists. Without this a list saved by one test would be loaded by the windows of
// the next.
void RemoveLibraryFiles() {
  QDir folder(FolderFiles::PreferFolder());
  for (const QString& name : folder.entryList({"px*"}, QDir::Files)) folder.remove(name);
}

// Does nothing unless a folder for pictures is set, so the tests do not depend on it. The window
// is rendered by grab(), not copied from the screen.
void SaveShot(QWidget& window, const QString& name) {
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  window.grab().save(QDir(folder).filePath(name));
}

// A menu that answers with a fixed tag.
class AnsweringMenu : public carvelle::MenuPresenter {
 public:
  QPoint PointerPosition() const override { return {}; }
  // Returns at once instead of waiting for a choice. The menu is kept as a copy, so a test can
  // still look at its entries after the click that opened it.
  int PopUp(const carvelle::MenuItem& root, QPoint) override {
    shown = root;
    return answer;
  }
  int answer = -1;
  carvelle::MenuItem shown;
};

// Runs the real program shell for each test, so menu entries, windows, edit buffer and MIDI output
// are joined as in use. The session itself is reached through the carvelle_test functions, so what
// a test leaves in it has to be undone in TearDown.
class TemplateWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the start, so that windows made in the test find no saved list and begin empty.
    RemoveLibraryFiles();
    window = carvelle_test::StartRunningProgram(shell);
    // A failure here skips the test body, but GoogleTest still runs TearDown, which is why
    // TearDown checks the pointer.
    ASSERT_NE(window, nullptr);
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;
    // Both reads empty their lists, so messages sent while the program started are not counted in
    // the test.
    rig.SentNrpns();
    rig.SentSysex();
  }
  void TearDown() override {
    if (window != nullptr)
      carvelle::TemplateWindows::Uninstall(carvelle_test::CurrentSession().quit_steps(),
                                           window->Templates(), carvelle_test::CurrentWindows());
    // A test's AnsweringMenu is a local and is already gone at this point, so the session must not
    // keep the pointer to it.
    carvelle_test::CurrentSession().questions().SetMenuPresenter(nullptr);
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
    RemoveLibraryFiles();
  }
  // The ASSERT macros return from this helper and not from the calling test. Tests that go on to
  // use the window therefore look it up and check it themselves where a failure should stop them.
  void Trigger(const char* item) {
    const auto items = window->Menu()->Items(item);
    ASSERT_FALSE(items.empty()) << item;
    ASSERT_TRUE(items[0]->isEnabled()) << item;
    items[0]->trigger();
  }
  static int Byte(int n) {
    return carvelle_test::CurrentSession().edit_buffer().program().data_bytes[static_cast<size_t>(
        n)];
  }

  // Declared before the shell, so it is set up first and destroyed last, and it can record for the
  // shell's whole life.
  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  EditorWindow* window = nullptr;
};

TEST_F(TemplateWindows, EachMenuEntryOpensItsWindowWithItsLayout) {
  // A null knobs name stands for a window without a knob group, as for the layer templates.
  const struct {
    const char* item;
    int code;
    const char* title;
    QSize size;
    const char* knobs;
    int send_left;
  } cases[] = {
      {"TemplatesPolySequencerTemplates", TemplateStore::kPoly, "Poly Sequencer Templates", {566, 314}, "SeqGrpClk", 450},
      {"FileArpTemplates", TemplateStore::kArp, "Arp Templates", {566, 314}, "SeqGrpClk", 450},
      {"FileFilterTemplates", TemplateStore::kFilter, "Filter Templates", {500, 314}, "CutoffReson", 385},
      {"TemplatesLayerTempl", TemplateStore::kLayer, "Layer Templates", {470, 314}, nullptr, 346},
      {"TemplatesEffectTemplates", TemplateStore::kFx, "Effect System Templates", {490, 314}, "fxcont", 360},
      {"TemplatesInstrumentTemplates", TemplateStore::kInstrument, "Instruments Templates", {549, 520},
       "InstMixT", 391},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Trigger(c.item);
    // Existing() returns null for a window that was not made, whereas Get() makes it. Using
    // Existing() here shows that the menu entry did the work.
    TemplateWindow* w = window->Templates().Existing(c.code);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), c.title);
    EXPECT_EQ(w->windowTitle(), window->Menu()->Items(c.item)[0]->text());  // title and menu item agree
    EXPECT_EQ(w->size(), c.size);
    EXPECT_TRUE(w->Opened());
    EXPECT_EQ(w->SendToAButton()->x(), c.send_left);
    // The row of buttons along the top: each caption clear of its button's
    // edges, the buttons side by side over the list's width.
    const CommandButton* row[] = {w->LoadButton(), w->AddButton(), w->EditButton(), w->SaveButton()};
    for (const CommandButton* button : row) {
      EXPECT_GE(button->CaptionLeft(), kCaptionClearance) << button->caption_text.toStdString();
    }
    // right() of a QRect is its last pixel, x + width - 1, so the strict comparison allows buttons
    // that touch but not ones that overlap.
    for (int i = 1; i < 4; ++i) EXPECT_LT(row[i - 1]->geometry().right(), row[i]->x());
    EXPECT_LE(row[3]->geometry().right(), w->Grid()->geometry().right());
    if (c.knobs == nullptr) {
      EXPECT_EQ(w->KnobGroup(), nullptr);
    } else {
      ASSERT_NE(w->KnobGroup(), nullptr);
      EXPECT_EQ(w->KnobGroup()->objectName(), c.knobs);
      // last_control is an index, so 1 means at least two knobs.
      EXPECT_GE(w->KnobGroup()->last_control, 1);
    }
    EXPECT_FALSE(w->Grid()->isVisible());  // no library file: empty list
    // The empty list's place is still framed and filled.
    const QImage shot = w->grab().toImage();
    // The hidden list still has its geometry. The window itself has to paint the frame at the
    // corners and the list's back colour in the middle, as a hidden child paints nothing.
    const QRect place = w->Grid()->geometry();
    EXPECT_EQ(shot.pixel(place.topLeft()), qRgb(0x7C, 0x7C, 0x7C));
    EXPECT_EQ(shot.pixel(place.bottomRight()), qRgb(0x7C, 0x7C, 0x7C));
    EXPECT_EQ(shot.pixel(place.center()), w->Grid()->back_color.rgb());
    SaveShot(*w, QStringLiteral("template_window_%1.png").arg(c.code));
  }
}

TEST_F(TemplateWindows, ResizeFitsTheListToWholeRowsAndKeepsTheSendButtonsAtItsBottom) {
  // A row is 46 high and 32 pixels stay free, so the list gets (height - 32) / 46 whole rows: 353
  // gives 321 and six rows (276), while 354 gives 322 and exactly seven. SEND TO A sits 14 above
  // the list height and SEND TO B 14 below it, as in 276, 262 and 290.
  const struct {
    int code, height, list, send_a, send_b;
  } cases[] = {{TemplateStore::kPoly, 314, 276, 262, 290},      {TemplateStore::kPoly, 353, 276, 262, 290},
               {TemplateStore::kPoly, 354, 322, 308, 336},      {TemplateStore::kInstrument, 520, 460, 446, 474},
               {TemplateStore::kInstrument, 314, 276, 262, 290}, {TemplateStore::kFx, 400, 368, 354, 382}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.height);
    // Get() makes the window without showing it, and a kind that comes up again gets the same
    // window, now at another height.
    TemplateWindow& w = window->Templates().Get(carvelle_test::SessionMidi(),
                                                carvelle_test::SessionIo().preferences, c.code);
    w.resize(w.width() + 30, c.height);
    // Called directly because Qt holds back the resize event of a hidden widget until it is shown.
    w.ResizeMe();
    EXPECT_EQ(w.Grid()->height(), c.list);
    EXPECT_EQ(w.SendToAButton()->y(), c.send_a);
    EXPECT_EQ(w.SendToBButton()->y(), c.send_b);
    EXPECT_EQ(w.SendToAButton()->x(), w.SendToBButton()->x());
  }
  EXPECT_EQ(window->Templates()
                .Get(carvelle_test::SessionMidi(), carvelle_test::SessionIo().preferences,
                     TemplateStore::kFx)
                .minimumSize(),
            QSize(470, 314));

  LayerLibraryWindow& lib = LayerLibraryWindow::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
      carvelle_test::CurrentSession().library(), carvelle_test::CurrentSession().questions(),
      carvelle_test::CurrentSession().banks(),
      carvelle_test::CurrentSession().edit_buffer().program());
  EXPECT_EQ(lib.windowTitle(), window->Menu()->Items("TemplatesLayerTemplates")[0]->text());
  // Here the B button is listed first. It sits 72 below the list height and A 30 above B: 368
  // gives 440 and 410. A window too low for one row gets a list of height 0, not a negative one.
  const struct {
    int height, list, send_b, send_a;
  } lib_cases[] = {{491, 368, 440, 410}, {100, 0, 72, 42}};
  for (const auto& c : lib_cases) {
    lib.resize(348, c.height);
    lib.ResizeMe();
    EXPECT_EQ(lib.LayerList()->height(), c.list) << c.height;
    EXPECT_EQ(lib.SendButton(1)->y(), c.send_b) << c.height;
    EXPECT_EQ(lib.SendButton(0)->y(), c.send_a) << c.height;
  }
}

// Open from the menu, ADD, Auto Dump, keys, SEND TO B, close and reopen,
// a knob of the target layer.
TEST_F(TemplateWindows, ThePolyWindowFromMenuToKnob) {
  Trigger("TemplatesPolySequencerTemplates");
  TemplateWindow& w = *window->Templates().Existing(TemplateStore::kPoly);
  TemplateGrid& grid = *w.Grid();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

  // The bytes before any edit, kept to tell which layer a later send has changed.
  const QByteArray start = carvelle_test::CurrentSession().edit_buffer().program().Data();
  // ADD stores one record for each layer of the edit buffer, hence two records. The first holds
  // layer A as it is now.
  QTest::mouseClick(w.AddButton(), Qt::LeftButton, {}, QPoint(10, 9));
  ASSERT_EQ(grid.store().Count(), 2);
  EXPECT_TRUE(grid.isVisible());
  grid.store().template_list[1].SetData(
      carvelle_test::PatternProgram(9).left(2048));  // a different layer B

  QTest::mouseClick(w.AutoDumpCheck(), Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_TRUE(grid.store().auto_send);
  // Rows are 46 high, so y = 56 lies in the second one. Auto Dump sends on selection: byte 386 of
  // the record lands in layer A, and its twin in layer B, 2048 + 386, stays as it was.
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(100, 46 + 10));  // record 2, to layer A
  EXPECT_EQ(grid.selected_row, 1);
  ASSERT_EQ(rig.SentSysex().size(), 1u);
  EXPECT_EQ(Byte(386), static_cast<uint8_t>(grid.store().template_list[1].Data()[386]));
  EXPECT_EQ(Byte(2048 + 386), static_cast<uint8_t>(start[2048 + 386]));
  // Moving to record 1 sends again, which puts the original layer A back into the edit buffer. The
  // check of byte 386 near the end relies on this.
  QTest::keyClick(&grid, Qt::Key_Up);
  EXPECT_EQ(grid.selected_row, 0);
  EXPECT_EQ(rig.SentSysex().size(), 1u);

  // One click does two things: it makes layer B the target for the list, the caption and the
  // knobs, and it sends the selected record once. Rebuilding the knobs for B must send no
  // parameter of its own.
  QTest::mouseClick(w.SendToBButton(), Qt::LeftButton, {}, QPoint(10, 9));
  EXPECT_EQ(grid.store().target_layer, 1);
  EXPECT_EQ(w.AutoDumpCheck()->caption_text, "Auto Dump To B");
  EXPECT_EQ(w.KnobGroup()->control_numbers, (std::vector<int>{2434, 2435}));
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  EXPECT_TRUE(rig.SentNrpns().empty());
  // The knobs show layer B, so a turn starts from its value.
  EXPECT_EQ(w.KnobGroup()->Knob(2434)->current_value, std::clamp(Byte(2434), 30, 250));

  // Closing hides the window without destroying it, so reopening brings back the same object with
  // its records and selection.
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.Opened());
  Trigger("TemplatesPolySequencerTemplates");
  EXPECT_EQ(window->Templates().Existing(TemplateStore::kPoly), &w);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(grid.store().Count(), 2);
  EXPECT_EQ(grid.selected_row, 0);

  carvelle_test::CurrentSession().edit_buffer().program().data_bytes[2434] = 120;
  // The byte was written behind the knobs' back. DisplaySound() makes them show it, and the drag
  // below needs that because it starts from the shown 120.
  carvelle_test::CurrentSession().edit_buffer().program().DisplaySound();
  KnobGroupCanvas& knobs = *w.KnobGroup();
  ASSERT_EQ(knobs.Knob(2434)->current_value, 120);
  const ParameterWidget& bpm = *knobs.Knob(2434);
  // In the canvas's own coordinates, as the mouse events are sent to the canvas: 16 + 60 / 2 = 46
  // and 54 + 65 / 2 = 86.
  const QPoint centre(bpm.left_px + bpm.width_px / 2, bpm.top_px + bpm.height_px / 2);
  QTest::mousePress(&knobs, Qt::LeftButton, {}, centre);
  // Four pixels up at two pixels a step: 120 becomes 122.
  QMouseEvent drag(QEvent::MouseMove, QPointF(centre.x(), centre.y() - 4), knobs.mapToGlobal(QPointF(centre.x(), centre.y() - 4)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&knobs, &drag);
  QTest::mouseRelease(&knobs, Qt::LeftButton, {}, QPoint(centre.x(), centre.y() - 4));
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{2434, 122}}));
  EXPECT_EQ(Byte(386), static_cast<uint8_t>(start[386]));  // layer A as the last send left it
  EXPECT_EQ(knobs.Knob(2434)->current_value, 122);
  SaveShot(w, QStringLiteral("template_window_poly_in_use.png"));
}

// SAVE and "From File..." go through the kind's dialogs, each window with
// its own kind; an empty list saves nothing; a damaged file of the user's
// is refused by name and stays where it is.
TEST_F(TemplateWindows, SaveAndFromFileUseTheKindsFilesAndNeverMoveAUsersFile) {
  carvelle_test::ScriptedFileDialogs dialogs;
  // The chooser keeps this pointer to a local object, so the last line of the test takes it back
  // before the object goes.
  carvelle_test::CurrentSession().file_chooser().SetFileDialogs(&dialogs);
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.standing = carvelle::Answer::kOk;
  QTemporaryDir folder;
  const QString saved = folder.filePath("mine.phtx_ins");

  Trigger("TemplatesInstrumentTemplates");
  TemplateWindow& w = *window->Templates().Existing(TemplateStore::kInstrument);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.AddClicked();
  // The list in its file form. The rest of the test compares both the window and the files with
  // these bytes.
  const QByteArray list = w.Grid()->SaveTemplates();
  dialogs.answers = {saved};
  QTest::mouseClick(w.SaveButton(), Qt::LeftButton, {}, QPoint(10, 9));
  ASSERT_EQ(dialogs.saved.size(), 1u);
  EXPECT_EQ(dialogs.saved[0].title, "Save   Zizirar I Instrument Templates");
  EXPECT_EQ(carvelle_test::FileRig::ReadFile(saved), list);

  // Clearing also hides the list. The saved file is untouched, so the load below can bring the
  // same records back.
  w.EditMenuChosen(TemplateStore::kEditClearAll);
  EXPECT_FALSE(w.Grid()->isVisible());
  QTest::mouseClick(w.SaveButton(), Qt::LeftButton, {}, QPoint(10, 9));
  EXPECT_EQ(dialogs.saved.size(), 1u);  // nothing to save: no dialog
  dialogs.answers = {saved};
  w.LoadMenuChosen(TemplateStore::kLoadFromFile);
  EXPECT_EQ(w.Grid()->SaveTemplates(), list);
  EXPECT_TRUE(w.Grid()->isVisible());

  // A cut file: refused with its name, the list and the file as they were.
  QFile cut(saved);
  // Five bytes short, so the last record is incomplete.
  ASSERT_TRUE(cut.resize(list.size() - 5));
  const QByteArray damaged = carvelle_test::FileRig::ReadFile(saved);
  dialogs.answers = {saved};
  w.LoadMenuChosen(TemplateStore::kLoadFromFile);
  ASSERT_EQ(asker.asked.size(), 1u);
  EXPECT_TRUE(asker.asked[0].text.contains("mine.phtx_ins")) << asker.asked[0].text.toStdString();
  EXPECT_EQ(w.Grid()->SaveTemplates(), list);
  EXPECT_EQ(carvelle_test::FileRig::ReadFile(saved), damaged);
  // No renamed or backup copy may appear beside the user's file either.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"mine.phtx_ins"});

  // The arpeggiator window loads its own kind's file; an empty file
  // changes nothing and asks nothing.
  TemplateWindow& arp_window = window->Templates().Get(
      carvelle_test::SessionMidi(), carvelle_test::SessionIo().preferences, TemplateStore::kArp);
  // A store without a window makes the expected bytes: three records of 2048 bytes, one layer
  // each.
  TemplateStore arp;
  arp.InitializeMe(TemplateStore::kArp);
  for (int seed : {5, 6, 7}) arp.SeqTempAdd(carvelle_test::PatternProgram(seed).left(2048));
  const QString arp_file = folder.filePath("three.phtx_arp");
  QFile out(arp_file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(arp.SaveTemplates());
  // Closed before the load so that the buffered bytes are in the file when the window reads it.
  out.close();
  const QString empty_file = folder.filePath("empty.phtx_arp");
  QFile empty(empty_file);
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  // Answers are used up in order: the first load gets the full file and the second the empty one.
  dialogs.answers = {arp_file, empty_file};
  arp_window.LoadMenuChosen(TemplateStore::kLoadFromFile);
  EXPECT_EQ(arp_window.Grid()->SaveTemplates(), arp.SaveTemplates());
  EXPECT_EQ(dialogs.opened.back().title, "Load Zizirar I Arp Templates");
  arp_window.LoadMenuChosen(TemplateStore::kLoadFromFile);
  // Four open dialogs in all: the saved list, the cut file, the arpeggiator file and the empty
  // one. The count shows that the empty file did get as far as being chosen.
  EXPECT_EQ(dialogs.opened.size(), 4u);
  EXPECT_EQ(arp_window.Grid()->SaveTemplates(), arp.SaveTemplates());
  EXPECT_EQ(w.Grid()->SaveTemplates(), list);
  // Still the one question about the cut file.
  EXPECT_EQ(asker.asked.size(), 1u);

  carvelle_test::CurrentSession().file_chooser().SetFileDialogs(nullptr);
}

// The notes and shortcut keys of the editor work while a template window
// or the layer library is in front ("7": arpeggiator of layer A).
TEST_F(TemplateWindows, KeysReachTheEditorsShortcuts) {
  Trigger("TemplatesPolySequencerTemplates");
  Trigger("TemplatesLayerTemplates");
  QWidget* windows[] = {window->Templates().Existing(TemplateStore::kPoly),
                        LayerLibraryWindow::Existing(carvelle_test::CurrentWindows())};
  for (QWidget* w : windows) {
    ASSERT_NE(w, nullptr);
    SCOPED_TRACE(w->windowTitle().toStdString());
    // Read anew for each window, because the key pressed in the first one has already changed the
    // byte. The test asks for a change and not for a fixed value, so the starting state does not
    // matter.
    const int arp = Byte(388);
    QTest::keyClick(w, Qt::Key_7);
    EXPECT_NE(Byte(388), arp);
  }
}

TEST_F(TemplateWindows, TheQuitStepSavesTheListsOfWindowsOpenedAndNoOther) {
  // No arpeggiator window is opened in this test. If the quit step wrote a list for it anyway,
  // this text would be overwritten.
  ASSERT_TRUE(FolderFiles::SavePrefer("pxarplib.ini", QByteArray("keep me")).ok());
  TemplateWindow& fx = window->Templates().Get(
      carvelle_test::SessionMidi(), carvelle_test::SessionIo().preferences, TemplateStore::kFx);
  fx.AddClicked();
  fx.close();  // hidden, still saved
  const carvelle::Status saved = window->Templates().SaveAllLists();
  EXPECT_TRUE(saved.ok()) << saved.reason().toStdString();
  EXPECT_EQ(FolderFiles::LoadPrefer("pxfxlib.ini"), fx.Grid()->SaveTemplates());
  EXPECT_EQ(FolderFiles::LoadPrefer("pxarplib.ini"), QByteArray("keep me"));

  // A restart: the list comes back from its file.
  window->Templates().CloseAll();
  EXPECT_EQ(window->Templates().Existing(TemplateStore::kFx), nullptr);
  EXPECT_EQ(window->Templates()
                .Get(carvelle_test::SessionMidi(), carvelle_test::SessionIo().preferences,
                     TemplateStore::kFx)
                .Grid()
                ->store()
                .Count(),
            2);
}

TEST_F(TemplateWindows, TheInstrumentWindowShowsTheSamplesOfTheTargetLayer) {
  // Both numbers count from 0 and the category is shown one higher: 2 gives "3. Brass". Group 3
  // reads U3, and from the P groups 10 reads P2 and 40 reads P32.
  const struct {
    int group, category;
    const char* first;
  } lines[] = {{0, 2, "F/3. Brass"}, {3, 9, "U3/10. Keyboard"}, {10, 16, "P2/17. Winds"}, {40, 0, "P32/1. Ambience"}};
  const CurrentSamples::SampleList& samples = carvelle_test::CurrentSession().samples();
  for (const auto& c : lines) {
    EXPECT_EQ(InstrumentTemplatesWindow::DisplayLines(samples, c.group, c.category, 0)[0], c.first);
  }
  // Far outside the sample list: the name lines stay empty.
  const auto outside = InstrumentTemplatesWindow::DisplayLines(samples, 99, 40, 9999);
  EXPECT_TRUE(outside[1].isEmpty());

  auto& d = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  // Layer A gets the pair 0 and 2, layer B at 2048 higher the pair 3 and 9: the first two rows of
  // the table above. They differ so that the display must change with the layer.
  d[34] = 0;
  d[36] = 2;
  d[2082] = 3;
  d[2084] = 9;
  Trigger("TemplatesInstrumentTemplates");
  InstrumentTemplatesWindow& w = InstrumentTemplatesWindow::Get(
      window->Templates(), carvelle_test::SessionMidi(), carvelle_test::SessionIo().preferences);
  // The menu entry shows the displays of the edit buffer, even where the
  // window system does not activate the window.
  QImage blank(w.SampleDisplayPictureA().size(), w.SampleDisplayPictureA().format());
  blank.fill(Qt::black);
  EXPECT_NE(w.SampleDisplayPictureA(), blank);
  EXPECT_NE(w.SampleDisplayPictureB(), blank);
  // A copy. QImage shares its pixels until one side is painted, so the redraw for layer B leaves
  // this one alone.
  const QImage a_layer_a = w.SampleDisplayPictureA();
  EXPECT_EQ(w.KnobGroup()->control_numbers, (std::vector<int>{181, 2, 67, 137, 150}));
  w.SendToB();
  w.UpdateControls();
  EXPECT_NE(w.SampleDisplayPictureA(), a_layer_a);
  // The five numbers of layer A with 2048 added: 181 becomes 2229 and 2 becomes 2050.
  EXPECT_EQ(w.KnobGroup()->control_numbers, (std::vector<int>{2229, 2050, 2115, 2185, 2198}));
  EXPECT_EQ(w.KnobGroup()->Knob(2050)->current_value, Byte(2050) > 127 ? 127 : Byte(2050));
  SaveShot(w, QStringLiteral("template_window_instrument_B.png"));
}

TEST_F(TemplateWindows, TheLayerLibraryCopiesTheChosenLayerIntoTheEditBuffer) {
  // Each program gets a seed of its own, 300 to 427 in bank 0 and 940 to 1067 in bank 5, so a copy
  // from the wrong program shows.
  for (int bank : {0, 5}) {
    for (int p = 0; p < 128; ++p) {
      ASSERT_TRUE(carvelle_test::CurrentSession().banks()[bank][p].SetData(
          carvelle_test::PatternProgram(300 + 128 * bank + p)));
    }
  }
  // Byte 413 is the category the search looks at. Clearing it in the eight searched banks leaves
  // the programs marked below as the matches for 7.
  for (int bank = 0; bank < 8; ++bank) {
    for (ProgramRecord& p : carvelle_test::CurrentSession().banks()[bank]) p.data_bytes[413] = 0;
  }
  // Marked in the reverse of the expected order: the list must come out by bank, then program.
  carvelle_test::CurrentSession().banks()[5][3].data_bytes[413] = 7;
  carvelle_test::CurrentSession().banks()[0][9].data_bytes[413] = 7;
  carvelle_test::CurrentSession().banks()[9][0].data_bytes[413] =
      7;  // add-on banks are not searched

  Trigger("TemplatesLayerTemplates");
  LayerLibraryWindow& lib = *LayerLibraryWindow::Existing(carvelle_test::CurrentWindows());
  LayerGrid& grid = *lib.LayerList();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&lib));
  // column_count holds the number of rows, here one for each program of the bank.
  EXPECT_EQ(grid.column_count, 128);
  EXPECT_EQ(grid.selected_row, -1);
  EXPECT_EQ(grid.CellCaption(39, 0), "40");
  // With selected_row at -1 the button must do nothing.
  QTest::mouseClick(lib.SendButton(0), Qt::LeftButton, {}, QPoint(10, 9));  // nothing chosen yet
  EXPECT_TRUE(rig.SentSysex().empty());

  // Taken before the copy and compared after it, to show that reading a layer out of a bank
  // changes no stored program.
  const QByteArray banks = carvelle_test::StoredBanksHash();
  const uint8_t mode = carvelle_test::CurrentSession().edit_buffer().program().data_bytes[407];
  const uint8_t split = carvelle_test::CurrentSession().edit_buffer().program().data_bytes[409];
  const int undo_before = carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount();
  // A row has two lines, one for each layer. y = 81 lies in the second row, 46 to 91, and in its
  // lower half, so the choice is program 1, layer B.
  QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(100, 46 + 35));  // lower line of row 2
  EXPECT_EQ(lib.from_current_layer, 1);
  QTest::mouseClick(lib.SendButton(0), Qt::LeftButton, {}, QPoint(10, 9));
  const QByteArray source = carvelle_test::CurrentSession().banks()[0][1].ExportLayer(1);
  for (int k = 0; k < 2048; ++k) {
    // These two bytes keep the edit buffer's own values when a layer is copied in. They are
    // checked against the saved mode and split below.
    if (k == 407 || k == 409) continue;
    ASSERT_EQ(Byte(k), static_cast<uint8_t>(source[k])) << k;
  }
  EXPECT_EQ(Byte(407), mode);
  EXPECT_EQ(Byte(409), split);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(),
            undo_before + 1);
  // The undo step is named as the menu names the command.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(undo_before),
            "Copy Layer from other Programs");
  EXPECT_EQ(rig.SentSysex().size(), 1u);
  EXPECT_EQ(carvelle_test::StoredBanksHash(), banks);
  SaveShot(lib, QStringLiteral("layer_library_bank_U1.png"));

  // Another bank keeps the selected row; a category lists U1..F4 matches.
  QTest::mouseClick(lib.BankButton(5), Qt::LeftButton, {}, QPoint(10, 8));
  EXPECT_EQ(grid.selected_row, 1);
  // The same row now stands for a program of bank 5, so the selection goes by position and not by
  // program.
  EXPECT_EQ(grid.row_banks[1], 5);
  AnsweringMenu menu;
  carvelle_test::CurrentSession().questions().SetMenuPresenter(&menu);
  // The presenter's answer is taken as the category to search for.
  menu.answer = 7;
  QTest::mouseClick(lib.BankButton(LayerLibraryWindow::kByCategory), Qt::LeftButton, {},
                    QPoint(10, 8));
  ASSERT_EQ(grid.column_count, 2);
  EXPECT_EQ(std::make_pair(grid.row_banks[0], grid.row_programs[0]),
            std::make_pair(int64_t{0}, int64_t{9}));
  EXPECT_EQ(std::make_pair(grid.row_banks[1], grid.row_programs[1]),
            std::make_pair(int64_t{5}, int64_t{3}));
  EXPECT_EQ(menu.shown.Items().size(), 30u);
  menu.answer = 29;  // nobody carries it: an empty, hidden list
  QTest::mouseClick(lib.BankButton(LayerLibraryWindow::kByCategory), Qt::LeftButton, {},
                    QPoint(10, 8));
  EXPECT_FALSE(grid.isVisible());
  // With the list empty and hidden there is no layer to send, although a row had been selected
  // earlier.
  QTest::mouseClick(lib.SendButton(1), Qt::LeftButton, {}, QPoint(10, 9));
  EXPECT_TRUE(rig.SentSysex().empty());
  SaveShot(lib, QStringLiteral("layer_library.png"));
}

}  // namespace
