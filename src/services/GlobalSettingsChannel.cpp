/*
 * Tells the instrument its new channel while still sending on the old one, then switches the
 * editor.
 */
#include "services/GlobalSettings.h"

#include "format/ProgramFormat.h"
#include "model/MidiOutput.h"

namespace GlobalSettings {

void SetMidiChan(carvelle::MidiOutput& output, int channel) {
  output.SendNrpn(carvelle::kNrpnMidiChannel, channel);
  output.SetSendChannel(channel != 0 ? channel - 1 : 0);
}

}  // namespace GlobalSettings
