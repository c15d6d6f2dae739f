// The main window: command dispatch, the answer timer, activations, the
// page arrangement, the frame and the menu bar.
#include "ui/app/EditorWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>

#include "io/ResourceFiles.h"
#include "model/Command.h"
#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/SnapshotStore.h"
#include "services/EditBufferRequests.h"
#include "midi/ProgramSelection.h"
#include "services/ProgramListViews.h"
#include "services/FileLoading.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"
#include "services/QuitSequence.h"
#include "services/StartSteps.h"
#include "support/EditBufferRig.h"
#include "support/PageLayout.h"
#include "support/ScriptedAsker.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CreditRoll.h"
#include "ui/app/HelpWindow.h"
#include "ui/app/LayerContainer.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/SnapshotsWindow.h"
#include "ui/app/TopFrame.h"
#include "ui/app/WoodPanel.h"
#include "ui/banks/BankListsPanel.h"
#include "ui/banks/BankManagerMenuBar.h"
#include "ui/banks/BankManagerWindow.h"
#include "ui/banks/CategoryView.h"
#include "ui/editor/GroupPanel.h"
#include "ui/generators/MousePad.h"
#include "ui/keyboard/SplitPointWindow.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/DisplayListBox.h"
#include "ui/widgets/HorizontalScrollBar.h"
#include "ui/widgets/TextLabel.h"

using carvelle_test::EditBufferRig;
using carvelle_test::Hex;

namespace {

// The test session's requests for the instrument's edit buffer.
carvelle::EditBufferRequests& Requests() {
  return carvelle_test::CurrentSession().edit_buffer_requests();
}

void Activate(EditorWindow& window) {
  QEvent activate(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&window, &activate);
}

class EditorWindowTest : public ::testing::Test {
 protected:
  EditorWindowTest() {
    // Unwires the snapshot list from its file, which the shell wired.
    carvelle_test::CurrentSession().snapshots().list = SnapshotStore::SnapshotList{};
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    shell.ConnectMenuRequests(*window);
    QObject::connect(window.get(), &EditorWindow::MessageToShow,
                     [this](const QString& text) { messages.append(text); });
    rig.SentSysex();
  }
  ~EditorWindowTest() override {
    window.reset();
    // The start steps hold the shell's MIDI owner: let go of them before the shell goes.
    carvelle_test::CurrentSession().start_steps() = StartSteps::Steps{};
  }
  // Shows the window with an editor area of `width` x `height`.
  void ShowArea(int width, int height) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(width, height + window->menuBar()->height());
    ASSERT_EQ(window->EditArea()->size(), QSize(width, height));
  }

  EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};  // its wiring, not its start-up
  std::unique_ptr<EditorWindow> window;
  QStringList messages;
};

TEST_F(EditorWindowTest, CommandsSendOnlyWhatTheirActionSendsAndShowTheirView) {
  using carvelle::Command;
  window->GroupsChanged(3);
  const auto page3 = carvelle_test::CurrentSession().parameters().group_lefts;
  const QByteArray request = Hex("F0 01 30 06 F7");
  const QByteArray edit_dump =
      ProgramMessages::FormatPxProgramEdit(carvelle_test::CurrentSession().edit_buffer().program());
  using carvelle::EditorView;
  constexpr EditorView kVoice = EditorView::kVoice;
  struct Case {
    Command command;
    std::vector<QByteArray> sent;
    EditorView view;
  } const cases[] = {
      {Command::kSendEditBuffer, {edit_dump}, kVoice},
      {Command::kReceiveEditBuffer, {request}, kVoice},
      {Command::kShowBankView, {}, EditorView::kBanks},
      {Command::kShowGenetics, {}, EditorView::kGenetics},
      {Command::kShowMorpher, {}, EditorView::kMorpher},
      {Command::kShowPhantomBanks, {}, kVoice},
      {Command::kShowVoiceView, {}, kVoice},
      {Command::kShowSequencerSteps, {}, kVoice},
      {Command::kAddSnapshot, {}, kVoice},
      {Command::kWriteProgram, {request}, kVoice},  // "Write" asks the instrument for its program first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.command));
    carvelle_test::CurrentSession().commands().Send(c.command);
    EXPECT_EQ(rig.SentSysex(), c.sent);
    EXPECT_EQ(window->Views().DisplayView(), c.view);
    carvelle_test::CurrentSession().commands().Send(Command::kShowVoiceView);
    EXPECT_EQ(carvelle_test::CurrentSession().parameters().group_lefts,
              page3);  // the voice view keeps the page laid out last
  }
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count,
            1);  // kAddSnapshot added the edit buffer
}

// The shortcut keys' commands run the menus' actions, the tool commands
// open their windows and a program command reaches the program commands.
TEST_F(EditorWindowTest, ShortcutToolAndProgramCommandsReachTheirActions) {
  using carvelle::Command;
  QStringList calls;
  EditorWindow* main = window.get();
  QObject::connect(main, &EditorWindow::UndoRequested, main, [&] { calls << "undo"; });
  QObject::connect(main, &EditorWindow::RedoRequested, main, [&] { calls << "redo"; });
  QObject::connect(main, &EditorWindow::SequencerSwitchRequested, main,
                   [&] { calls << "sequencer"; });
  QObject::connect(main, &EditorWindow::ArpSwitchRequested, main,
                   [&](int layer) { calls << QString("arp %1").arg(layer); });
  const std::pair<Command, const char*> actions[] = {{Command::kUndo, "undo"},
                                                     {Command::kRedo, "redo"},
                                                     {Command::kToggleSequencer, "sequencer"},
                                                     {Command::kToggleArpA, "arp 0"},
                                                     {Command::kToggleArpB, "arp 1"}};
  for (const auto& [command, action] : actions) {
    SCOPED_TRACE(action);
    calls.clear();
    carvelle_test::CurrentSession().commands().Send(command);
    EXPECT_EQ(calls, QStringList{action});
  }

  carvelle_test::CurrentSession().commands().Send(Command::kShowSnapshots);
  ASSERT_NE(main->Snapshots(), nullptr);
  EXPECT_TRUE(main->Snapshots()->isVisible());
  carvelle_test::CurrentSession().commands().Send(Command::kShowPad);
  ASSERT_NE(MousePad::Existing(carvelle_test::CurrentWindows()), nullptr);
  EXPECT_TRUE(MousePad::Existing(carvelle_test::CurrentWindows())->isVisible());
  EXPECT_TRUE(rig.SentSysex().empty());

  carvelle_test::CurrentSession().commands().Send(
      carvelle::ProgramRequest{carvelle::ProgramCommand::kSendBasicProgram});
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().TrimName(), "Basic Program");
  EXPECT_EQ(rig.SentSysex().size(), 1u);
}

TEST_F(EditorWindowTest, AnswerTimeOutReportsEachGroupOnceAndClearsEveryJob) {
  int dialogs = 0;
  QObject::connect(window.get(), &EditorWindow::WriteDialogRequested, [&] { ++dialogs; });
  struct Case {
    bool lib, phan, copy, save, write;
    int messages, dialogs;
  } const cases[] = {
      {false, false, false, false, false, 0, 0}, {true, false, false, false, false, 1, 0},
      {false, false, false, true, false, 1, 0},  {true, false, false, true, false, 2, 0},
      {false, true, true, false, false, 1, 0},   {false, false, false, false, true, 1, 1},
      {false, false, true, false, true, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lib << c.phan << c.copy << c.save << c.write);
    messages.clear();
    dialogs = 0;
    Requests().Jobs().add_to_library = c.lib;
    Requests().Jobs().add_to_phantom = c.phan;
    Requests().Jobs().copy_to_clipboard = c.copy;
    Requests().Jobs().save_to_file = c.save;
    Requests().Jobs().open_write = c.write;
    Requests().AnswerTimerAction(carvelle_test::SessionMidi().received_data);
    EXPECT_EQ(messages, QStringList(c.messages, "Check connection."));
    EXPECT_EQ(dialogs, c.dialogs);
    EXPECT_FALSE(Requests().Jobs().add_to_library || Requests().Jobs().add_to_phantom ||
                 Requests().Jobs().copy_to_clipboard || Requests().Jobs().save_to_file ||
                 Requests().Jobs().open_write);
  }
  // A job request starts the main window's answer timer, which leaves room
  // for a whole edit-buffer dump over a slow link.
  Requests().StartAnswerTimer();
  EXPECT_TRUE(Requests().AnswerTimer().isActive());
  EXPECT_EQ(Requests().AnswerTimer().interval(), 3500);
}

TEST_F(EditorWindowTest, ActivationsAskForTheEditBufferExceptWhenBlocked) {
  const std::vector<QByteArray> one_request = {Hex("F0 01 30 06 F7")};
  Activate(*window);  // the first one after creation
  EXPECT_FALSE(window->EditBufferRequestTimer().isActive());
  Activate(*window);
  ASSERT_TRUE(window->EditBufferRequestTimer().isActive());
  EXPECT_EQ(window->EditBufferRequestTimer().interval(), 100);
  EXPECT_TRUE(rig.SentSysex().empty());  // the timer sends, not the activation
  window->EditBufferRequestTimer().stop();
  window->RequestEditBuffer();
  EXPECT_EQ(rig.SentSysex(), one_request);

  window->block_first_redraw = true;  // as a single-program file dialog leaves it
  Activate(*window);
  EXPECT_FALSE(window->EditBufferRequestTimer().isActive());
  Activate(*window);
  EXPECT_TRUE(window->EditBufferRequestTimer().isActive());
  window->EditBufferRequestTimer().stop();

  // An open split-point picker closes on every activation, a closed one is
  // left alone.
  Activate(*window);
  EXPECT_FALSE(SplitPointWindow::IsOpen(carvelle_test::CurrentWindows()));
  for (int opened = 0; opened < 2; ++opened) {
    ASSERT_NE(SplitPointWindow::Get(carvelle_test::CurrentWindows(),
                                    carvelle_test::CurrentSession().midi(),
                                    carvelle_test::CurrentSession().edit_buffer()),
              nullptr);
    Activate(*window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SplitPointWindow::IsOpen(carvelle_test::CurrentWindows())) << opened;
  }
  window->EditBufferRequestTimer().stop();
}

TEST_F(EditorWindowTest, IntroEndsWithTheFirstEditBufferRequest) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->IntroTimer().stop();
  window->IntroTimerAction();  // 200 ms after opening
  CreditRoll* intro = window->IntroPanel();
  EXPECT_TRUE(intro->isVisible());
  EXPECT_EQ(intro->size(), window->size());
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    window->grab().save(carvelle_test::ShotsFolder() + "/EditX_intro.png");
  }
  for (int tick = 0; tick < 6; ++tick) intro->IntroTickTimerAction();
  window->EditBufferRequestTimer().stop();
  intro->CloseTimer().stop();  // its action is driven here, not by the clock
  intro->CloseTimerAction();
  EXPECT_FALSE(intro->isVisible());
  ASSERT_TRUE(window->EditBufferRequestTimer().isActive());
  window->EditBufferRequestTimer().stop();
  window->RequestEditBuffer();
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{Hex("F0 01 30 06 F7")});

  window->Menu()->Item("AppleAbout")->trigger();
  EXPECT_TRUE(intro->isVisible());
  window->resize(900, 600);  // a new layout closes the about box
  EXPECT_FALSE(intro->isVisible());
  // Closing is a quit: refuse it so the window stays.
  carvelle_test::ScriptedAsker asker{carvelle_test::CurrentSession().questions()};
  asker.answers = {carvelle::Answer::kNo};
  window->close();
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(asker.Texts(), QStringList{"Are you sure you want to exit?"});
}

TEST_F(EditorWindowTest, PagesShowOnlyTheGroupsLeftOfTheFramesEdge) {
  ShowArea(1400, 746);
  EXPECT_EQ(window->WoodL()->geometry(), QRect(0, 0, 33, 746));
  EXPECT_EQ(window->WoodR()->geometry(), QRect(1367, 0, 33, 746));
  EXPECT_EQ(window->WoodR()->wood_type, 1);
  EXPECT_EQ(window->TopFrameView()->geometry(), QRect(33, 0, 1334, 26));
  EXPECT_EQ(window->EdPA()->geometry(), QRect(33, 26, 1334, 344));
  EXPECT_EQ(window->EdPB()->geometry(), QRect(33, 370, 1334, 344));

  int hidden_at_edge = 0;
  for (int width : {1400, 1900}) {
    window->resize(width, window->height());
    const int limit = window->TopFrameView()->x() + window->TopFrameView()->width();
    for (int page = 0; page < TopFrame::kPages; ++page) {
      window->GroupsChanged(page);
      for (int group = 1; group <= LayerContainer::kGroups; ++group) {
        SCOPED_TRACE(testing::Message() << "width " << width << " page " << page << " group " << group);
        const int left =
            carvelle_test::CurrentSession().parameters().group_lefts[static_cast<size_t>(group)];
        const bool shown = left >= 0 && left <= limit;
        hidden_at_edge += left > limit ? 1 : 0;
        for (LayerContainer* layer : {window->EdPA(), window->EdPB()}) {
          LayerContainer::Panel* panel = layer->GroupPanelAt(group);
          EXPECT_EQ(panel->panel_shown, shown);
          EXPECT_EQ(panel->x(), shown ? left : LayerContainer::kOffLeft);
          if (shown) {
            EXPECT_EQ(panel->y(), carvelle_test::CurrentSession()
                                      .parameters()
                                      .group_tops[static_cast<size_t>(group)]);
          }
        }
        if (group == 19) {
          EXPECT_FALSE(shown);
        }
      }
    }
  }
  EXPECT_GT(hidden_at_edge, 0);  // some page reaches past a 1334-pixel frame
}

// A new window draws only what it shows, and its frames draw the shown
// panels from their models: a window only looked at keeps no pictures, and
// the first program that reaches the panels makes those of the shown ones.
// The editor area is never narrower than the first page, so the display
// panel beside the instruments shows from the start, with the program.
TEST_F(EditorWindowTest, ANewWindowMakesPicturesOnlyForThePanelsItShowsWhenAProgramComes) {
  // A window wider than the whole page: its first frame paints every panel
  // laid out on it, none scrolled out of sight, none behind the side panel.
  window->resize(window->FullPageSize() + QSize(100, 0));
  int shown = 0;
  auto each_panel = [this](const std::function<void(const LayerContainer::Panel&)>& check) {
    for (LayerContainer* layer : {window->EdPA(), window->EdPB()}) {
      for (int group = 1; group <= LayerContainer::kGroups; ++group) {
        SCOPED_TRACE(testing::Message() << "layer " << layer->layer_index << " group " << group);
        check(*layer->GroupPanelAt(group));
      }
    }
  };
  each_panel([&](const LayerContainer::Panel& panel) {
    shown += panel.panel_shown ? 1 : 0;
    EXPECT_TRUE(panel.panel_picture.isNull());
    EXPECT_EQ(panel.PaintsFromModel(), panel.panel_shown);
  });
  EXPECT_GT(shown, 0);
  const QImage first_frame = window->grab().toImage();
  QCoreApplication::sendPostedEvents();
  // Painted again from the models, to the same pixels, still with no picture.
  EXPECT_TRUE(window->grab().toImage() == first_frame);
  each_panel([](const LayerContainer::Panel& panel) {
    EXPECT_TRUE(panel.panel_picture.isNull());
    EXPECT_EQ(panel.PaintsFromModel(), panel.panel_shown);
  });
  carvelle_test::CurrentSession().edit_buffer().program().DisplaySound();
  each_panel([](const LayerContainer::Panel& panel) {
    EXPECT_EQ(panel.panel_picture.isNull(), !panel.panel_shown);
    EXPECT_FALSE(panel.PaintsFromModel());
  });
  EXPECT_TRUE(window->grab().toImage() == first_frame);
  const LayerContainer::Panel* display = window->EdPA()->GroupPanelAt(24);
  EXPECT_TRUE(display->panel_shown);
  EXPECT_EQ(display->oled->sound_name,
            carvelle_test::CurrentSession().edit_buffer().program().TrimName());
}

// The display names the current slot only while the edit buffer holds the
// program taken from it; a program from a file, the basic program or a
// snapshot is shown as in no bank, though the current slot stays.
TEST_F(EditorWindowTest, DisplayNamesTheSlotOnlyWhileTheEditBufferCameFromIt) {
  using carvelle::ProgramCommand;
  ShowArea(1400, 746);
  carvelle::Session& session = carvelle_test::CurrentSession();
  const LayerContainer::Panel* display = window->EdPA()->GroupPanelAt(24);
  const auto select_u3_p5 = [&session] {
    ProgramListViews::SelectBankProgram(session.banks(), session.edit_buffer(), session.output(),
                                        session.midi().selection, session.bank_signals(), 2, 4,
                                        false);
  };
  const QByteArray tour_lead = [] {
    ProgramRecord program;
    program.InitializeFrom(QByteArray());
    program.SetNameA("Tour Lead");
    return program.Data();
  }();
  struct Case {
    const char* name;
    std::function<void()> replace;
    const char* shown;
  };
  const Case cases[] = {
      {"a program file", [&] {
         ASSERT_TRUE(FileLoading::LoadProgramSingleFile(session.banks(), session.edit_buffer(),
                                                        session.questions(), session.output(),
                                                        tour_lead, 0, 0, nullptr)
                         .ok());
       }, "- Not in a Bank -"},
      {"Initialize", [&] {
         session.commands().Send(carvelle::ProgramRequest{ProgramCommand::kSendBasicProgram});
       }, "- Not in a Bank -"},
      {"a snapshot", [&] {
         session.commands().Send(carvelle::Command::kAddSnapshot);
         session.commands().Send(carvelle::Command::kShowSnapshots);
         ASSERT_NE(window->Snapshots(), nullptr);
         window->Snapshots()->SnGrid()->selectRow(0);
         window->Snapshots()->PushEditAction();
       }, "- Not in a Bank -"},
      {"a knob turned", [&] {
         session.edit_buffer().program().SetParamChangeA(10, 5);
         session.edit_buffer().program().DisplaySound();
       }, "U3  P5"},
      {"Edit Program from Bank", [&] {
         session.commands().Send(carvelle::ProgramRequest{ProgramCommand::kSendCurrentSlot, 2, 4});
       }, "U3  P5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    select_u3_p5();
    ASSERT_EQ(display->oled->sound_number, "U3  P5");
    c.replace();
    EXPECT_EQ(display->oled->sound_number, c.shown);
    EXPECT_EQ(session.midi().selection.current_bank, 2);
    EXPECT_EQ(session.midi().selection.current_program, 4);
  }
  select_u3_p5();
  ASSERT_TRUE(FileLoading::LoadProgramSingleFile(session.banks(), session.edit_buffer(),
                                                 session.questions(), session.output(), tour_lead,
                                                 0, 0, nullptr)
                  .ok());
  if (!carvelle_test::ShotsFolder().isEmpty())
    window->grab().save(carvelle_test::ShotsFolder() + "/display_after_file_load.png");
}

TEST_F(EditorWindowTest, PageScrollBarOnlyOnWideFramesAndPageButtons) {
  ShowArea(1400, 746);
  TopFrame* frame = window->TopFrameView();
  frame->SetBounds(33, 0, 1220, 26);
  EXPECT_FALSE(frame->HorScr()->isVisible());
  frame->SetBounds(33, 0, 1221, 26);
  EXPECT_TRUE(frame->HorScr()->isVisible());

  frame->HorScr()->SetPosition(6, true);
  EXPECT_EQ(carvelle_test::CurrentSession().parameters().group_lefts, carvelle_test::PageLayout(6));
  CommandButton* effect = frame->PageButton(4);
  EXPECT_EQ(effect->caption_text, "EFFECT");
  QTest::mouseClick(effect, Qt::LeftButton, {}, QPoint(10, 7));
  EXPECT_EQ(carvelle_test::CurrentSession().parameters().group_lefts, carvelle_test::PageLayout(4));
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    for (int page = 0; page < TopFrame::kPages; ++page) {
      window->GroupsChanged(page);
      window->grab().save(carvelle_test::ShotsFolder() + QString("/EditX_page%1.png").arg(page));
    }
  }
}

TEST_F(EditorWindowTest, TheShownPagesButtonIsLitWhicheverWayThePageWasChosen) {
  ShowArea(1352, 746);  // wide enough for the page scroll bar
  TopFrame* frame = window->TopFrameView();
  ASSERT_TRUE(frame->HorScr()->isVisible());
  // The one lit button's page, or -2 when not exactly one is lit.
  const auto lit = [frame] {
    int page = -2;
    int count = 0;
    for (int i = 0; i < TopFrame::kPages; ++i) {
      if (!frame->PageButton(i)->current_value) continue;
      page = i;
      ++count;
    }
    return count == 1 ? page : -2;
  };
  EXPECT_EQ(lit(), 0);  // the page the window opens with

  window->Menu()->Item("ParametersAMPLPF")->trigger();
  EXPECT_EQ(lit(), 2);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_9, Qt::ControlModifier);
  EXPECT_EQ(lit(), 8);
  frame->HorScr()->SetPosition(6, true);
  EXPECT_EQ(lit(), 6);
  QTest::mouseClick(frame->PageButton(4), Qt::LeftButton, {}, QPoint(10, 7));
  EXPECT_EQ(lit(), 4);
  EXPECT_EQ(frame->HorScr()->current_value, 4);  // the scroll bar follows the buttons

  // Lit shows: the shown page's button differs from the others on screen.
  const QImage shown = frame->PageButton(4)->grab().toImage();
  const QImage other = frame->PageButton(5)->grab().toImage();
  EXPECT_EQ(shown.pixelColor(3, 3), QColor(0x2D8CBA));
  EXPECT_NE(other.pixelColor(3, 3), shown.pixelColor(3, 3));
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    frame->grab().save(carvelle_test::ShotsFolder() + "/EditX_page_lit.png");
  }
}

// The window has no size limit of its own, so maximized it fills the
// screen. Smaller than a whole page of both layers, the editor area keeps
// the page's size and scrolls to every edge of it; at its smallest the
// window shows the whole menu bar and the top strip's height.
TEST_F(EditorWindowTest, MaximizeFillsTheScreenSmallWindowsScrollTheSmallestShowsMenuAndStrip) {
  EXPECT_EQ(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  window->showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return window->frameGeometry() == window->screen()->availableGeometry();
  }));
  window->showNormal();

  QScrollArea* scroll = window->EditAreaScroll();
  const QSize page = window->PageAreaSize();
  const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const int menu = window->menuBar()->height();
  struct Case {
    const char* name;
    QSize window;
    bool across, down;  // the scroll bars shown
  } const cases[] = {
      {"a whole page", {page.width() + bar, page.height() + menu + bar}, false, false},
      {"narrower", {page.width() - 300, page.height() + menu + bar}, true, false},
      {"lower", {page.width() + bar, page.height() + menu - 300}, false, true},
      {"smaller both ways", {page.width() - 300, page.height() + menu - 300}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window->resize(c.window);
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), c.across);
    EXPECT_EQ(scroll->verticalScrollBar()->isVisible(), c.down);
    EXPECT_EQ(window->EditArea()->size(), page.expandedTo(scroll->viewport()->size()));
    // Scrolled to the far corner: layer B's bottom, the right wood and the
    // last page button are in view.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    const QRect seen = scroll->viewport()->rect();
    const auto in_view = [&](const QWidget* w) {
      return seen.contains(QRect(w->mapTo(scroll->viewport(), QPoint(0, 0)), w->size()));
    };
    EXPECT_EQ(window->WoodR()->mapTo(scroll->viewport(), QPoint(window->WoodR()->width(), 0)).x(),
              seen.width());
    EXPECT_LE(window->EdPB()->mapTo(scroll->viewport(), QPoint(0, window->EdPB()->height())).y(),
              seen.height());
    scroll->verticalScrollBar()->setValue(0);
    EXPECT_TRUE(in_view(window->TopFrameView()->PageButton(TopFrame::kPages - 1)));
  }

  window->resize(window->minimumSize());
  QCoreApplication::processEvents();
  ASSERT_EQ(window->size(), window->minimumSize());
  QMenuBar* bar_of_menus = window->menuBar();
  const QList<QAction*> menus = bar_of_menus->actions();
  ASSERT_EQ(menus.size(), 10);
  for (QAction* item : menus) {
    SCOPED_TRACE(item->text().toStdString());
    const QRect place = bar_of_menus->actionGeometry(item);
    EXPECT_FALSE(place.isEmpty());
    EXPECT_TRUE(bar_of_menus->rect().contains(place));
  }
  EXPECT_GE(scroll->viewport()->height(), window->TopFrameView()->height());
}

// In a window lower than the page, the wheel over a knob turns the knob
// alone; over a panel's bare ground it scrolls the page.
TEST_F(EditorWindowTest, TheWheelTurnsAKnobOrScrollsThePageNeverBoth) {
  ShowArea(1400, 746);
  window->resize(1400, window->menuBar()->height() + 400);
  QCoreApplication::processEvents();
  QScrollBar* down = window->EditAreaScroll()->verticalScrollBar();
  ASSERT_TRUE(down->isVisible());
  GroupPanel* lfo = window->VoicePanel(0, 10);
  for (int page = 0; page < TopFrame::kPages && !lfo->panel_shown; ++page) window->GroupsChanged(page);
  ASSERT_TRUE(lfo->panel_shown);
  const auto& data = carvelle_test::CurrentSession().edit_buffer().program().data_bytes;
  carvelle_test::CurrentSession().edit_buffer().program().SetParamChangeA(253, 100);
  auto& wheel_step = carvelle_test::SessionIo().preferences.preference_values[0];
  const int64_t step_before = wheel_step;
  wheel_step = 1;
  // Delivers a turn toward the user as the application does one from the
  // mouse: to the widget under the pointer, then to each parent in turn
  // while the event is left unaccepted.
  const auto turn = [&](QPoint at) {
    lfo->MouseMove(at.x(), at.y());
    for (QWidget* w = lfo; w != nullptr; w = w->parentWidget()) {
      const QPoint global = lfo->mapToGlobal(at);
      QWheelEvent wheel(w->mapFromGlobal(global), global, QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      wheel.ignore();
      QApplication::sendEvent(w, &wheel);
      if (wheel.isAccepted() || w->isWindow()) break;
    }
  };
  struct Case {
    const char* name;
    QPoint at;
    bool value_moves, page_moves;
  } const cases[] = {
      {"over AMOUNT", {120, 120}, true, false},
      {"over bare ground", {340, 15}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    down->setValue(0);
    const uint8_t amount = data[253];
    turn(c.at);
    EXPECT_EQ(data[253] != amount, c.value_moves);
    EXPECT_EQ(down->value() != 0, c.page_moves);
  }
  wheel_step = step_before;
}

// The strip shows where the user is: the section button of the view shown
// (none for the generator views), a page button only in the voice view,
// "MIDI" while the MIDI setup window shows; lit in the shown page's look.
TEST_F(EditorWindowTest, SectionAndPageButtonsLightOnlyForWhatIsShown) {
  ShowArea(1400, 746);
  window->Views().HideGlobalNotice();  // no reminder between the rows
  TopFrame* frame = window->TopFrameView();
  SectionBar* bar = frame->SectionBarView();
  CommandButton* const sections[] = {bar->BanksButton(), bar->Button(0), bar->Button(5),
                                     bar->MidiButton()};
  // The lit section buttons as "BANKS VOICE ...", then the lit page button's
  // index or "-".
  const auto lights = [&] {
    QStringList lit;
    for (CommandButton* button : sections) {
      if (button->current_value) lit << button->caption_text;
    }
    QString page = QStringLiteral("-");
    for (int i = 0; i < TopFrame::kPages; ++i) {
      if (frame->PageButton(i)->current_value) page = QString::number(i);
    }
    return (lit.join(' ') + " | " + page).toStdString();
  };
  window->GroupsChanged(3);
  EXPECT_EQ(lights(), "VOICE | 3");
  using carvelle::Command;
  const auto click = [](CommandButton* button) {
    return [button] { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, 7)); };
  };
  const auto send = [](Command command) {
    return [command] { carvelle_test::CurrentSession().commands().Send(command); };
  };
  const auto menu = [this](const char* item) {
    return [this, item] { window->Menu()->Item(item)->trigger(); };
  };
  struct Case {
    const char* name;
    std::function<void()> action;
    const char* lit;
  } const cases[] = {
      {"BANKS", click(sections[0]), "BANKS | -"},
      {"GLOBALS", click(sections[2]), "GLOBALS | -"},
      {"morpher", send(Command::kShowMorpher), " | -"},
      {"genetics", send(Command::kShowGenetics), " | -"},
      {"VOICE", click(sections[1]), "VOICE | 3"},
      {"Program Banks", menu("FileProgramBanks"), "BANKS | -"},
      {"a page from the bank view", menu("ParametersLFO"), "VOICE | 6"},
      {"the page scroll bar", [&] { frame->HorScr()->SetPosition(1, true); }, "VOICE | 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.action();
    EXPECT_EQ(lights(), c.lit);
  }
  // Lit looks lit, on screen.
  EXPECT_EQ(sections[1]->grab().toImage().pixelColor(3, 3), QColor(0x2D8CBA));
  EXPECT_NE(sections[0]->grab().toImage().pixelColor(3, 3), QColor(0x2D8CBA));

  QWidget setup;  // stands for the MIDI setup window
  frame->FollowMidiSetup(&setup);
  EXPECT_EQ(lights(), "VOICE | 1");
  setup.show();
  EXPECT_EQ(lights(), "VOICE MIDI | 1");
  setup.hide();
  EXPECT_EQ(lights(), "VOICE | 1");
}

TEST_F(EditorWindowTest, MenuTableAndItsHandlers) {
  int titles = 0, submenus = 0, separators = 0, commands = 0;
  QSet<QString> names;
  for (const MainMenuBar::Row& row : MainMenuBar::Rows()) {
    switch (row.kind) {
      case MainMenuBar::Kind::kTitle: ++titles; break;
      case MainMenuBar::Kind::kSubmenu: ++submenus; break;
      case MainMenuBar::Kind::kSeparator: ++separators; break;
      case MainMenuBar::Kind::kItem:
        ++commands;
        names.insert(row.name);
        break;
    }
  }
  EXPECT_EQ(titles, 10);
  EXPECT_EQ(submenus, 6);
  EXPECT_EQ(separators, 29);
  EXPECT_EQ(commands, 105);
  EXPECT_EQ(names.size(), 91);

  MainMenuBar* bar = window->Menu();
  struct Item {
    const char* name;
    const char* caption;
    const char* shortcut;
    QAction::MenuRole role;
  } const items[] = {
      {"FileProgramBanks", "Program Banks", "Ctrl+0", QAction::NoRole},
      {"ProgramLoadSingleProgram", "Load Single Program", "Ctrl+O", QAction::NoRole},
      {"FilePreferences", "Preferences", "Ctrl+'", QAction::PreferencesRole},
      {"FileQuit", "Quit", "Ctrl+Q", QAction::QuitRole},
      {"AppleAbout", "About", "", QAction::AboutRole},
      {"FilePhantomBanks", "Phantom Program Banks", "Ctrl+Shift+Alt+L", QAction::NoRole},
      {"SoundGeneratorsPatchMaker", "Patch Maker", "Ctrl+Shift+Meta+P", QAction::NoRole},
      {"SnapShotViewSnapShots", "View Snap Shots", "Ctrl+Shift+Alt+A", QAction::NoRole},
      {"ParametersSequencerOnOff", "Sequencer On/Off  [9]", "F9", QAction::NoRole},
      {"ReceiveBankAllAddonBanks", "All Add-on Banks ", "", QAction::NoRole},
      {"TransmitBankProgramBankF5", "Program Bank F-1", "", QAction::NoRole},
      {"HelpHelpOnLine", "Help On Line", "", QAction::NoRole},
  };
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    QAction* action = bar->Item(item.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), item.caption);
    EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut));
    EXPECT_EQ(action->menuRole(), item.role);
  }
  const std::vector<QAction*> loads = bar->Items("LoadProgramBanks");
  ASSERT_EQ(loads.size(), 8u);
  EXPECT_EQ(loads[4]->text(), "Program Bank F-1");
  EXPECT_EQ(loads[4]->data().toInt(), 4);
  EXPECT_EQ(loads[7]->data().toInt(), 7);

  // Exactly the items whose subsystem is missing are greyed.
  for (const MainMenuBar::Row& row : MainMenuBar::Rows()) {
    if (row.kind != MainMenuBar::Kind::kItem) continue;
    SCOPED_TRACE(row.name);
    for (QAction* action : bar->Items(row.name)) EXPECT_EQ(action->isEnabled(), row.subsystem == 0);
  }
  EXPECT_FALSE(bar->Item("HelpDebugNRPN")->isVisible());
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    int index = 0;
    for (QAction* title : bar->actions()) {
      QMenu* menu = title->menu();
      if (menu == nullptr) continue;
      menu->adjustSize();
      menu->grab().save(carvelle_test::ShotsFolder() + QString("/EditX_menu%1.png").arg(index++));
    }
  }

  ASSERT_EQ(carvelle_test::CurrentWindows().Existing<HelpWindow>(), nullptr);
  bar->Item("HelpHelpOnLine")->trigger();
  ASSERT_NE(carvelle_test::CurrentWindows().Existing<HelpWindow>(), nullptr);
  EXPECT_TRUE(carvelle_test::CurrentWindows().Existing<HelpWindow>()->isVisible());
  carvelle_test::CurrentWindows().Existing<HelpWindow>()->hide();

  // Paste Layer before any Copy Layer changes nothing and sends nothing.
  ASSERT_FALSE(carvelle_test::CurrentSession().edit_buffer().layer_clipboard().HasData());
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  bar->Item("PasteLayerToLayerB")->trigger();
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
  bar->Item("CopyLayerLayerA")->trigger();
  bar->Item("PasteLayerToLayerB")->trigger();
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data().mid(2048, 300),
            before.left(300));
  EXPECT_EQ(rig.SentSysex().size(), 1u);
}

TEST_F(EditorWindowTest, BankManagerOpensFromTheFileMenuAndTheLibrarianButton) {
  ShowArea(1400, 800);
  EXPECT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), nullptr);
  QAction* item = window->Menu()->Item("FileBankManagerLibrarian");
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  BankManagerWindow* manager = BankManagerWindow::Get(carvelle_test::CurrentWindows());
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->isVisible());
  manager->close();
  EXPECT_FALSE(manager->isVisible());

  window->Menu()->Item("FileProgramBanks")->trigger();
  QTest::mouseClick(window->BankLists()->LibrarianButton(), Qt::LeftButton, {}, QPoint(20, 8));
  EXPECT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), manager);
  EXPECT_TRUE(manager->isVisible());

  // A category renamed in the bank manager renames the category button of
  // the bank view; the bank manager's About shows the main window's panel.
  manager->RenameCategory("Electric", 3);
  EXPECT_EQ(window->BankLists()->Categories()->CategoryButton(3)->caption_text, "Electric");
  manager->RunCommand("Help_About");
  EXPECT_TRUE(window->IntroPanel()->isVisible());
  // The help opens in its window; the about box's link and the main
  // window's Help On Line open the same one.
  manager->RunCommand("Help_HelpOnLine");
  HelpWindow* help = carvelle_test::CurrentWindows().Existing<HelpWindow>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(window->IntroPanel()->UrlCaption()->text(), "Carvelle Help, inside the program");
  for (const auto& open : std::initializer_list<std::function<void()>>{
           [&] { QTest::mouseClick(window->IntroPanel()->UrlCaption(), Qt::LeftButton); },
           [&] { window->Menu()->Item("HelpHelpOnLine")->trigger(); }}) {
    help->hide();
    open();
    EXPECT_EQ(carvelle_test::CurrentWindows().Existing<HelpWindow>(), help);
    EXPECT_TRUE(help->isVisible());
  }
  help->hide();
  BankManagerWindow::Destroy(carvelle_test::CurrentWindows());
}

// The received edit buffer that the library asked for lands in its own
// category; the bank manager that shows it is created (and so opens) when
// missing, and a hidden one stays hidden.
TEST_F(EditorWindowTest, ProgramAddedToTheLibraryCreatesTheBankManagerOnlyWhenMissing) {
  ASSERT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), nullptr);
  ProgramLibrary& library = carvelle_test::CurrentSession().library();
  carvelle_test::CurrentSession().edit_buffer().program().InitializeFrom(
      BasicProgramA(carvelle_test::SessionIo().resource_files));
  carvelle_test::CurrentSession().edit_buffer().program().SetCat(12);
  const int before = library.CategorySize(12);
  window->AddToLibrary();
  BankManagerWindow* manager = BankManagerWindow::Get(carvelle_test::CurrentWindows());
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->isVisible());
  EXPECT_EQ(library.CategorySize(12), before + 1);
  EXPECT_EQ(library.current_category, 12);
  EXPECT_EQ(manager->CategoryLabel()->text(), library.category_names[12]);

  manager->close();
  window->AddToLibrary();
  EXPECT_EQ(BankManagerWindow::Get(carvelle_test::CurrentWindows()), manager);
  EXPECT_FALSE(manager->isVisible());
  EXPECT_EQ(library.CategorySize(12), before + 2);
  EXPECT_EQ(manager->CategoryCountText(12), QString("(%1)").arg(before + 2));
  BankManagerWindow::Destroy(carvelle_test::CurrentWindows());
}

TEST_F(EditorWindowTest, SharedKeysRunOnceAndTextFieldsKeepTheirKeys) {
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  const int state = carvelle_test::CurrentSession().edit_buffer().program().sequencer_state;
  QTest::keyClick(window.get(), Qt::Key_F9);
  EXPECT_EQ(rig.SentNrpns(), (std::vector<std::pair<int, int>>{{4188, state == 0 ? 1 : 0}}));

  auto* field = new QLineEdit(QStringLiteral("some text"), window->EditArea());
  field->show();
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count,
            0);  // no snapshot taken
  EXPECT_EQ(field->selectedText(), "some text");
  delete field;
  window->setFocus();
  QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(carvelle_test::CurrentSession().snapshots().list.snapshot_count, 1);

  // Escape outside full screen only brings the menu bar back.
  window->menuBar()->hide();
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_TRUE(window->menuBar()->isVisible());
  EXPECT_FALSE(window->isFullScreen());
}

}  // namespace
