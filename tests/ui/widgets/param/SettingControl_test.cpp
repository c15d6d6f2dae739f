/*
 * Drives setting controls with presses, drags, wheel turns, direct edits and received dumps, and
 * checks the values they end on and the NRPNs that leave. The fixture builds the settings table in
 * the current session's controls, and a recorder takes the place of the MIDI output. A typical
 * test puts a value in a control as if received, works the control with the session's signals and
 * edit buffer, then compares the control with the recorded messages. The controls and preferences
 * belong to the session rather than to a test, so they are set up before a test and the table is
 * reset after it.
 */
#include "ui/widgets/param/SettingControl.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <utility>
#include <vector>

#include "io/EditorPreferences.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "services/GlobalSettings.h"
#include "services/GlobalSettingsSignals.h"
#include "support/ScriptedMenus.h"
#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/GlobalSettingsEdit.h"
#include "ui/widgets/param/GlobalSettingsTable.h"

namespace {

// What the settings send, and the channel they send on.
struct SentNrpns : carvelle::MidiOutput {
  // Stores the channel in force at the moment of sending. A later SetSendChannel leaves earlier
  // entries alone, so a test can tell whether a message went out before or after a channel change.
  void SendNrpn(int n, int v) override { sent.push_back({n, v, channel}); }
  void SetSendChannel(int c) override { channel = c; }
  int SendChannel() const override { return channel; }
  struct Nrpn {
    int n, v, channel;
    bool operator==(const Nrpn&) const = default;
  };
  std::vector<Nrpn> sent;
  int channel = 0;
};

// GoogleTest makes a new fixture object for each test, so midi_ starts with nothing sent and on
// channel 0. The session's state has no such fresh start and relies on SetUp and TearDown.
class GlobalControl : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalSettingsTable::ConstructMain(carvelle_test::CurrentControls().settings(),
                                       carvelle_test::CurrentPictures());
    // Entry 0 is the signed wheel step and entry 1 the knob mode (0 circular, 1 vertical, 2
    // vertical and horizontal). Tests overwrite both, so they are put back here before the next
    // one runs.
    carvelle_test::SessionIo().preferences.preference_values[0] = 1;
    carvelle_test::SessionIo().preferences.preference_values[1] = 1;
  }
  void TearDown() override {
    GlobalSettingsTable::Reset(carvelle_test::CurrentControls().settings());
  }
  static SettingControl& Control(int index) {
    return *carvelle_test::CurrentControls().settings().controls[static_cast<size_t>(index)];
  }
  // The session's announcer of the settings' edits and dumps.
  static carvelle::GlobalSettingsSignals& Globals() {
    return carvelle_test::CurrentSession().global_settings_signals();
  }
  // Shows `value` as a received value would.
  static SettingControl& Shown(int index, int value) {
    // SetValue changes the control without sending, so midi_.sent holds just what the test's own
    // actions cause.
    Control(index).SetValue(value);
    return Control(index);
  }

  // The controls' way out.
  SentNrpns midi_;
};

using Nrpn = SentNrpns::Nrpn;

TEST_F(GlobalControl, ReceivedValueIsHeldToTheRangeButDescribedAsReceived) {
  SettingControl& coarse = Shown(0, 30);
  // 30 is past the end of the range, so the value stops at 24 and the knob picture follows the
  // held value. The text comes from the received number instead: 30 - 12 = 18.
  EXPECT_EQ(coarse.current_value, 24);
  EXPECT_EQ(coarse.knob_index, 60);
  EXPECT_EQ(coarse.value_text, "18");
  EXPECT_FALSE(coarse.image.isNull());
  EXPECT_TRUE(midi_.sent.empty());
  EXPECT_EQ(Shown(20, 3).value_text, "LPF Full");
}

TEST_F(GlobalControl, SwitchTogglesOnItsLeftColumnsOnly) {
  // Column 24 is the last that toggles and 25 the first that does not. MouseDown returns false in
  // both cases, so its result does not tell whether the switch moved; the value and the two
  // recorded messages do.
  SettingControl& multi = Shown(16, 0);  // "Multi Mode", NRPN 4119
  EXPECT_FALSE(
      multi.MouseDown(24, 10, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  EXPECT_EQ(multi.current_value, 1);
  EXPECT_FALSE(
      multi.MouseDown(25, 10, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  EXPECT_EQ(multi.current_value, 1);
  EXPECT_FALSE(
      multi.MouseDown(0, 10, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  EXPECT_EQ(multi.current_value, 0);
  EXPECT_EQ(midi_.sent, (std::vector<Nrpn>{{4119, 1, 0}, {4119, 0, 0}}));
}

TEST_F(GlobalControl, ValueFieldMenuOpensOnAReleaseInItsTopRows) {
  carvelle_test::ScriptedMenus menus;
  menus.prefix = "Slave Thru";
  SettingControl& clock = Shown(3, 0);  // "MIDI Clock Mode", NRPN 4143
  // Row 18 is the first one below the field's active rows, so the press is refused; row 17 is
  // accepted. The true result means that a release is to follow, and the menu opens on that
  // release.
  EXPECT_FALSE(
      clock.MouseDown(50, 18, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  EXPECT_TRUE(
      clock.MouseDown(50, 17, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  clock.MouseUp(50, -5, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_,
                carvelle_test::CurrentSession().questions());  // above the field still counts
  EXPECT_EQ(menus.shown, 1);
  EXPECT_EQ(clock.current_value, 3);
  EXPECT_EQ(clock.value_text, "Slave Thru");
  EXPECT_EQ(midi_.sent, (std::vector<Nrpn>{{4143, 3, 0}}));

  // A dismissed menu changes and sends nothing; a release below the rows
  // opens none.
  menus.prefix.clear();
  // With no prefix to match, the scripted menu answers with this tag, and -1 stands for a menu
  // closed without a choice.
  menus.tag = -1;
  EXPECT_TRUE(
      clock.MouseDown(50, 2, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  clock.MouseUp(50, 2, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_,
                carvelle_test::CurrentSession().questions());
  EXPECT_TRUE(
      clock.MouseDown(50, 2, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  clock.MouseUp(50, 18, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_,
                carvelle_test::CurrentSession().questions());
  // The count goes from 1 to 2 for the dismissed menu and stays there for the release at row 18,
  // which shows that the last MouseUp opened no menu at all.
  EXPECT_EQ(menus.shown, 2);
  EXPECT_EQ(clock.current_value, 3);
  EXPECT_EQ(midi_.sent.size(), 1u);
}

TEST_F(GlobalControl, KnobDragsFollowTheKnobMode) {
  // The press is at (20, 20) and screen y grows downwards, so a release at y 10 is 10 pixels up: 5
  // + 10 = 15. In mode 2 the two directions add up: 5 right and 5 up also give 15. The drag to y
  // -80 asks for 20 + 100 = 120 and is held at 24.
  struct Case {
    const char* name;
    int mode, index, start, x, y, expected;
  } const cases[] = {
      {"vertical: 10 up raises 10", 1, 0, 5, 20, 10, 15},
      {"vertical and horizontal: 5 up, 5 right", 2, 0, 5, 25, 15, 15},
      {"vertical: beyond the top is held", 1, 0, 20, 20, -80, 24},
      {"vertical on Fine: a pixel a step", 1, 1, 50, 20, 10, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::SessionIo().preferences.preference_values[1] = c.mode;
    SettingControl& knob = Shown(c.index, c.start);
    ASSERT_TRUE(
        knob.MouseDown(20, 20, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
    knob.MouseDrag(c.x, c.y, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(), midi_);
    knob.MouseUp(c.x, c.y, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_,
                 carvelle_test::CurrentSession().questions());
    EXPECT_EQ(knob.current_value, c.expected);
    EXPECT_FALSE(knob.drag_on);
  }
  // A knob whose range ends at 14 or less needs 15 pixels per step.
  SettingControl knob;
  // The range here is 0 to 14, so crossing it takes 14 * 15 = 210 pixels. Control 0, which ends at
  // 24, crosses its range in 24.
  knob.InitializeMe(40, 77, "Test", 0, 0, 64, 65, 0, 14, 3, 1, 4150);
  EXPECT_EQ(knob.PixelsPerStep(), 15);
  EXPECT_EQ(Control(0).PixelsPerStep(), 1);
}

TEST_F(GlobalControl, CircularDragDoesNotJumpAcrossTheGap) {
  carvelle_test::SessionIo().preferences.preference_values[1] = 0;
  SettingControl& coarse = Shown(0, 0);
  ASSERT_TRUE(
      coarse.MouseDown(32, 60, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  // In circular mode the pointer's angle names a value directly, and the two ends of the range lie
  // side by side at the bottom. A small move there would throw the knob from 0 to 24, so such a
  // leap is ignored and the knob has to be led round over the top.
  coarse.MouseDrag(33, 64, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(),
                   midi_);  // just right of straight down: 24, but the knob is at 0
  EXPECT_EQ(coarse.current_value, 0);
  coarse.MouseDrag(32, 0, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(), midi_);  // straight up: 12
  coarse.MouseDrag(60, 40, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(), midi_);
  coarse.MouseDrag(33, 64, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(), midi_);
  EXPECT_EQ(coarse.current_value, 24);
  coarse.MouseDrag(0, 32, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(),
                   midi_);  // left of the centre asks 4: the knob stays at its end
  EXPECT_EQ(coarse.current_value, 24);
  // The limit is on the distance from the current value. From 24, a request for 4 is 20 away and
  // was refused; after this stop at 19 the same request is 15 away and is taken.
  coarse.MouseDrag(64, 32, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(), midi_);  // 19
  coarse.MouseDrag(0, 32, carvelle_test::SessionIo().preferences, Globals(),
                   carvelle_test::CurrentSession().edit_buffer(), midi_);
  EXPECT_EQ(coarse.current_value, 4);
}

TEST_F(GlobalControl, WheelStepsByThePreferenceAndSendsNothingAtTheEnd) {
  SettingControl& fine = Shown(1, 50);  // NRPN 4141
  EXPECT_FALSE(fine.MouseWheel(120, carvelle_test::SessionIo().preferences, Globals(),
                               carvelle_test::CurrentSession().edit_buffer(), midi_));
  EXPECT_EQ(fine.current_value, 51);
  fine.MouseWheel(-120, carvelle_test::SessionIo().preferences, Globals(),
                  carvelle_test::CurrentSession().edit_buffer(), midi_);
  EXPECT_EQ(fine.current_value, 50);
  // A negative step turns the wheel round: the same +120 that raised 50 to 51 now lowers 50 to 49.
  carvelle_test::SessionIo().preferences.preference_values[0] = -1;
  fine.MouseWheel(120, carvelle_test::SessionIo().preferences, Globals(),
                  carvelle_test::CurrentSession().edit_buffer(), midi_);
  EXPECT_EQ(fine.current_value, 49);
  fine.MouseWheel(0, carvelle_test::SessionIo().preferences, Globals(),
                  carvelle_test::CurrentSession().edit_buffer(), midi_);
  // The step is still -1, so -120 asks for more than 100, the end of the range. The value cannot
  // change and nothing is sent, just as for the zero turn before it; five turns therefore leave
  // three messages.
  Shown(1, 100).MouseWheel(-120, carvelle_test::SessionIo().preferences, Globals(),
                           carvelle_test::CurrentSession().edit_buffer(), midi_);
  EXPECT_EQ(midi_.sent, (std::vector<Nrpn>{{4141, 51, 0}, {4141, 50, 0}, {4141, 49, 0}}));
}

TEST_F(GlobalControl, ChannelEditGoesOutOnTheOldChannelThenTheEditorFollows) {
  carvelle_test::ScriptedMenus menus;
  menus.prefix = "Channel 5";
  SettingControl& channel = Shown(2, 0);
  ASSERT_TRUE(
      channel.MouseDown(10, 5, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  channel.MouseUp(10, 5, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_,
                  carvelle_test::CurrentSession().questions());
  // The message carries channel 0, the one in use before the edit. Sent after the switch, it would
  // go out on the new channel, where an instrument still listening on the old one would miss it.
  EXPECT_EQ(midi_.sent, (std::vector<Nrpn>{{4142, 5, 0}}));
  // The setting counts channels from 1 and the output from 0, so 5 becomes 4.
  EXPECT_EQ(midi_.channel, 4);
  EXPECT_EQ(carvelle_test::CurrentSession().received_global_settings().values[2],
            0);  // edits do not pose as received values

  // While received values are applied, an edit shows and is not sent.
  const carvelle::ChangeOriginScope shown(&carvelle_test::CurrentSession().edit_buffer(),
                                          carvelle::ChangeOrigin::kShown);
  menus.prefix = "Channel 9";
  ASSERT_TRUE(
      channel.MouseDown(10, 5, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_));
  channel.MouseUp(10, 5, Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_,
                  carvelle_test::CurrentSession().questions());
  // The control moves to 9, yet the send channel stays at 4 rather than going to 8: under the
  // shown origin the edit neither sends nor makes the editor follow.
  EXPECT_EQ(channel.current_value, 9);
  EXPECT_EQ(midi_.sent.size(), 1u);
  EXPECT_EQ(midi_.channel, 4);
}

TEST_F(GlobalControl, OutOfRangeValuesNeverReachTheInstrument) {
  // A spy records from its construction on, so it has to exist before the changes are made.
  QSignalSpy changed(&Globals(), &carvelle::GlobalSettingsSignals::ValueChanged);
  // Calls the sending step directly, without the mouse handling, to show that this step holds
  // values to the range itself: 101 becomes 64, and -3 below becomes 0.
  GlobalSettings::SendGlobalChange(
      &Control(25), Globals(), carvelle_test::CurrentSession().edit_buffer(), midi_, 25, 4116, 101,
      true);  // Alt. Tunings 0..64
  GlobalSettings::SendGlobalChange(&Control(16), Globals(),
                                   carvelle_test::CurrentSession().edit_buffer(), midi_, 16, 4119,
                                   -3, true);
  EXPECT_EQ(midi_.sent, (std::vector<Nrpn>{{4116, 64, 0}, {4119, 0, 0}}));
  // The controls hold the values sent, and each change is announced once.
  EXPECT_EQ(carvelle_test::CurrentControls().settings().controls[25]->current_value, 64);
  EXPECT_EQ(carvelle_test::CurrentControls().settings().controls[16]->current_value, 0);
  ASSERT_EQ(changed.size(), 2);
  // The signal carries the control's index and the value after holding, 64, not the 101 asked for.
  EXPECT_EQ(changed[0], (QList<QVariant>{25, 64}));
  EXPECT_EQ(changed[1], (QList<QVariant>{16, 0}));
}

TEST_F(GlobalControl, DumpFillsTheValuesWithoutTheEndByteAndSetsTheChannel) {
  struct Case {
    const char* name;
    int values;
    int channel_value;
    int expected_channel;
  } const cases[] = {{"40 values, channel 16", 40, 16, 15},
                     {"40 values, all channels", 40, 0, 0},
                     {"longer than the settings", 130, 3, 2},
                     {"channel out of range", 40, 17, 7},
                     {"short of the channel", 2, 5, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The announcements in the order they come.
    QStringList announced;
    carvelle::GlobalSettingsSignals& globals = Globals();
    // Ends both connections when it is destroyed at the end of the pass. The lambdas hold a
    // reference to this pass's list, so a connection that outlived it would write to a dead object
    // during the next case. It is declared after the list and so goes first.
    QObject context;
    QObject::connect(&globals, &carvelle::GlobalSettingsSignals::ChannelFollowed, &context,
                     [&](int channel) { announced << QStringLiteral("channel %1").arg(channel); });
    QObject::connect(&globals, &carvelle::GlobalSettingsSignals::ValuesReceived, &context,
                     [&] { announced << "values"; });
    // 99 marks the slots a dump does not reach. With 40 values, slot 40 must still read 99; had
    // the end byte been stored as a value, it would show there.
    carvelle_test::CurrentSession().received_global_settings().values.fill(99);
    // Starts from a channel that no valid case expects, so a 7 afterwards means the channel was
    // left alone.
    midi_.channel = 7;
    QByteArray dump("\xF0\x01\x30\x0F", 4);
    // The remainder keeps each byte within MIDI's seven data bits, even at 130 values. Index 2
    // holds the channel setting, which a dump of two values does not reach.
    for (int i = 0; i < c.values; ++i) dump.append(static_cast<char>(i == 2 ? c.channel_value : i % 100));
    dump.append('\xF7');
    GlobalSettings::MainDump(carvelle_test::CurrentSession().received_global_settings(), globals,
                             midi_, dump);
    // There are 101 slots, so of 130 values the first 101 are kept and the other 29 dropped.
    const int stored = std::min(c.values, 101);
    for (int i = 0; i < 101; ++i) {
      const int expected = i >= stored ? 99 : (i == 2 ? c.channel_value : i % 100);
      ASSERT_EQ(
          carvelle_test::CurrentSession().received_global_settings().values[static_cast<size_t>(i)],
          expected)
          << i;
    }
    EXPECT_EQ(midi_.channel, c.expected_channel);
    // The channel (when the dump reaches it) before the values.
    QStringList expected;
    // The announcement repeats the value as received, not the output's channel number: 16 is
    // announced as 16 while the output goes to 15. Even 17, which leaves the output at 7, is
    // announced.
    if (c.values > 2) expected << QStringLiteral("channel %1").arg(c.channel_value);
    expected << "values";
    EXPECT_EQ(announced, expected);
  }
  // Taking in a dump must not echo its values back to the instrument.
  EXPECT_TRUE(midi_.sent.empty());
}

}  // namespace
