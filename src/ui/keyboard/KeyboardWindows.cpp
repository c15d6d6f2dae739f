#include "ui/keyboard/KeyboardWindows.h"

#include "midi/KeyboardSettings.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "ui/keyboard/OnScreenPiano.h"
#include "ui/keyboard/SplitPointWindow.h"

namespace carvelle {

namespace {

// The on-screen piano while it exists, else null; never creates it.
OnScreenPiano* ExistingPiano() { return OnScreenPiano::Existing(); }

// `channel` is the note's, `listened` the one the piano follows.
void NoteReceived(PortRole role, bool on, int channel, int note, int listened) {
  OnScreenPiano* piano = channel == listened ? ExistingPiano() : nullptr;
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
  if (!on || !SplitPointWindow::IsOpen()) return;
  if (SplitPointWindow* split = SplitPointWindow::Existing()) split->SetNote(note);
}

void NotePlayed(bool on, int note) {
  OnScreenPiano* piano = ExistingPiano();
  if (piano == nullptr) return;
  if (on) {
    piano->NoteON(note);
  } else {
    piano->NoteOFF(note);
  }
}

}  // namespace

void InstallKeyboardWindows(MidiState& midi) {
  Transport& transport = midi.transport;
  QObject* windows = transport.ConnectionGroup(QStringLiteral("keyboard windows"));
  QObject::connect(&transport, &Transport::NoteReceived, windows,
                   [&midi](PortRole role, bool on, int channel, int note) {
                     NoteReceived(role, on, channel, note, midi.keyboard.midi_channel);
                   });
  QObject::connect(&transport, &Transport::NotePlayed, windows, &NotePlayed);
}

}  // namespace carvelle
