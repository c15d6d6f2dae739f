#pragma once

// Jobs that wait for the instrument's edit buffer. A request from the bank
// tools (services/EditBufferRequests.h) marks its job and asks the instrument for
// its edit buffer; the edit-buffer dump (CurrentProgram::PanelDump) clears
// each mark and serves the job. The marks belong to the model, which serves
// them, so the receive path needs nothing from the layers above it.
namespace EditBufferRequests {

struct EditBufferJobMarks {
  bool WRITE_ADD_toLIB = false;    // add to the library
  bool WRITE_ADD_toPHAN = false;   // add to the current phantom bank
  bool WRITE_ADD_toWRITE = false;  // open the write dialog
  bool WRITE_ADD_toCOPY = false;   // copy to the library clipboard
  bool WRITE_ADD_toSAVE = false;   // save to a file
};

// This session's marks.
EditBufferJobMarks& Jobs();

}  // namespace EditBufferRequests
