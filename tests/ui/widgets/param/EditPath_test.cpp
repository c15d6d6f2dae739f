// The path of a single parameter change: what a change stores, what the
// voice editor's panels draw of it, what goes to the instrument and which
// undo steps it records.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ParameterSignals.h"
#include "model/ProgramDisplay.h"
#include "model/ProgramParameters.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "support/ui/RecordingPanels.h"
#include "support/ui/SessionWithControls.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

using carvelle_test::EditBufferRig;
using carvelle_test::Matching;
using carvelle_test::RecordingPanels;
using Nrpns = std::vector<std::pair<int, int>>;

namespace {

// Looks the program up in the current session at each call, so the tests keep no reference of
// their own from one rig to the next.
ProgramRecord& Edit() { return carvelle_test::CurrentSession().edit_buffer().program(); }

}  // namespace

// Each row gets a fresh rig and goes through the setter of its own layer. The stored bytes and the
// order of the panel calls must match the row, and neither an NRPN nor an undo step may result:
// storing a value this way is separate from sending it.
TEST(SetParamChange, StoresTellsTheRightViewsAndSendsNothing) {
  struct Case {
    const char* name;
    int n, v;
    // Offsets into the whole program data. Numbers from 2048 up belong to layer B, so parameter n
    // of layer A has its twin at n + 2048, as 409 and 2457 do. A 16-bit value takes two bytes,
    // high byte first: 999 = 3 * 256 + 231 is listed as {7, 3}, {8, 231}.
    std::vector<std::pair<int, int>> bytes;  // byte, value after the change
    // An entry starts with the layer letter and a panel number, then the call and its arguments.
    // The comparison covers the full list, so an extra, missing or reordered call fails the row;
    // an empty list means that no panel may be told.
    QStringList calls;                        // panel calls, in order
  };
  // The two "limited" rows fix that the range is applied before the value is split and stored. 200
  // for parameter 172 becomes 164, and 5000 for the pair at 9 becomes 999, bytes 3 and 231, where
  // the raw value would have given 19 and 136.
  const Case cases[] = {
      {"ordinary knob", 172, 90, {{172, 90}}, {"A4 Draw_Parameter 172"}},
      {"amplifier attack moves its graph point",
       217,
       40,
       {{217, 40}},
       {"A5 Envelope_SetValue 0 40", "A5 Draw_Parameter 217"}},
      {"layer-B envelope 4 release",
       2292,
       7,
       {{2292, 7}},
       {"B7 Envelope_SetValue 3 7", "B7 Draw_Parameter 2292"}},
      {"split point goes to the display panel only",
       409,
       60,
       {{409, 60}},
       {"A24 Draw_Parameter 409", "A24 ZoneS_SetValue 0 60"}},
      {"A-B mode goes to the display panel only", 407, 2, {{407, 2}}, {"A24 Draw_Parameter 407"}},
      {"layer-B twin of the split point takes the ordinary path",
       2457,
       60,
       {{2457, 60}},
       {"B20 Draw_Parameter 2457"}},
      {"LFO 1 clock sync", 255, 1, {{255, 1}}, {"A10 Draw_Parameter 255", "A10 Set_LFO 255"}},
      {"LFO 4 clock sync of layer B",
       2339,
       1,
       {{2339, 1}},
       {"B13 Draw_Parameter 2339", "B13 Set_LFO 2339"}},
      {"sequencer step byte has no panel", 439, 64, {{439, 64}}, {}},
      {"instrument START is 16-bit",
       7,
       999,
       {{7, 3}, {8, 231}},
       {"A1 Draw_Parameter 7", "A1 iSet_MinMax_1"}},
      {"instrument 2 SIZE of layer B",
       2124,
       300,
       {{2124, 1}, {2125, 44}},
       {"B2 Draw_Parameter 2124"}},
      {"SELECT of instrument 2, layer B",
       2148,
       12,
       {{2148, 12}},
       {"B2 draw_Instrument_LCD 5 6 12", "B2 Draw_Parameter 2148"}},
      {"FIXED VEL", 21, 0, {{21, 0}}, {"A1 iSet_FixVel_1"}},
      {"LOOP MODE of instrument 2", 71, 1, {{71, 1}}, {"A2 iSet_SampleLoopState_2"}},
      {"instrument 1 level is a mixer knob", 2, 100, {{2, 100}}, {"A18 Draw_Parameter 2"}},
      {"received value above the range is limited",
       172,
       200,
       {{172, 164}},
       {"A4 Draw_Parameter 172"}},
      {"received 16-bit value above 999 is limited",
       9,
       5000,
       {{9, 3}, {10, 231}},
       {"A1 Draw_Parameter 9", "A1 iSet_MinMax_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    // Declared after the rig, so it is destroyed first, while the log whose address it was given
    // still exists.
    const RecordingPanels panels(&rig.log);
    // The SELECT row expects these two in its draw_Instrument_LCD call, ahead of the new value: 5
    // 6 12. They are set before the snapshot below, so they count as unchanged data in the
    // comparison.
    Edit().data_bytes[2147] = 5;  // sample group and category of instrument 2, layer B
    Edit().data_bytes[2149] = 6;
    const QByteArray before = Edit().Data();
    // Both setters take the number in the whole program: the layer-B one is given 2292, not 2292 -
    // 2048 = 244.
    if (c.n < 2048) {
      Edit().SetParamChangeA(c.n, c.v);
    } else {
      Edit().SetParamChangeB(c.n, c.v);
    }
    // Starting from a full copy and changing just the listed bytes means that a write to any other
    // byte, such as the twin in the other layer, fails the comparison.
    QByteArray expected = before;
    for (auto [byte, value] : c.bytes) expected[byte] = static_cast<char>(value);
    EXPECT_EQ(Edit().Data(), expected);
    EXPECT_EQ(rig.PanelCalls(), c.calls);
    EXPECT_TRUE(rig.SentNrpns().empty());
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 0);
  }
}

// The controls are indexed by the same whole-program numbers as the data, so layer B's twin of 172
// sits at 2048 + 172 = 2220. The control has to show the value as stored, after limiting, and not
// the value that was passed in.
TEST(SetParamChange, ControlShowsTheNewValue) {
  EditBufferRig rig;
  Edit().SetParamChangeA(183, 3);
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[183]->current_value, 3);
  Edit().SetParamChangeB(2048 + 172, 10);
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[2048 + 172]->current_value, 10);
  Edit().SetParamChangeA(172, 200);  // limited to the cutoff's range
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[172]->current_value, 164);
  // A 16-bit pair's control holds the whole value; the display panel's
  // bytes reach their controls too.
  Edit().SetParamChangeA(7, 5000);
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[7]->current_value, 999);
  Edit().SetParamChangeA(409, 60);
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[409]->current_value, 60);
}

// The arpeggiator switch is byte 388 in layer A and 2436 in layer B. Turning either one on stops
// the sequencer, which the two layers share, so both layers' panels are told. Turning one off
// leaves the sequencer running and its buttons alone.
TEST(SetParamChange, ArpeggiatorOnStopsTheSequencerWithoutSending) {
  struct Case {
    int n, v;
    bool stops;
  };
  for (const Case& c : {Case{388, 1, true}, Case{388, 0, false}, Case{2436, 1, true}, Case{2436, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.n << "=" << c.v);
    EditBufferRig rig;
    const RecordingPanels panels(&rig.log);
    // Started as running, so that a stop can be told from a sequencer that was off all along.
    Edit().sequencer_state = 1;
    c.n < 2048 ? Edit().SetParamChangeA(c.n, c.v) : Edit().SetParamChangeB(c.n, c.v);
    EXPECT_EQ(Edit().data_bytes[c.n], c.v);
    EXPECT_EQ(Edit().sequencer_state, c.stops ? 0 : 1);
    EXPECT_EQ(Matching(rig.log, QStringLiteral("A17 SeqPolyBut_Set")).size(), c.stops ? 1 : 0);
    EXPECT_EQ(Matching(rig.log, QStringLiteral("B17 SeqPolyBut_Set")).size(), c.stops ? 1 : 0);
    EXPECT_TRUE(rig.SentNrpns().empty());
  }
}

// With layer sync on, an ordinary edit is stored in both layers but still sends a single NRPN,
// carrying the number that was edited. The edit of 2148 therefore stores bytes 100 and 2148 and
// sends only {2148, 9}.
TEST(SendParamChange, StoresInOneOrBothLayersAndSendsOneNrpn) {
  struct Case {
    const char* name;
    bool sync;
    int n, v;
    std::vector<int> stored;  // bytes that take the value
    Nrpns sent;
  };
  // The last three rows run with sync on and still expect one stored byte. The A-B mode at 407,
  // its twin at 2455 and the sequencer byte 500 are exempt from mirroring, so a change to the
  // mirroring rule has to keep these exceptions.
  const Case cases[] = {
      {"no sync", false, 100, 9, {100}, {{100, 9}}},
      {"layer-A edit with sync", true, 100, 9, {100, 2148}, {{100, 9}}},
      {"layer-B edit with sync", true, 2148, 9, {100, 2148}, {{2148, 9}}},
      {"A-B mode stays in layer A", true, 407, 1, {407}, {{407, 1}}},
      {"layer-B twin of A-B mode stays in B", true, 2455, 1, {2455}, {{2455, 1}}},
      {"sequencer bytes never mirror", true, 500, 3, {500}, {{500, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBufferRig rig;
    carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked = c.sync;
    const QByteArray before = Edit().Data();
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, c.n, 0, c.n,
                                   c.v, true);
    QByteArray expected = before;
    for (int byte : c.stored) expected[byte] = static_cast<char>(c.v);
    EXPECT_EQ(Edit().Data(), expected);
    EXPECT_EQ(rig.SentNrpns(), c.sent);
  }
}

// The edit is made in layer B, at 2048 + 172, and yet layer A's panel draws first, so the order
// does not depend on which layer was edited. It also shows that the pad flag alone is enough to
// mirror an edit.
TEST(SendParamChange, LayerAIsStoredFirstUnderSync) {
  EditBufferRig rig;
  const RecordingPanels panels(&rig.log);
  carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked = true;
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 2048 + 172, 0,
                                 2048 + 172, 50, true);
  EXPECT_EQ(rig.PanelCalls(), (QStringList{"A4 Draw_Parameter 172", "B4 Draw_Parameter 2220"}));
}

// Sync is on, but the pair at 7 and 8 must not reach layer B's twin at 2055 and 2056. The
// comparison of the whole data catches a mirrored write.
TEST(SendParamChange, SixteenBitPairsTravelWholeAndStayInTheirLayer) {
  EditBufferRig rig;
  carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked = true;
  const QByteArray before = Edit().Data();
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 7, 0, 7, 999,
                                 true);
  QByteArray expected = before;
  expected[7] = 3;
  expected[8] = static_cast<char>(231);
  EXPECT_EQ(Edit().Data(), expected);
  // One NRPN numbered after the high byte with the whole value.
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{7, 999}}));
  // The low byte alone changes and sends nothing.
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 8, 0, 8, 5,
                                 true);
  EXPECT_EQ(Edit().Data(), expected);
  // Reading the sent NRPNs also empties the list: the {7, 999} read above is gone, so an empty
  // list here speaks for the second edit alone. Tests that read it more than once rely on this.
  EXPECT_TRUE(rig.SentNrpns().empty());
}

TEST(SendParamChange, OutsideOriginSendFlagAndDismissedMenuSendNothing) {
  // A value from the instrument or from a program being shown is stored
  // and not sent back; once the scope ends the editor's values go out.
  for (const carvelle::ChangeOrigin origin :
       {carvelle::ChangeOrigin::kInstrument, carvelle::ChangeOrigin::kShown}) {
    EditBufferRig rig;
    {
      // The scope sets the origin for as long as it lives. The inner braces end it before the
      // second edit, which must go out again; without them 35 would be held back like 33.
      const carvelle::ChangeOriginScope outside(&carvelle_test::CurrentSession().edit_buffer(),
                                                origin);
      ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 172, 0, 172,
                                     33, true);
      EXPECT_EQ(Edit().data_bytes[172], 33);
      EXPECT_TRUE(rig.SentNrpns().empty());
    }
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 172, 0, 172,
                                   35, true);
    EXPECT_EQ(rig.SentNrpns(), (Nrpns{{172, 35}}));
  }
  {
    EditBufferRig rig;
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 172, 0, 172,
                                   34, false);
    // A false last argument holds back only the sending; the value is stored all the same.
    EXPECT_EQ(Edit().data_bytes[172], 34);
    EXPECT_TRUE(rig.SentNrpns().empty());
  }
  {
    EditBufferRig rig;  // no menu can open: the choice is "dismissed"
    const QByteArray before = Edit().Data();
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 99, 372, 0, 372,
                                   5, true);
    // A dismissed choice must leave the data as it was, not merely keep the value from being sent.
    EXPECT_EQ(Edit().Data(), before);
    EXPECT_TRUE(rig.SentNrpns().empty());
  }
}

// Layer B's switch goes through the sending path here. The one NRPN is that of the arpeggiator
// edit itself; the sequencer's stop is a side effect that must not add a message of its own.
TEST(SendParamChange, ArpeggiatorOnStopsTheSequencerBeforeStoring) {
  EditBufferRig rig;
  Edit().sequencer_state = 1;
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 2436, 0, 2436, 1,
                                 true);
  EXPECT_EQ(Edit().sequencer_state, 0);
  EXPECT_EQ(Edit().data_bytes[2436], 1);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{2436, 1}}));
}

// The reverse of the arpeggiator rule: starting the sequencer clears both layers' arpeggiator
// switches and redraws them. Only the sequencer's own NRPN, 4188, goes out, so the two cleared
// bytes must not be sent as edits.
TEST(Switches, SequencerStartSwitchesArpeggiatorsOffAndSendsOnce) {
  EditBufferRig rig;
  const RecordingPanels panels(&rig.log);
  Edit().data_bytes[388] = 1;
  Edit().data_bytes[2436] = 1;
  ProgramParameters::SetSequencerOnOff(carvelle_test::CurrentSession().edit_buffer(), 0, 1, true);
  EXPECT_EQ(Edit().data_bytes[388], 0);
  EXPECT_EQ(Edit().data_bytes[2436], 0);
  EXPECT_EQ(Edit().sequencer_state, 1);
  EXPECT_EQ(Matching(rig.log, QStringLiteral("A16 Draw_Parameter 388")).size(), 1);
  EXPECT_EQ(Matching(rig.log, QStringLiteral("B16 Draw_Parameter 2436")).size(), 1);
  EXPECT_EQ(Matching(rig.log, QStringLiteral("A17 SeqPolyBut_Set 1")).size(), 1);
  EXPECT_EQ(Matching(rig.log, QStringLiteral("B17 SeqPolyBut_Set 1")).size(), 1);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{4188, 1}}));

  // With the send flag off the stop still changes the state, and the list emptied by the read
  // above stays empty.
  ProgramParameters::SetSequencerOnOff(carvelle_test::CurrentSession().edit_buffer(), 1, 0, false);
  EXPECT_EQ(Edit().sequencer_state, 0);
  EXPECT_TRUE(rig.SentNrpns().empty());
}

// The "Arp A On/Off" and "Arp B On/Off" commands store into their own layer
// only, with or without layer sync, and send that layer's NRPN.
TEST(Switches, ArpeggiatorCommandsToggleTheirOwnLayerWhateverTheSync) {
  enum Sync { kNone, kEditor, kPad };
  struct Case {
    int layer;
    Sync sync;
    int before;
  };
  for (int layer : {0, 1}) {
    for (Sync sync : {kNone, kEditor, kPad}) {
      // 5 stands for a switch byte that is on without being 1. The toggle treats any value above 0
      // as on, so 5 becomes 0 and 0 becomes 1.
      for (int before : {0, 5}) {
        const Case c{layer, sync, before};
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " sync " << c.sync << " byte " << c.before);
        EditBufferRig rig;
        // Setting a sync flag must send nothing itself, because the list checked below holds the
        // toggle's NRPN and no other.
        if (c.sync == kEditor)
          ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), true);
        if (c.sync == kPad)
          ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), true);
        const int n = c.layer == 0 ? 388 : 2436;
        const int twin = c.layer == 0 ? 2436 : 388;
        Edit().data_bytes[n] = static_cast<uint8_t>(c.before);
        // A toggle writes 0 or 1, so 3 in the other layer reveals a mirrored write whichever way
        // the toggle goes.
        Edit().data_bytes[twin] = 3;
        Edit().sequencer_state = 1;
        const int after = c.before > 0 ? 0 : 1;

        ProgramParameters::ToggleArp(carvelle_test::CurrentSession().edit_buffer(), c.layer);

        EXPECT_EQ(Edit().data_bytes[n], after);
        EXPECT_EQ(Edit().data_bytes[twin], 3);
        EXPECT_EQ(rig.SentNrpns(), (Nrpns{{n, after}}));
        // Only switching on stops the sequencer. From 5 the toggle switches off and the sequencer
        // keeps running.
        EXPECT_EQ(Edit().sequencer_state, after == 1 ? 0 : 1);
        EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 0);
        // Clears both flags, so that the next combination starts without sync.
        carvelle_test::CurrentSession().edit_buffer().sync_switches() = carvelle::SyncSwitches{};
      }
    }
  }
}

// A layer number of 5 is ignored and the edited layer stays 1. The display panel is told the
// current layer again all the same, which accounts for the second of the three sControl_SetValue
// calls below. LayerName() is less strict and names 5 as Layer B.
TEST(Switches, CurrentLayerKnowsTwoLayers) {
  EditBufferRig rig;
  const RecordingPanels panels(&rig.log);
  ProgramParameters::SetCurrentLayer(carvelle_test::CurrentSession().edit_buffer(), 1, true);
  EXPECT_EQ(Edit().edited_layer, 1);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{4190, 1}}));
  ProgramParameters::SetCurrentLayer(carvelle_test::CurrentSession().edit_buffer(), 5, false);
  EXPECT_EQ(Edit().edited_layer, 1);
  ProgramParameters::SetCurrentLayer(carvelle_test::CurrentSession().edit_buffer(), 0, false);
  EXPECT_EQ(Edit().edited_layer, 0);
  EXPECT_TRUE(rig.SentNrpns().empty());
  EXPECT_EQ(Matching(rig.log, QStringLiteral("A24 sControl_SetValue")),
            (QStringList{"A24 sControl_SetValue 1", "A24 sControl_SetValue 1", "A24 sControl_SetValue 0"}));
  EXPECT_EQ(ProgramParameters::LayerName(0), QStringLiteral("Layer A"));
  EXPECT_EQ(ProgramParameters::LayerName(5), QStringLiteral("Layer B"));
}

TEST(Switches, SyncFlagsExcludeEachOtherAndEveryPadShowsThePadFlag) {
  EditBufferRig rig;
  const RecordingPanels panels(&rig.log);
  QList<bool> shown;  // what the pads' boxes were told, in order
  // Context object of the connection. Being declared after the list, it is destroyed first, and Qt
  // then disconnects the lambda before the list it refers to goes away.
  const QObject listening;
  QObject::connect(&carvelle_test::CurrentSession().edit_buffer().display(),
                   &carvelle::ProgramDisplay::PadSyncChanged, &listening,
                   [&shown](bool on) { shown.append(on); });
  ProgramParameters::SetPadSync(carvelle_test::CurrentSession().edit_buffer(), true);
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked);
  EXPECT_EQ(shown, (QList<bool>{true}));
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), true);
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked);
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked);
  // Turning the editor's sync on clears the pad flag, and that has to be announced as well: the
  // pads' boxes get true, then false. Without the second signal they would go on showing a sync
  // that is off.
  EXPECT_EQ(shown.size(), 2);
  EXPECT_FALSE(shown.back());
  ProgramParameters::SetParSync(carvelle_test::CurrentSession().edit_buffer(), false);
  EXPECT_FALSE(carvelle_test::CurrentSession().edit_buffer().sync_switches().layers_linked ||
               carvelle_test::CurrentSession().edit_buffer().sync_switches().pad_layers_linked);
  // One call for each of the three setter calls above, including the last, which switches sync
  // off.
  EXPECT_EQ(Matching(rig.log, QStringLiteral("A24 Sync_setValue")).size(), 3);
}

TEST(DisplaySound, FillsEveryControlUnlimitedThenAnnouncesTheProgramOnce) {
  EditBufferRig rig;
  const QObject listening;
  QObject::connect(&carvelle_test::CurrentSession().edit_buffer().display(),
                   &carvelle::ProgramDisplay::ProgramShown, &listening,
                   [&rig] { rig.log.append("program shown"); });
  // Written straight into the data, past the setters that would limit it to 164. Showing a program
  // must not alter its values.
  Edit().data_bytes[172] = 200;  // above the cutoff's range: shown as it is
  Edit().DisplaySound();
  EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[172]->current_value, 200);
  // The first and last number of each layer's 2048, to catch a fill that stops short or is off by
  // one at the layer boundary.
  for (int n : {0, 2047, 2048, 4095})
    EXPECT_EQ(carvelle_test::CurrentControls().drawn().controls[n]->current_value,
              Edit().data_bytes[n]);
  EXPECT_EQ(rig.log, (QStringList{"Voice_Display", "program shown"}));
  // The refresh counts as an outside change only while it runs. If that state stayed on, later
  // edits would be stored but not sent.
  EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));
}

// Each value reaches its control once: an edit is announced once per
// stored parameter, the panel only draws the control that took it; a
// replaced program is announced once, with no value of its own.
TEST(ParameterSignals, EachValueReachesItsControlOnce) {
  EditBufferRig rig;
  const QObject listening;
  auto& announcer = carvelle_test::CurrentSession().edit_buffer().parameter_signals();
  QObject::connect(
      &announcer, &carvelle::ParameterSignals::ParameterChanged, &listening,
      [&rig](int n, int v, carvelle::ChangeOrigin origin) {
        // The last number is the origin. The rows below expect 0 for an edit made in the editor
        // and 1 for a value received from the instrument.
        rig.log.append(
            QStringLiteral("changed %1 %2 %3").arg(n).arg(v).arg(static_cast<int>(origin)));
      });
  QObject::connect(&announcer, &carvelle::ParameterSignals::ProgramReplaced, &listening,
                   [&rig] { rig.log.append("replaced"); });
  // The panels follow after this listener, as the main window's follow
  // after the controls.
  const RecordingPanels panels(&rig.log);
  struct Case {
    const char* name;
    int n, v;
    QStringList log;
  };
  const Case cases[] = {
      {"knob", 172, 90, {"changed 172 90 0", "A4 Draw_Parameter 172"}},
      {"envelope stage",
       217,
       40,
       {"changed 217 40 0", "A5 Envelope_SetValue 0 40", "A5 Draw_Parameter 217"}},
      {"instrument switch", 21, 0, {"changed 21 0 0", "A1 iSet_FixVel_1"}},
      {"16-bit pair, announced whole on its high byte",
       7,
       999,
       {"changed 7 999 0", "A1 Draw_Parameter 7", "A1 iSet_MinMax_1"}},
      {"split point",
       409,
       60,
       {"changed 409 60 0", "A24 Draw_Parameter 409", "A24 ZoneS_SetValue 0 60"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one rig so that the listener stays connected ahead of the panels, hence the
    // log has to be emptied by hand. The sent NRPNs are emptied by the read at the end of each
    // row.
    rig.log.clear();
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, c.n, 0, c.n,
                                   c.v, true);
    EXPECT_EQ(rig.log, c.log);
    EXPECT_EQ(rig.SentNrpns(), (Nrpns{{c.n, c.v}}));
  }
  {
    SCOPED_TRACE("received from the instrument");
    rig.log.clear();
    const carvelle::ChangeOriginScope received(Edit().Changes(),
                                               carvelle::ChangeOrigin::kInstrument);
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 172, 0, 172,
                                   91, true);
    EXPECT_EQ(rig.log, (QStringList{"changed 172 91 1", "A4 Draw_Parameter 172"}));
    EXPECT_TRUE(rig.SentNrpns().empty());
  }
  rig.log.clear();
  Edit().DisplaySound();  // the editor's redraw and this listener, in either order
  // Two entries in all: a replaced program must not add a "changed" line for its parameters. The
  // counts that follow leave the order of the two open.
  EXPECT_EQ(rig.log.size(), 2);
  EXPECT_EQ(rig.log.count("replaced"), 1);
  EXPECT_EQ(rig.log.count("Voice_Display"), 1);
}

// The hook runs inside DisplaySound(), so the edit it makes happens while a program is being
// shown. Such an edit must not be sent, or showing a program would send values back to the
// instrument.
TEST(DisplaySound, SendsNoNrpnAndLowersTheGuardAfterAThrowingView) {
  EditBufferRig rig;
  rig.editor.on_display = [] {
    // A control changed during the refresh takes the ordinary edit path.
    ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 172, 0, 172,
                                   12, true);
  };
  Edit().DisplaySound();
  EXPECT_TRUE(rig.SentNrpns().empty());
  EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));

  rig.editor.on_display = [] { throw std::runtime_error("view failed"); };
  // The exception has to pass through DisplaySound() to the caller, and the outside-change state
  // has to end on that way out too. If it stayed on, the edit of 13 below would be stored without
  // an NRPN.
  EXPECT_THROW(Edit().DisplaySound(), std::runtime_error);
  EXPECT_FALSE(carvelle::FollowingOutsideChange(&carvelle_test::CurrentSession().edit_buffer()));
  // Later edits still reach the instrument.
  ParameterEdit::SendParamChange(carvelle_test::CurrentSession().edit_buffer(), 1, 172, 0, 172, 13,
                                 true);
  EXPECT_EQ(rig.SentNrpns(), (Nrpns{{172, 13}}));
}
