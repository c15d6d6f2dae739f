#include "midi/KeyboardSettings.h"

namespace Key_Piano_Module {

int MIDI_CH = 0;
int MIDIVolume = kStartVelocity;
int octave = kDefaultOctave;

}  // namespace Key_Piano_Module
