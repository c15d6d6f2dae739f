#include "globals/Global_Module.h"

#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_Module.h"

namespace Global_Module {

namespace {
// The NRPN of the global setting "MIDI Channel:". DO NOT CHANGE: the
// instrument's number.
constexpr int kMidiChannelNrpn = 4142;
}  // namespace

void SetMidiChan(int channel) {
  MIDI_Module::Send_NRPN(kMidiChannelNrpn, channel);
  Key_Piano_Module::MIDI_CH = channel != 0 ? channel - 1 : 0;
}

}  // namespace Global_Module
