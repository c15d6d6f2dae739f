/*
 * Routes the notes of midi.transport to the two keyboard windows. A received note lights or clears
 * a piano key when its channel is the one the piano follows; the instrument's note-ons also go to
 * the split-point window, while notes played on the computer keyboard go to the piano alone. The
 * windows are looked up again for each note, so neither has to exist.
 */
#include "ui/keyboard/KeyboardWindows.h"

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "ui/keyboard/OnScreenPiano.h"
#include "ui/keyboard/SplitPointWindow.h"

namespace carvelle {

namespace {

// The on-screen piano while it exists, else null; never creates it.
OnScreenPiano* ExistingPiano(KeptWindows& windows) { return OnScreenPiano::Existing(windows); }

// `channel` is the note's, `listened` the one the piano follows.
void NoteReceived(KeptWindows& windows, PortRole role, bool on, int channel, int note,
                  int listened) {
  // A note on another channel leaves `piano` null, but a note-on from the instrument still reaches
  // the split-point window below, whatever its channel.
  OnScreenPiano* piano = channel == listened ? ExistingPiano(windows) : nullptr;
  if (role == PortRole::kKeyboard) {
    if (piano == nullptr) return;
    if (on) {
      piano->NoteONR(note);
    } else {
      piano->NoteOFFR(note);
    }
    return;
  }
  if (piano != nullptr) {
    if (on) {
      piano->NoteON(note);
    } else {
      piano->NoteOFF(note);
    }
  }
  if (!on || !SplitPointWindow::IsOpen(windows)) return;
  if (SplitPointWindow* split = SplitPointWindow::Existing(windows)) split->SetNote(note);
}

void NotePlayed(KeptWindows& windows, bool on, int note) {
  OnScreenPiano* piano = ExistingPiano(windows);
  if (piano == nullptr) return;
  if (on) {
    piano->TypedNoteON(note);
  } else {
    piano->NoteOFF(note);
  }
}

}  // namespace

void InstallKeyboardWindows(MidiState& midi, KeptWindows& windows) {
  Transport& transport = midi.transport;
  QObject* group = transport.ConnectionGroup(QStringLiteral("keyboard windows"));
  // midi_channel is read at each note, so a channel set with the piano's slider applies from the
  // next one.
  QObject::connect(&transport, &Transport::NoteReceived, group,
                   [&midi, &windows](PortRole role, bool on, int channel, int note) {
                     NoteReceived(windows, role, on, channel, note, midi.keyboard.midi_channel);
                   });
  QObject::connect(&transport, &Transport::NotePlayed, group,
                   [&windows](bool on, int note) { NotePlayed(windows, on, note); });
}

}  // namespace carvelle
