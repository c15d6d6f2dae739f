// The global view of the main window against the simulated instrument:
// requests, dumps and NRPNs both ways, the mouse on the drawn controls,
// and the reminder shown when the view is left.
#include "ui/globals/GlobalSettingsPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "io/EditorPreferences.h"
#include "io/ResourceFiles.h"
#include "midi/KeyboardSettings.h"
#include "model/EditBuffer.h"
#include "pictures/PictureBook.h"
#include "services/GlobalSettings.h"
#include "services/KnobFilm.h"
#include "services/MidiSetupTimers.h"
#include "support/EditBufferRig.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "support/TestEnvironment.h"
#include "support/ui/SessionWithControls.h"
#include "support/ui/WindowsForTest.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/TopFrame.h"
#include "ui/midi/MidiSetupWindow.h"
#include "ui/widgets/CommandButton.h"
#include "ui/widgets/param/GlobalSettingsTable.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using carvelle_test::SimulatedInstrument;
using Nrpns = std::vector<std::pair<int, int>>;

constexpr carvelle::EditorView kGlobalView = carvelle::EditorView::kGlobals;

// Answers the next modal reminder: ticks its box when asked, then OK.
// Counts the reminders it saw.
struct ReminderAnswer {
  void Arm(bool tick) {
    QTimer::singleShot(0, [this, tick] {
      auto* reminder = qobject_cast<GlobalModeReminder*>(QApplication::activeModalWidget());
      if (reminder == nullptr) return;
      ++seen;
      text = reminder->message_label->text();
      if (tick) QTest::mouseClick(reminder->dont_show_check, Qt::LeftButton, {}, QPoint(5, 10));
      QTest::mouseClick(reminder->ok_button, Qt::LeftButton);
    });
  }
  int seen = 0;
  QString text;
};

class GlobalView : public ::testing::Test {
 protected:
  GlobalView() : instrument(&rig.midi().service(), MidiTestRig::kInstrumentPort) {
    (void)KnobFilm::BuildKnobFilm(
        carvelle_test::CurrentPictures(),
        KnobFilmData(carvelle_test::SessionIo().resource_files));  // the knobs' pictures
    GlobalSettingsTable::ConstructMain(carvelle_test::CurrentControls().settings(),
                                       carvelle_test::CurrentPictures());
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;
    window = std::make_unique<EditorWindow>(carvelle_test::CurrentSession(),
                                            carvelle_test::CurrentControls(),
                                            carvelle_test::CurrentWindows());
    shell.ConnectMenuRequests(*window);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(1024, 700 + window->menuBar()->height());
    rig.SentSysex();
    rig.midi().TakeSent();
  }
  ~GlobalView() override { window.reset(); }

  GlobalSettingsPanel& panel() { return *window->GlbC(); }
  // Shows the global view by a click on the GLOBALS button.
  void ClickGlobals() {
    QTest::mouseClick(window->TopFrameView()->SectionBarView()->Button(5), Qt::LeftButton, {},
                      QPoint(20, 8));
  }
  // A click at (x, y) of the panel, in real events.
  void ClickPanel(int x, int y) { QTest::mouseClick(&panel(), Qt::LeftButton, {}, QPoint(x, y)); }
  // The instrument sends the NRPN; the receive queue applies it.
  void InstrumentSends(int n, int v) {
    instrument.SendRaw(Hex("B0 63") + QByteArray(1, char(n / 128)) + Hex("B0 62") + QByteArray(1, char(n % 128)) +
                       Hex("B0 06") + QByteArray(1, char(v / 128)) + Hex("B0 26") + QByteArray(1, char(v % 128)));
    rig.midi().service().DeliverPending();
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).ParameterQueueTimerAction();
  }
  static const SettingControl& Control(int index) {
    return *carvelle_test::CurrentControls().settings().controls[static_cast<size_t>(index)];
  }

  carvelle_test::EditBufferRig rig;
  ApplicationShell shell{carvelle_test::CurrentSession(), carvelle_test::CurrentControls(),
                         carvelle_test::CurrentWindows()};
  SimulatedInstrument instrument;
  std::unique_ptr<EditorWindow> window;
};

TEST_F(GlobalView, ShowingTheViewRequestsTheSettingsAndShowsTheAnswer) {
  ClickGlobals();
  EXPECT_EQ(window->Views().DisplayView(), kGlobalView);
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{Hex("F0 01 30 0E F7")});
  ASSERT_TRUE(panel().isVisible());
  const EditorViewSwitch& views = window->Views();
  EXPECT_EQ(panel().geometry(), QRect(views.EditLeft(), 26, views.EditWidth(), views.EditHeight()));
  EXPECT_EQ(panel().control_numbers.size(), 27u);

  rig.midi().service().DeliverPending();  // the instrument's answer: channel 1, ...
  EXPECT_EQ(Control(2).value_text, "Channel 1");
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, 0);
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[20], 20 % 17);
  // The panel shows what the control shows, in its own image.
  const SettingControl& field = Control(2);
  EXPECT_EQ(
      panel().background_picture.copy(field.left_px, field.top_px, field.width_px, field.height_px),
      field.image);

  // The menu item leads to the same view.
  window->ShowView(carvelle::EditorView::kVoice);  // nothing changed: no reminder
  QAction* item = window->Menu()->Item("mueMainSet");
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(window->Views().DisplayView(), kGlobalView);
  if (!carvelle_test::ShotsFolder().isEmpty()) panel().grab().save(carvelle_test::ShotsFolder() + "/Glob_Con.png");
}

TEST_F(GlobalView, SettingsNotYetReceivedAreNotShownAndAreAskedForWhenTheInstrumentIsOnLine) {
  instrument.SetSilent(true);
  ClickGlobals();
  rig.midi().service().DeliverPending();
  EXPECT_FALSE(panel().SettingsReceived());
  // No control is drawn and none takes the mouse: its value would be one
  // the instrument never sent.
  const SettingControl& multi = Control(16);
  const int before = multi.current_value;
  ClickPanel(355, 116);
  EXPECT_EQ(Control(16).current_value, before);
  const SettingControl& field = Control(2);
  const QRect field_rect(field.left_px, field.top_px, field.width_px, field.height_px);
  const QImage blank = panel().background_picture.copy(field_rect);
  if (!carvelle_test::ShotsFolder().isEmpty()) {
    panel().grab().save(carvelle_test::ShotsFolder() + "/Glob_Con_not_received.png");
  }

  // A check that finds nobody asks for nothing.
  rig.SentSysex();
  QMetaObject::invokeMethod(&window->TopFrameView()->OnlineTimer(), "timeout");
  EXPECT_TRUE(rig.SentSysex().empty());

  // The instrument comes on-line (its edit buffer arrives): the end of the
  // check asks for the settings, and their arrival shows the controls.
  instrument.SetSilent(false);
  instrument.SendRaw(SimulatedInstrument::EditBufferDump(instrument.EditBuffer()));
  rig.midi().service().DeliverPending();
  QMetaObject::invokeMethod(&window->TopFrameView()->OnlineTimer(), "timeout");
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{Hex("F0 01 30 0E F7")});
  rig.midi().service().DeliverPending();
  EXPECT_TRUE(panel().SettingsReceived());
  EXPECT_EQ(field.value_text, "Channel 1");
  EXPECT_EQ(panel().background_picture.copy(field_rect), field.image);
  EXPECT_NE(panel().background_picture.copy(field_rect), blank);
  // Received once, never asked again.
  QMetaObject::invokeMethod(&window->TopFrameView()->OnlineTimer(), "timeout");
  EXPECT_TRUE(rig.SentSysex().empty());
}

TEST_F(GlobalView, ExchangeWithTheInstrument) {
  ClickGlobals();
  rig.midi().service().DeliverPending();
  carvelle_test::CurrentSession().received_global_settings().values.fill(99);
  MidiSetupWindow setup(carvelle_test::SessionMidi(), carvelle_test::CurrentSession().questions(),
                        carvelle_test::CurrentSession().output());
  setup.show();

  // A dump of 40 values: no end byte stored at index 40, channel 16 followed,
  // also in the open MIDI setup window.
  QByteArray dump = Hex("F0 01 30 0F");
  for (int i = 0; i < 40; ++i) dump.append(char(i == 2 ? 16 : i));
  instrument.SendRaw(dump + Hex("F7"));
  rig.midi().service().DeliverPending();
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[39], 39);
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[40], 99);
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, 15);
  EXPECT_EQ(Control(2).value_text, "Channel 16");
  EXPECT_EQ(setup.channel_selector->caption_text, "Channel 16");
  // The panel's picture shows the dump's values.
  EXPECT_EQ(panel().background_picture.copy(Control(2).left_px, Control(2).top_px,
                                            Control(2).width_px, Control(2).height_px),
            Control(2).image);

  InstrumentSends(4122, 3);
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[20], 3);
  EXPECT_EQ(Control(20).value_text, "LPF Full");
  InstrumentSends(4124, 2);
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[22], 2);
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[23], 23);
  InstrumentSends(4123, 1);
  EXPECT_EQ(Control(23).value_text, "Reverse");
  InstrumentSends(4142, 0);
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, 0);
  EXPECT_EQ(setup.channel_selector->caption_text, "All Channels");
  EXPECT_TRUE(instrument.Nrpns().empty());  // nothing echoed back
}

TEST_F(GlobalView, EditsOnThePanelGoToTheInstrument) {
  carvelle_test::ScriptedMenus menus;
  ClickGlobals();
  rig.midi().service().DeliverPending();  // all values as the instrument has them
  instrument.ClearReceived();
  carvelle_test::SessionMidi().keyboard.midi_channel = 0;

  // A switch press toggles "Multi Mode" (350, 106); on its left column it
  // is no hit.
  const int multi = Control(16).current_value;
  ClickPanel(350, 116);
  EXPECT_EQ(Control(16).current_value, multi);
  ClickPanel(355, 116);
  EXPECT_EQ(Control(16).current_value, 1 - multi);

  // A knob drag: "Coarse" (30, 60), linear, 6 pixels up; the panel's
  // picture shows the knob turned.
  const int coarse = Control(0).current_value;
  const auto knob_picture = [this] {
    return panel().background_picture.copy(Control(0).left_px, Control(0).top_px,
                                           Control(0).width_px, Control(0).height_px);
  };
  const QImage unturned = knob_picture();
  QTest::mousePress(&panel(), Qt::LeftButton, {}, QPoint(60, 90));
  QTest::mouseMove(&panel(), QPoint(60, 84));
  QTest::mouseRelease(&panel(), Qt::LeftButton, {}, QPoint(60, 84));
  EXPECT_EQ(Control(0).current_value, coarse + 6);
  EXPECT_NE(knob_picture(), unturned);
  EXPECT_EQ(knob_picture(), Control(0).image);

  // A value field: "MIDI Clock Mode" (130, 148), the menu's choice.
  menus.prefix = "Slave Thru";
  ClickPanel(140, 156);
  EXPECT_EQ(menus.shown, 1);
  EXPECT_EQ(Control(3).value_text, "Slave Thru");
  rig.midi().service().DeliverPending();
  EXPECT_EQ(instrument.Nrpns(), (Nrpns{{4119, 1 - multi}, {4140, coarse + 6}, {4143, 3}}));

  // "MIDI Channel:" to 5: told on channel 0, then the editor sends on 4.
  rig.midi().TakeSent();
  menus.prefix = "Channel 5";
  ClickPanel(340, 58);
  EXPECT_EQ(rig.midi().TakeSent(),
            (std::vector<QByteArray>{Hex("B0 63 20"), Hex("B0 62 2E"), Hex("B0 06 00"), Hex("B0 26 05")}));
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_channel, 4);
  ClickPanel(355, 116);
  EXPECT_EQ(rig.midi().TakeSent().front(), Hex("B4 63 20"));

  // While received values are applied nothing is sent.
  const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                          carvelle::ChangeOrigin::kShown);
  ClickPanel(355, 116);
  EXPECT_EQ(Control(16).current_value, 1 - multi);
  EXPECT_TRUE(rig.midi().TakeSent().empty());
}

TEST_F(GlobalView, WheelActsOnTheControlUnderTheLastMouseMove) {
  ClickGlobals();
  rig.midi().service().DeliverPending();
  const int fine = Control(1).current_value;
  const QPointF over_fine(130, 90);
  QMouseEvent move(QEvent::MouseMove, over_fine, panel().mapToGlobal(over_fine), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&panel(), &move);
  QWheelEvent wheel(QPointF(500, 300), panel().mapToGlobal(QPointF(500, 300)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&panel(), &wheel);
  EXPECT_EQ(Control(1).current_value, fine + 1);
}

// The reminder to apply the changes on the instrument comes only when the
// view is left after the user changed a value in it; ticking its box ends
// the reminders.
TEST_F(GlobalView, LeavingTheViewRemindsOnlyAfterAChange) {
  ReminderAnswer answer;
  const auto leave = [&](carvelle::EditorView view, bool tick) {
    answer.Arm(tick);
    window->ShowView(view);
    QCoreApplication::processEvents();  // an unused answer goes
  };
  ClickGlobals();
  rig.midi().service().DeliverPending();  // the settings arrive
  struct Case {
    const char* name;
    std::function<void()> in_view;
    int reminders;
  } const cases[] = {
      {"untouched", [] {}, 0},
      {"a press beside a switch", [&] { ClickPanel(350, 116); }, 0},
      {"a value from the instrument", [&] { InstrumentSends(4119, 1 - Control(16).current_value); }, 0},
      {"a switch toggled", [&] { ClickPanel(355, 116); }, 1},
      {"toggled and back", [&] {
         ClickPanel(355, 116);
         ClickPanel(355, 116);
       }, 1},
  };
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClickGlobals();
    c.in_view();
    leave(carvelle::EditorView::kVoice, false);
    expected += c.reminders;
    EXPECT_EQ(answer.seen, expected);
    EXPECT_FALSE(panel().isVisible());
  }
  EXPECT_EQ(answer.text,
            "Please use GLOBALS button on the unit to apply the changes by entering and exiting "
            "the Global mode.\r");

  // Between two other views: no reminder.
  leave(carvelle::EditorView::kBanks, false);
  leave(carvelle::EditorView::kVoice, false);
  EXPECT_EQ(answer.seen, expected);

  ClickGlobals();
  ClickPanel(355, 116);
  leave(carvelle::EditorView::kVoice, true);
  EXPECT_EQ(answer.seen, expected + 1);
  EXPECT_TRUE(window->Views().GlobalNoticeHidden());
  ClickGlobals();
  ClickPanel(355, 116);
  leave(carvelle::EditorView::kVoice, false);
  EXPECT_EQ(answer.seen, expected + 1);
}

// Offline the view shows its notice and nothing else, and leaving it, where
// nothing could be changed, reminds of nothing.
TEST_F(GlobalView, OfflineViewShowsOnlyItsNoticeAndLeavesWithoutAReminder) {
  instrument.SetSilent(true);
  ClickGlobals();
  rig.midi().service().DeliverPending();
  ASSERT_FALSE(panel().SettingsReceived());
  EXPECT_TRUE(panel().findChildren<QWidget*>().isEmpty()) << "a child widget would draw over the panel";
  ClickPanel(355, 116);
  ReminderAnswer answer;
  answer.Arm(false);
  window->ShowView(carvelle::EditorView::kVoice);
  QCoreApplication::processEvents();
  EXPECT_EQ(answer.seen, 0);
}

TEST_F(GlobalView, PanelIsComposedAgainWhenTheWindowGrows) {
  ClickGlobals();
  const int first = panel().background_picture.width();
  window->resize(1400, window->height());
  window->Views().ResizeAll();
  EXPECT_EQ(panel().width(), window->Views().EditWidth());
  EXPECT_GT(panel().width(), first);
  EXPECT_EQ(panel().background_picture.size(), panel().size());
}

}  // namespace
