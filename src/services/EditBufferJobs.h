#pragma once

// Jobs that wait for the instrument's edit buffer. A request from the bank
// tools (services/Add_MIDI_Module.h) marks its job and asks the instrument for
// its edit buffer; the edit-buffer dump (Program_Module::Panel_Dump) clears
// each mark and serves the job. The marks belong to the model, which serves
// them, so the receive path needs nothing from the layers above it.
namespace Add_MIDI_Module {

extern bool WRITE_ADD_toLIB;    // add to the library
extern bool WRITE_ADD_toPHAN;   // add to the current phantom bank
extern bool WRITE_ADD_toWRITE;  // open the write dialog
extern bool WRITE_ADD_toCOPY;   // copy to the library clipboard
extern bool WRITE_ADD_toSAVE;   // save to a file

}  // namespace Add_MIDI_Module
