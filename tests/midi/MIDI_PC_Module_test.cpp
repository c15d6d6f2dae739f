/*
 * Runs the port code with Declarations::MACX off, over the rig's service, and checks what is
 * opened, passed on and classified. Each test closes the ports, sets the static port fields and
 * only then calls the opening code, because those fields decide which devices it takes. Results
 * are read after the injected packets have been delivered.
 */
#include "midi/MIDI_PC_Module.h"

#include <gtest/gtest.h>

#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_Module.h"
#include "midi/Module_MIDI.h"
#include "model/Declarations.h"
#include "support/MidiTestRig.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;

struct Keys : carvelle::KeyboardView {
  std::vector<QString> calls;
  void NoteON_R(int n) override { calls.push_back(QString("on %1").arg(n)); }
  void NoteOFF_R(int n) override { calls.push_back(QString("off %1").arg(n)); }
};

// The Windows path over the same service: devices opened by number, the
// keyboard passed on once by its handler, the instrument classified.
TEST(WindowsPorts, KeyboardIsPassedOnOnceAndInstrumentInputIsClassified) {
  MidiTestRig rig;
  Declarations::MACX = false;
  Module_MIDI::CloseMidi();
  MIDI_Module::MIDI_KBD_STRING = MidiTestRig::kKeyboardPort;
  Module_MIDI::MIDI_DEVICE_NAMES();
  ASSERT_TRUE(MIDI_PC_Module::MIDI_PC_OUTPUT_OUT && MIDI_PC_Module::MIDI_PC_OUTPUT_OUT->IsOpen());
  ASSERT_TRUE(MIDI_PC_Module::MIDI_PC_INPUT_KBD);
  EXPECT_EQ(MIDI_Module::MIDI_KBD_NUMBER, 1);
  Keys keys;
  MIDI_Module::SetKeyboardView(&keys);
  Key_Piano_Module::VPiano_Win = true;
  Key_Piano_Module::MIDI_CH = 4;
  rig.TakeSent();

  rig.service().Inject(MidiTestRig::kKeyboardPort, Hex("94 3C 40"));
  rig.service().Inject(MidiTestRig::kKeyboardPort, Hex("94 3C 00"));
  rig.service().Inject(MidiTestRig::kKeyboardPort, Hex("F0 7E 01 F7"));
  rig.service().Inject(MidiTestRig::kKeyboardPort, Hex("F8"));
  rig.service().DeliverPending();
  // Of the four packets two come out: the SysEx message and the clock F8 are dropped. The second
  // note keeps its bytes 94 3C 00 on the way out, while the view hears velocity 0 as a note off
  // for 0x3C = 60.
  EXPECT_EQ(rig.TakeSent(), (std::vector<QByteArray>{Hex("94 3C 40"), Hex("94 3C 00")}));
  EXPECT_EQ(keys.calls, (std::vector<QString>{"on 60", "off 60"}));
  EXPECT_EQ(rig.lights().kbd, 2);

  // The program change comes without a bank select, so bank 0 is loaded. The SysEx message spans
  // two packets of 6 and 2 bytes and is reported as one of 8.
  rig.Receive({Hex("C0 05"), Hex("F0 01 30 0F 01 02"), Hex("03 F7")});
  EXPECT_EQ(MIDI_Module::PAR_ON, 2);
  MIDI_IO::Get().PArMIDITimer_Action();
  EXPECT_EQ(rig.changes().calls, (std::vector<QString>{"load 0/5"}));
  EXPECT_EQ(rig.routing().calls, (std::vector<QString>{"globals 8"}));
  // The view is a local of this test, so it is unregistered before it goes out of scope.
  MIDI_Module::SetKeyboardView(nullptr);
}

TEST(WindowsPorts, KeyboardOnTheInstrumentsDeviceOpensNothing) {
  MidiTestRig rig;
  Declarations::MACX = false;
  Module_MIDI::CloseMidi();
  MIDI_Module::MIDI_IN_NUMBER = 0;
  MIDI_PC_Module::MIDI_IN_PC_ACTIVATE();
  // The instrument's input has taken device 0 by now; the keyboard asks for the same number and
  // stays closed.
  MIDI_Module::MIDI_KBD_NUMBER = 0;
  MIDI_PC_Module::MIDI_KBD_PC_ACTIVATE();
  EXPECT_FALSE(MIDI_PC_Module::MIDI_PC_INPUT_KBD);
  EXPECT_EQ(rig.service().OpenInputIndex(carvelle::PortRole::kKeyboard), -1);
}

}  // namespace
