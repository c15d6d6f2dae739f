/*
 * Follows the MIDI ports through their life: opening by saved name, the search for the instrument,
 * the status shown while it answers or stays silent, closing with the port file written, and the
 * keyboard's input in between. Tests of startup hand their own loopback service to MidiInitialize;
 * the others use the one in the rig. Timer actions are called directly, so no test waits for a
 * tick. The port file and the session's modules outlive a single case, so cases that touch them
 * clean up at the end.
 */
#include "services/MidiPorts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "io/FolderFiles.h"
#include "io/SafeWrite.h"
#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"
#include "services/MidiSetupTimers.h"
#include "services/SettingsStore.h"
#include "support/EditBufferRig.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"

namespace {

using carvelle::PortRole;
using carvelle_test::Hex;
using carvelle_test::MidiTestRig;

QString PortFilePath() { return FolderFiles::AppAppPath() + SettingsStore::MidiFileName(); }

// Starts MIDI over `service` with a port file that saved the names given.
void Start(carvelle::LoopbackMidiService& service, const QString& in, const QString& out, const QString& kbd) {
  carvelle_test::ResetMidiModules();
  // Indices from the file are not used.
  const QString file = QStringLiteral("7\n7\n7\n%1\n%2\n%3\n").arg(in, kbd, out);
  // The file holds three indices and then three names in the order input, keyboard, output, which
  // is not the order of this function's parameters. The indices are all 7, beyond the ports of
  // each case, so a port opened by index instead of by name would show.
  ASSERT_TRUE(carvelle::SafeWrite::WriteText(PortFilePath(), file));
  EXPECT_TRUE(MidiPorts::MidiInitialize(carvelle_test::SessionMidi(),
                                        carvelle_test::CurrentSession().settings(), &service)
                  .ok());
}

TEST(MidiStartup, SavedPortsAreFoundByNameIgnoringCase) {
  struct Case {
    const char* name;
    QStringList inputs, outputs;
    QString in, out, kbd;
    int in_number, out_number, kbd_number;
  };
  // -1 stands for no port, either because the saved name is empty or because no port bears it.
  // Whole names are compared: a saved "Zizirar I:Zizirar I" matches neither the longer input nor
  // the shorter output of the last row. Of the inputs A:A, Keys, A:A the saved a:a takes index 2.
  // Nothing keeps the instrument and the keyboard from sharing an index here.
  const Case cases[] = {
      {"letter case ignored", {"zizirar i:zizirar i"}, {"ZIZIRAR I:ZIZIRAR I"}, "Zizirar I:Zizirar I",
       "Zizirar I:Zizirar I", "", 0, 0, -1},
      {"the port listed last wins", {"A:A", "Keys", "A:A"}, {"A:A"}, "a:a", "a:a", "", 2, 0, -1},
      {"instrument and keyboard on one port", {"A:A", "B:B"}, {}, "B:B", "", "b:b", 1, -1, 1},
      {"no saved names", {"A:A"}, {"A:A"}, "", "", "", -1, -1, -1},
      {"a name is not a part of another", {"Zizirar I:Zizirar I:Hub"}, {"Zizirar I"}, "Zizirar I:Zizirar I",
       "Zizirar I:Zizirar I", "", -1, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle::LoopbackMidiService service;
    service.SetPorts(c.inputs, c.outputs);
    Start(service, c.in, c.out, c.kbd);
    EXPECT_EQ(carvelle_test::SessionMidi().ports.in_port, c.in_number);
    EXPECT_EQ(carvelle_test::SessionMidi().ports.out_port, c.out_number);
    EXPECT_EQ(carvelle_test::SessionMidi().ports.keyboard_port, c.kbd_number);
    EXPECT_EQ(service.OpenInputIndex(PortRole::kInstrument), c.in_number);
    EXPECT_EQ(service.OpenOutputIndex(), c.out_number);
    EXPECT_EQ(service.OpenInputIndex(PortRole::kKeyboard), c.kbd_number);
    EXPECT_TRUE(MidiSetupTimers::Get(carvelle_test::SessionMidi())
                    .instrument_search_timer.isActive());  // the search follows a second later
    // The service is a local of this iteration and was handed over by address, so the modules are
    // reset before it is destroyed.
    carvelle_test::ResetMidiModules();
  }
}

TEST(MidiStartup, SearchOpensTheInstrumentsPortsAndProbesOnce) {
  struct Case {
    const char* name;
    QStringList inputs, outputs;
    int in_number, out_number, probes;
  };
  // With two ports of the instrument's name the search ends on the last input, 3, but on the first
  // output, 0. A probe needs an output to go through, so the row with an input only opens index 0
  // and sends nothing.
  const Case cases[] = {
      {"two inputs, two outputs", {"X", "Zizirar I:Zizirar I", "Y", "ZIZIRAR I:ZIZIRAR I"},
       {"Zizirar I:Zizirar I", "Q", "zizirar i:zizirar i"}, 3, 0, 1},
      {"input only", {"Zizirar I:Zizirar I"}, {"Q"}, 0, -1, 0},
      {"the bare device name is another port", {"Zizirar I"}, {"Zizirar I"}, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::ResetMidiModules();
    carvelle::LoopbackMidiService service;
    service.SetPorts(c.inputs, c.outputs);
    (void)MidiPorts::MidiInitialize(carvelle_test::SessionMidi(),
                                    carvelle_test::CurrentSession().settings(), &service);
    // Drops whatever startup sent, so that the count below holds the search's probe alone.
    service.ClearSent();
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).SearchForIFAction();
    EXPECT_EQ(service.OpenInputIndex(PortRole::kInstrument), c.in_number);
    EXPECT_EQ(service.OpenOutputIndex(), c.out_number);
    EXPECT_EQ(static_cast<int>(service.Sent().size()), c.probes);
    // The status leaves its initial state only when a probe went out; without one there is no
    // answer to wait for.
    EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusState(), c.probes
                                                        ? MidiSetupTimers::Status::kNotConnected
                                                        : MidiSetupTimers::Status::kInitial);
    (void)MidiPorts::CloseMidi(carvelle_test::SessionMidi(),
                               carvelle_test::CurrentSession().settings());
    carvelle_test::ResetMidiModules();
    QFile::remove(PortFilePath());  // the next case starts with none
  }
}

TEST(MidiStartup, GlobalsAnswerTurnsNotConnectedToOnLine) {
  MidiTestRig rig;
  carvelle_test::SimulatedInstrument instrument(&rig.service(), MidiTestRig::kInstrumentPort);
  // The instrument must be silent before the search, or its answer to the probe would skip the
  // "Not Connected" stage that is checked first.
  instrument.SetSilent(true);
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).SearchForIFAction();
  rig.service().DeliverPending();
  EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusCaption(), "Not Connected");
  EXPECT_TRUE(MidiSetupTimers::Get(carvelle_test::SessionMidi()).connection_watch_timer.isActive());
  // The blink is checked as a change from whatever is shown now, so the test does not depend on
  // the phase it starts in.
  const bool shown = MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusVisible();
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).ConnectionWatchTimerAction();
  EXPECT_NE(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusVisible(), shown);  // it blinks
  instrument.SetSilent(false);
  // The second poll is the one that gets an answer. It has to bring the status back into view as
  // well, because the blink above may have left it hidden.
  MidiSetupTimers::Poll(carvelle_test::SessionMidi());
  rig.service().DeliverPending();
  EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusCaption(), "ORVANE:  ZIZIRAR I ON-LINE");
  EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusColor(), 0xFFFFFFu);
  EXPECT_TRUE(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusVisible());
  EXPECT_FALSE(
      MidiSetupTimers::Get(carvelle_test::SessionMidi()).connection_watch_timer.isActive());
  EXPECT_TRUE(carvelle_test::SessionMidi().transport.instrument_online());
}

// The port file keeps the ports in use at quit, and the ports close even
// when it cannot be written; the write's failure is what closing reports.
TEST(MidiStartup, ClosingWritesThePortFileAndClosesThePortsEvenWhenTheWriteFails) {
  for (const bool writable : {true, false}) {
    SCOPED_TRACE(writable ? "file written" : "file cannot be written");
    MidiTestRig rig;
    rig.OpenKeyboard();
    // A folder in the file's place makes the write fail.
    if (!writable) {
      // The folder gets the file's full path as its own name, so the path exists but cannot be
      // opened as a file for writing.
      ASSERT_TRUE(QDir().mkpath(PortFilePath()));
    }
    const carvelle::Status closed = MidiPorts::CloseMidi(
        carvelle_test::SessionMidi(), carvelle_test::CurrentSession().settings());
    // The result follows the write alone; the three checks after it expect closed ports in both
    // passes.
    EXPECT_EQ(closed.ok(), writable);
    EXPECT_EQ(rig.service().OpenOutputIndex(), -1);
    EXPECT_EQ(rig.service().OpenInputIndex(PortRole::kInstrument), -1);
    EXPECT_EQ(rig.service().OpenInputIndex(PortRole::kKeyboard), -1);
    if (writable) {
      QFile file(PortFilePath());
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      const QList<QByteArray> lines = file.readAll().split('\n');
      // Three indices and three names make six lines. More are accepted, since splitting after a
      // final line break yields one empty entry.
      ASSERT_GE(lines.size(), 6);
      EXPECT_EQ(lines[0], "0");  // the instrument's input
      EXPECT_EQ(lines[1], "0");  // its output
      EXPECT_EQ(lines[2], "1");  // the keyboard's input
      EXPECT_EQ(QString::fromUtf8(lines[3]), MidiTestRig::kInstrumentPort);
      EXPECT_EQ(QString::fromUtf8(lines[4]), MidiTestRig::kKeyboardPort);
      EXPECT_EQ(QString::fromUtf8(lines[5]), MidiTestRig::kInstrumentPort);
      // The path must be free again, because the next pass makes a folder there.
      ASSERT_TRUE(QFile::remove(PortFilePath()));
    } else {
      EXPECT_FALSE(closed.reason().isEmpty());
      // Removes the folder, which would otherwise block the port file for later tests.
      ASSERT_TRUE(QDir(PortFilePath()).removeRecursively());
    }
  }
}

TEST(KeyboardInput, PassesChannelMessagesOnAndDropsSysexWhole) {
  struct Case {
    const char* name;
    bool clock_on;
    std::vector<const char*> packets;
    std::vector<const char*> passed;
    int kbd_lights;
  };
  // The light counts packets with a channel message: two notes in one packet go out as two packets
  // but flash once, and a clock that is passed on does not flash. In the split SysEx row the state
  // has to last over three packets, from F0 to F7, and the note after it must pass again.
  const Case cases[] = {
      {"note", false, {"93 3C 40"}, {"93 3C 40"}, 1},
      {"controller", false, {"B0 01 40"}, {"B0 01 40"}, 1},
      {"clock, thru off", false, {"F8"}, {}, 0},
      {"clock, thru on", true, {"F8"}, {"F8"}, 0},
      {"sysex in one packet", true, {"F0 7E 01 F7"}, {}, 0},
      // Data bytes of a SysEx message must never reach the instrument,
      // where running status could make controllers of them.
      {"sysex over packets", false, {"F0 7E", "01 02", "03 F7", "90 3C 40"}, {"90 3C 40"}, 1},
      {"two notes in one packet", false, {"90 3C 40 90 3E 40"}, {"90 3C 40", "90 3E 40"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MidiTestRig rig;
    rig.OpenKeyboard();
    carvelle_test::SessionMidi().transport.SetPassKeyboardClock(c.clock_on);
    // Empties the list of sent packets, so that only what the keyboard causes is compared.
    rig.TakeSent();
    for (const char* p : c.packets) rig.service().Inject(MidiTestRig::kKeyboardPort, Hex(p));
    rig.service().DeliverPending();
    std::vector<QByteArray> passed;
    for (const char* p : c.passed) passed.push_back(Hex(p));
    EXPECT_EQ(rig.TakeSent(), passed);
    EXPECT_EQ(rig.lights().kbd, c.kbd_lights);
    // Keyboard input has a light of its own; the instrument's input light stays dark.
    EXPECT_EQ(rig.lights().in, 0);
  }
}

TEST(KeyboardInput, NotesAreAnnouncedAndNothingReachesTheEditorsData) {
  struct Case {
    const char* name;
    const char* packet;
    std::vector<QString> calls;
  };
  // The recorded calls give the channel, taken from the low half of the status byte, and then the
  // note: 94 3C is channel 4, note 60.
  const Case cases[] = {
      {"note on", "94 3C 40", {"kbd on 4 60"}},
      {"velocity 0 is a note off", "94 3C 00", {"kbd off 4 60"}},
      {"note off", "84 3C 40", {"kbd off 4 60"}},
      {"another channel", "93 3C 40", {"kbd on 3 60"}},
      // Controller 38 ends an NRPN on the instrument's input; from the
      // keyboard it is only passed on.
      {"controllers are no notes", "B4 63 01 B4 26 02", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::EditBufferRig editing;  // a program a stray change would show in
    MidiTestRig& rig = editing.midi();
    rig.OpenKeyboard();
    carvelle_test::Announcements announced;
    rig.TakeSent();
    const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
    // Clears what the setup has recorded, so the list can be expected to be empty below.
    rig.received().calls.clear();
    rig.service().Inject(MidiTestRig::kKeyboardPort, Hex(c.packet));
    rig.service().DeliverPending();
    // Runs the queue's action before the checks. A keyboard controller queued by mistake would be
    // applied here and show in the program bytes.
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).ParameterQueueTimerAction();
    EXPECT_EQ(announced.calls, c.calls);
    EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
    EXPECT_EQ(rig.received().calls, std::vector<QString>{});
    EXPECT_EQ(carvelle_test::SessionMidi().transport.ParameterQueue().count,
              0);  // nothing reaches the editor's data
  }
}

}  // namespace
