#include "services/EditBufferJobs.h"

namespace Add_MIDI_Module {

bool WRITE_ADD_toLIB = false;
bool WRITE_ADD_toPHAN = false;
bool WRITE_ADD_toWRITE = false;
bool WRITE_ADD_toCOPY = false;
bool WRITE_ADD_toSAVE = false;

}  // namespace Add_MIDI_Module
