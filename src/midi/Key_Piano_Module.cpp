/*
 * Silences the instrument and turns typed keys into App actions, whose own answer tells whether
 * the key was used.
 */
#include "midi/Key_Piano_Module.h"

#include "midi/MIDI_Module.h"
#include "model/App.h"
#include "model/ModuleState.h"

namespace Key_Piano_Module {

int MIDI_CH = 0;
bool VPiano_Win = false;

namespace {

constexpr int kControlChange = 0xB0;
constexpr int kAllNotesOff = 123;
constexpr int kChannels = 16;

}  // namespace

void Set_Silence() {
  for (int channel = 0; channel < kChannels; ++channel) {
    // The channel fills the status byte's low four bits: channel 15 gives 0xB0 + 15 = 0xBF.
    MIDI_Module::Send_CC(kControlChange + channel, kAllNotesOff, 0);
  }
}

bool isShortcut(const QString& key, bool with_undo, bool command) {
  // Only the first character counts, in either case; an empty key matches nothing.
  const QString k = key.left(1).toLower();
  if (command) {
    // With `command` held, the digit keys below are never reached.
    if (!with_undo) return false;
    if (k == QLatin1String("z")) return App::EditUndo_Action();
    if (k == QLatin1String("y")) return App::EditRedo_Action();
    return false;
  }
  if (k == QLatin1String("7")) return App::ParametersArpAOnOff_Action();
  if (k == QLatin1String("8")) return App::ParametersArpBOnOff_Action();
  if (k == QLatin1String("9")) return App::ParametersSequencerOnOff_Action();
  return false;
}

void Reset() {
  MIDI_CH = 0;
  VPiano_Win = false;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Key_Piano_Module
