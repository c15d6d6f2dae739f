/*
 * Routes the MIDI transport's key events to the piano and split-point windows and gives the panel
 * its way to open the latter. Each event looks its window up afresh, so a window may come and go
 * between notes.
 */
#include "keyboard/KeyboardWindows.h"

#include "editor/PanelWindowLinks.h"
#include "keyboard/SplitW.h"
#include "keyboard/VPiano.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiObservers.h"
#include "model/Declaration_Module.h"

namespace carvelle {

namespace {

// Passes the transport's notes to the windows that exist.
class KeyboardWindowsView : public KeyboardView {
 public:
  void NoteON(int note) override {
    if (VPiano* piano = VPiano::Existing()) piano->NoteON(note);
  }
  void NoteOFF(int note) override {
    if (VPiano* piano = VPiano::Existing()) piano->NoteOFF(note);
  }
  void NoteON_R(int note) override {
    if (VPiano* piano = VPiano::Existing()) piano->NoteON_R(note);
  }
  void NoteOFF_R(int note) override {
    if (VPiano* piano = VPiano::Existing()) piano->NoteOFF_R(note);
  }
  void SetSplitNote(int note) override {
    if (!Declaration_Module::Win_split) return;
    if (SplitW* split = SplitW::Existing()) split->SetNote(note);
  }
};

}  // namespace

void InstallKeyboardWindows() {
  // Static, because the transport is handed its address and uses it after this function returns.
  static KeyboardWindowsView view;
  MIDI_Module::SetKeyboardView(&view);
  // Read, change one member, write back: this keeps the other links already set.
  PanelWindowLinks::Links links = PanelWindowLinks::Get();
  links.show_split = [](int left, int top) { SplitW::OpenAt(left, top); };
  PanelWindowLinks::Set(std::move(links));
}

}  // namespace carvelle
