#include "midi/Key_Piano_Module.h"

namespace Key_Piano_Module {

int MIDI_CH = 0;
bool VPiano_Win = false;

void Reset() {
  MIDI_CH = 0;
  VPiano_Win = false;
}

}  // namespace Key_Piano_Module
