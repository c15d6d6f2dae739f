/*
 * Makes the channel change on the output that carvelle::Midi() returns: the NRPN first, then the
 * switch.
 */
#include "services/Global_Module.h"

#include "model/MidiOutput.h"
#include "format/ProgramFormat.h"

namespace Global_Module {

void SetMidiChan(int channel) {
  carvelle::Midi().SendNrpn(carvelle::kNrpnMidiChannel, channel);
  carvelle::Midi().SetSendChannel(channel != 0 ? channel - 1 : 0);
}

}  // namespace Global_Module
