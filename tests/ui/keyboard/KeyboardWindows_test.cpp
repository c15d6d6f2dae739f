// The keyboard windows follow the notes the transport receives and plays:
// which notes light the on-screen piano's keys, and that no note creates the
// piano.
#include "ui/keyboard/KeyboardWindows.h"

#include <gtest/gtest.h>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "support/SessionForTest.h"
#include "support/ui/WindowsForTest.h"
#include "ui/keyboard/OnScreenPiano.h"
#include "ui/keyboard/PianoKeyboard.h"

namespace {

using carvelle::PortRole;

// Names the three ways a note can reach the transport: received on the instrument port, received
// on the keyboard port, or played by the program itself. `Announce` turns each into the matching
// transport call, and the tests then look at the piano.
enum class Source { kInstrument, kKeyboard, kPlayed };

// A note-on (velocity 100) or note-off reaches the program's transport from
// `source`.
void Announce(Source source, bool on, int channel, int note) {
  carvelle::Transport& transport = carvelle_test::SessionMidi().transport;
  // Channels count from 0 and fill the low four bits of the status byte: a note-on for channel 1
  // is 0x90 + 1 = 0x91, its note-off 0x81.
  const uint8_t status = static_cast<uint8_t>((on ? 0x90 : 0x80) + channel);
  const uint8_t message[] = {status, static_cast<uint8_t>(note), 100};
  switch (source) {
    case Source::kInstrument:
      transport.Receive(PortRole::kInstrument, message);
      break;
    case Source::kKeyboard:
      transport.Receive(PortRole::kKeyboard, message);
      break;
    case Source::kPlayed:
      transport.SendPlayedNote(status, note, 100);
      break;
  }
}

// Connects the keyboard windows to the shared transport before each test and removes the piano
// afterwards, so the test that expects no piano does not depend on which test ran before it.
class KeyboardWindowsTest : public ::testing::Test {
 protected:
  KeyboardWindowsTest() {
    carvelle::InstallKeyboardWindows(carvelle_test::SessionMidi(), carvelle_test::CurrentWindows());
    // Channel 1 instead of 0 leaves a channel on either side, so the cases can try both 0 and 2 as
    // foreign ones.
    carvelle_test::SessionMidi().keyboard.midi_channel = 1;
  }
  ~KeyboardWindowsTest() override { OnScreenPiano::Destroy(carvelle_test::CurrentWindows()); }
};

TEST_F(KeyboardWindowsTest, NoNoteCreatesThePiano) {
  // The notes use the editor's own channel, so they are ones that would light a key if a piano
  // existed.
  for (Source source : {Source::kInstrument, Source::kKeyboard, Source::kPlayed}) {
    Announce(source, true, 1, 60);
  }
  EXPECT_EQ(OnScreenPiano::Existing(carvelle_test::CurrentWindows()), nullptr);
}

TEST_F(KeyboardWindowsTest, NotesOfTheEditorsChannelAndPlayedNotesLightThePiano) {
  struct Case {
    const char* name;
    Source source;
    bool on;
    int channel;
    int note;
    bool down_after;  // the note's key, 36 below it
  };
  // The order matters: each note-off follows the note-on for the same note, so it shows a lit key
  // going dark. The foreign-channel cases use notes 62 and 65, which no other case lights. Played
  // notes light their key even on channel 9.
  const Case cases[] = {
      {"instrument, own channel", Source::kInstrument, true, 1, 60, true},
      {"instrument, note off", Source::kInstrument, false, 1, 60, false},
      {"instrument, another channel", Source::kInstrument, true, 2, 62, false},
      {"keyboard, own channel", Source::kKeyboard, true, 1, 64, true},
      {"keyboard, note off", Source::kKeyboard, false, 1, 64, false},
      {"keyboard, another channel", Source::kKeyboard, true, 0, 65, false},
      {"played: any channel", Source::kPlayed, true, 9, 67, true},
      {"played, note off", Source::kPlayed, false, 9, 67, false},
  };
  // `Get` creates the piano if needed, while `Existing` only looks it up; the piano must be there
  // before the first note is announced.
  OnScreenPiano* piano = OnScreenPiano::Get(
      carvelle_test::CurrentWindows(), carvelle_test::SessionMidi(),
      carvelle_test::SessionIo().preferences, carvelle_test::CurrentSession().quit_steps());
  ASSERT_NE(piano, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Announce(c.source, c.on, c.channel, c.note);
    // The piano's keys are numbered from its lowest note, so the transposition is subtracted: with
    // 36, note 60 is key 24.
    EXPECT_EQ(piano->grand_piano->IsDown(c.note - piano->transpose_amount), c.down_after);
  }
}

}  // namespace
