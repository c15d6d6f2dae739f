#include "services/GlobalSettings.h"

#include "format/ProgramFormat.h"
#include "model/MidiOutput.h"

namespace GlobalSettings {

void SetMidiChan(int channel) {
  carvelle::Midi().SendNrpn(carvelle::kNrpnMidiChannel, channel);
  carvelle::Midi().SetSendChannel(channel != 0 ? channel - 1 : 0);
}

}  // namespace GlobalSettings
