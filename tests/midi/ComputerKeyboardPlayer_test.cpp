// The computer keyboard as a MIDI keyboard: the player keys, the note-off
// poll, the octave and velocity steps and the shortcut keys, against a fake
// key state and the loopback transport.
#include "services/ComputerKeyboardPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/StatusTexts.h"
#include "model/Command.h"
#include "model/KeyState.h"
#include "services/MidiSetupTimers.h"
#include "services/Shortcuts.h"
#include "support/CommandCatcher.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;

// The notes the player announces for the on-screen piano.
struct PianoRecorder {
  // The lambda writes to this recorder through this, and the member QObject is its connection
  // context. The connection therefore ends with the recorder, and no note can arrive for a dead
  // one.
  PianoRecorder() {
    QObject::connect(&carvelle_test::SessionMidi().transport, &carvelle::Transport::NotePlayed,
                     &connections, [this](bool on, int note) {
                       calls.push_back(QString("%1 %2").arg(on ? "on" : "off").arg(note));
                     });
  }
  std::vector<QString> calls;
  // Declared after calls, so it is destroyed first: the connection is cut while the vector it
  // fills still exists.
  QObject connections;
};

// Puts a settable key state in the session's place for the real one, and records the status texts
// and the bytes sent. A test presses keys with Press, ends them with Release, and reads the result
// from rig.TakeSent or texts. Reading the bytes also takes them, so each expectation covers just
// what was sent since the last one.
class KeyPlayTest : public ::testing::Test {
 protected:
  KeyPlayTest() {
    carvelle_test::SessionMidi().key_state = &keys;
    QObject::connect(&carvelle_test::SessionMidi().status_texts, &carvelle::StatusTexts::TextShown,
                     &shown_, [this](const QString& text) { texts.push_back(text); });
  }
  // The session only borrows the pointer to keys. This body runs before the members are destroyed,
  // so the pointer is cleared while keys still exists.
  ~KeyPlayTest() override { carvelle_test::SessionMidi().key_state = nullptr; }

  // A key goes down and types `text`, as the window hands it on.
  bool Press(int code, const QString& text, bool with_undo = false) {
    // The key has to read as down before its text is handed on, since a poll tick that finds it up
    // ends its note.
    keys.Set(code, true);
    return Shortcuts::IsShortcut(carvelle_test::SessionMidi(), text, with_undo);
  }
  // The key is let go; the next poll tick follows.
  void Release(int code) {
    keys.Set(code, false);
    // The tick is called directly instead of waiting for the timer, so the note-off has been sent
    // when Release returns.
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
  }

  MidiTestRig rig;
  carvelle::HeldKeys keys;
  std::vector<QString> texts;
  QObject shown_;  // the texts' connection ends with the fixture
  // In the main window's place: the shortcut keys' commands.
  carvelle_test::CommandCatcher catcher;
};

TEST_F(KeyPlayTest, EachPlayerKeySendsItsNoteOnceAndItsReleaseOnTheNextTick) {
  struct Case {
    const char* text;
    int code;
    int note;  // octave 48
  };
  // The codes follow the position of the keys on the keyboard, not the pitch. The notes are the
  // octave plus 0 for "z" up to 11 for "m", so 48 to 59 here.
  const Case cases[] = {{"z", 6, 48},  {"s", 1, 49},  {"x", 7, 50},  {"d", 2, 51},
                        {"c", 8, 52},  {"v", 9, 53},  {"g", 5, 54},  {"b", 11, 55},
                        {"h", 4, 56},  {"n", 45, 57}, {"j", 38, 58}, {"m", 46, 59}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(Press(c.code, c.text));
    // Auto-repeat: taken, nothing sent, still taken after a tick.
    EXPECT_TRUE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), c.text, false));
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
    EXPECT_TRUE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), c.text, false));
    // Note-on on the first channel with velocity 100 (hex 64). The middle byte is filled in per
    // case: "z" gives 48, which makes 90 30 64. One message is expected although the text was
    // handed on three times.
    QByteArray on = Hex("90 00 64");
    on[1] = static_cast<char>(c.note);
    EXPECT_EQ(rig.TakeSent(), std::vector<QByteArray>{on});
    // The flag is indexed by key code, not by note. It stays set until the tick that sends the
    // note-off, which is how a repeat can be told from a new press.
    EXPECT_TRUE(carvelle_test::SessionMidi().player_keys.note_keys[c.code]);

    Release(c.code);
    QByteArray off = Hex("80 00 64");
    off[1] = static_cast<char>(c.note);
    EXPECT_EQ(rig.TakeSent(), std::vector<QByteArray>{off});
    EXPECT_FALSE(carvelle_test::SessionMidi().player_keys.note_keys[c.code]);
  }
}

// The press starts the timer, and a tick stops it once it finds no key down at all. The tick in
// Release(8) ends the note, but Shift is still held, so the timer runs on until the extra tick.
// The note "c" is 48 + 4 = 52, hex 34.
TEST_F(KeyPlayTest, ThePollRunsWhileAKeyIsHeldAndThenStopsItself) {
  QTimer& timer = MidiSetupTimers::Get(carvelle_test::SessionMidi()).note_timer;
  EXPECT_FALSE(timer.isActive());
  Press(8, "c");
  EXPECT_TRUE(timer.isActive());
  keys.Set(carvelle::kMacKeyShift, true);  // another key still held
  Release(8);
  EXPECT_TRUE(timer.isActive());
  keys.Set(carvelle::kMacKeyShift, false);
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
  EXPECT_FALSE(timer.isActive());
  EXPECT_EQ(rig.TakeSent(), (std::vector<QByteArray>{Hex("90 34 64"), Hex("80 34 64")}));
}

TEST_F(KeyPlayTest, ANoteEndsWhereItStartedWhateverTheOctaveOrChannelAtRelease) {
  // This key stays down while "p" is pressed and released, so the tick in Release(35) must leave
  // its note sounding. Its note-off later repeats channel 0 and note 34, although the octave is 60
  // and the channel 5 by then. The next press uses both new values: status 95 and note 60 + 4 =
  // 64, hex 40.
  Press(8, "c");       // 90 34 64
  Press(35, "p");      // octave 60
  Release(35);
  carvelle_test::SessionMidi().keyboard.midi_channel = 5;
  Release(8);
  EXPECT_EQ(rig.TakeSent(), (std::vector<QByteArray>{Hex("90 34 64"), Hex("80 34 64")}));
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.octave, 60);
  Press(8, "c");  // the new octave and channel from now on
  Release(8);
  EXPECT_EQ(rig.TakeSent(), (std::vector<QByteArray>{Hex("95 40 64"), Hex("85 40 64")}));
}

// With the octave at 120, "b" gives 120 + 7 = 127, and "h" would give 128, which is limited to
// 127. Both keys then share a note, yet each still sends its own note-on and note-off.
TEST_F(KeyPlayTest, TopOctaveNotesStopAt127) {
  carvelle_test::SessionMidi().keyboard.octave = 120;
  Press(11, "b");
  Press(4, "h");
  Release(11);
  Release(4);
  EXPECT_EQ(rig.TakeSent(), (std::vector<QByteArray>{Hex("90 7F 64"), Hex("90 7F 64"),
                                                     Hex("80 7F 64"), Hex("80 7F 64")}));
}

TEST_F(KeyPlayTest, OctaveAndVelocityStepWithinTheirBoundsAndShowTheirTexts) {
  struct Case {
    const char* text;
    int code;
    int octave_before, velocity_before;
    int octave_after, velocity_after;
    const char* shown;
  };
  // Octaves move by 12 and are held within 0 and 120; the text shows octave / 12 - 2, so 36 reads
  // as 1. Velocity moves by 5 and stops at 0. An upward step that would pass 127 is not made at
  // all: 121 goes to 126, but 125 stays at 125 and does not become 127.
  const Case cases[] = {
      {"o", 31, 48, 100, 36, 100, "Octave 1"},
      {"p", 35, 48, 100, 60, 100, "Octave 3"},
      {"o", 31, 0, 100, 0, 100, "Octave -2"},
      {"p", 35, 120, 100, 120, 100, "Octave 8"},
      {"p", 35, 108, 100, 120, 100, "Octave 8"},
      {"u", 32, 48, 100, 48, 95, "Note Velocity: 95"},
      {"u", 32, 48, 5, 48, 0, "Note Velocity: 0"},
      {"u", 32, 48, 0, 48, 0, "Note Velocity: 0"},
      {"i", 34, 48, 100, 48, 105, "Note Velocity: 105"},
      {"i", 34, 48, 125, 48, 125, "Note Velocity: 125"},
      {"i", 34, 48, 121, 48, 126, "Note Velocity: 126"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " " + c.shown);
    carvelle_test::SessionMidi().keyboard.octave = c.octave_before;
    carvelle_test::SessionMidi().keyboard.midi_volume = c.velocity_before;
    texts.clear();
    EXPECT_TRUE(Press(c.code, c.text));
    // Unlike a note key, a step key does not take its repeat. The single text expected below also
    // shows that the repeat neither steps again nor shows anything.
    EXPECT_FALSE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), c.text, false));  // its repeat
    EXPECT_EQ(carvelle_test::SessionMidi().keyboard.octave, c.octave_after);
    EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, c.velocity_after);
    EXPECT_EQ(texts, std::vector<QString>{c.shown});
    // The release makes the next case a new press. Three "p" cases follow each other, and with the
    // key still down the later ones would count as repeats.
    Release(c.code);
  }
  EXPECT_TRUE(rig.TakeSent().empty());

  // Walking the velocity: 100 down to 0 in twenty steps, up to 125 in five.
  carvelle_test::SessionMidi().keyboard.midi_volume = 100;
  // Twenty presses reach 0; the other five check that the value stays there.
  for (int i = 0; i < 25; ++i) {
    Press(32, "u");
    Release(32);
  }
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, 0);
  carvelle_test::SessionMidi().keyboard.midi_volume = 100;
  // Five presses reach 125; the remaining three would each lead to 130 and so change nothing.
  for (int i = 0; i < 8; ++i) {
    Press(34, "i");
    Release(34);
  }
  EXPECT_EQ(carvelle_test::SessionMidi().keyboard.midi_volume, 125);
}

// Each press sends controller 123 (hex 7B, All Notes Off) with value 0 on channels 0 to 15 in
// order, status B0 to BF. Space is not released between the two presses, so a repeat sends the
// whole set again.
TEST_F(KeyPlayTest, SpaceSilencesEveryChannelOnEveryPress) {
  for (int press = 0; press < 2; ++press) {
    EXPECT_TRUE(Press(carvelle::kMacKeySpace, " "));
    const std::vector<QByteArray> sent = rig.TakeSent();
    ASSERT_EQ(sent.size(), 16u);
    for (int channel = 0; channel < 16; ++channel) {
      QByteArray expected = Hex("B0 7B 00");
      expected[0] = static_cast<char>(0xB0 + channel);
      EXPECT_EQ(sent[static_cast<size_t>(channel)], expected);
    }
  }
}

TEST_F(KeyPlayTest, ShortcutKeysByModifiersAndUndoFlag) {
  using carvelle::Command;
  std::vector<Command> calls;
  catcher.Set([&](const carvelle::CommandMessage& message) {
    calls.push_back(std::get<Command>(message));
  });

  // The inputs are the text, whether the Command key reads as held, and the undo flag. The outcome
  // is the return value, the command caught, if any, and whether note 48 sounds.
  struct Case {
    const char* text;
    bool command, with_undo;
    bool taken;
    std::optional<Command> call;
    bool plays_note;
  };
  // The digits act whatever the modifiers. Undo and redo need both Command and the flag; otherwise
  // "z" falls through to its note, while "y" and "Z" have none and are not taken.
  const Case cases[] = {
      {"7", false, false, true, Command::kToggleArpA, false},
      {"7", true, true, true, Command::kToggleArpA, false},
      {"8", true, false, true, Command::kToggleArpB, false},
      {"8", false, true, true, Command::kToggleArpB, false},
      {"9", true, false, true, Command::kToggleSequencer, false},
      {"9", false, false, true, Command::kToggleSequencer, false},
      {"z", true, true, true, Command::kUndo, false},
      {"Z", true, true, true, Command::kUndo, false},
      {"y", true, true, true, Command::kRedo, false},
      {"Y", true, true, true, Command::kRedo, false},
      {"z", true, false, true, std::nullopt, true},  // Command-z without the flag plays "z"
      {"y", true, false, false, std::nullopt, false},
      {"y", false, true, false, std::nullopt, false},
      {"Z", false, true, false, std::nullopt, false},  // Shift: no note
      {"zz", true, true, true, std::nullopt, true},    // undo compares the whole text
      {"q", true, true, false, std::nullopt, false},
      {"", false, false, false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("'%1' command %2 undo %3").arg(c.text).arg(c.command).arg(c.with_undo).toStdString());
    calls.clear();
    keys.Set(carvelle::kMacKeyCommand, c.command);
    EXPECT_EQ(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), c.text, c.with_undo), c.taken);
    EXPECT_EQ(calls, c.call ? std::vector<Command>{*c.call} : std::vector<Command>{});
    keys.ReleaseAll();
    // The note key itself was never set as down here, so this tick ends a note that "z" started.
    // Without it the note would carry over into the next case.
    MidiSetupTimers::Get(carvelle_test::SessionMidi()).NoteTimerAction();
    const std::vector<QByteArray> sent = rig.TakeSent();
    EXPECT_EQ(sent, c.plays_note ? (std::vector<QByteArray>{Hex("90 30 64"), Hex("80 30 64")})
                                 : std::vector<QByteArray>{});
  }
  // The window may pass the event's Command state itself.
  calls.clear();
  // No key reads as held after ReleaseAll, so the undo can come only from the last argument.
  EXPECT_TRUE(Shortcuts::IsShortcut(carvelle_test::SessionMidi(), "z", true, true));
  EXPECT_EQ(calls, std::vector<Command>{Command::kUndo});
}

// The release comes after the octave has moved to 60, yet the piano is told "off 48". Announcing
// the note from the current octave would leave key 48 lit.
TEST_F(KeyPlayTest, PlayedNotesAreAnnouncedForThePiano) {
  PianoRecorder piano;
  Press(6, "z");
  Press(35, "p");  // the octave step sounds nothing
  Release(6);      // the note the note-on sent ends
  EXPECT_EQ(piano.calls, (std::vector<QString>{"on 48", "off 48"}));
}

// A shifted character yields the code of the key it shares, so "7" and "&" are both 26. A
// character without a key gives -1, which must not be used as an index into the key flags.
TEST(MacKeyCodes, CharactersNameTheirKeysWithOrWithoutShift) {
  const std::pair<char, int> cases[] = {{'z', 6}, {'Z', 6}, {'n', 45}, {' ', 49}, {'7', 26},
                                        {'&', 26}, {'[', 33}, {'{', 33}, {'\t', -1}, {'\x1A', -1}};
  for (const auto& [character, code] : cases) {
    EXPECT_EQ(carvelle::MacKeyCodeOfCharacter(character), code) << character;
  }
}

}  // namespace
