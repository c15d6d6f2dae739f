#pragma once

// Jobs that wait for the instrument's edit buffer. A request from the bank
// tools (services/EditBufferRequests.h) marks its job and asks the instrument for
// its edit buffer; the edit-buffer dump (CurrentProgram::PanelDump) clears
// each mark and serves the job. The marks belong to the model, which serves
// them, so the receive path needs nothing from the layers above it.
namespace EditBufferRequests {

struct EditBufferJobMarks {
  bool add_to_library = false;     // add to the library
  bool add_to_phantom = false;     // add to the current phantom bank
  bool open_write = false;         // open the write dialog
  bool copy_to_clipboard = false;  // copy to the library clipboard
  bool save_to_file = false;       // save to a file
};

// This session's marks.
EditBufferJobMarks& Jobs();

}  // namespace EditBufferRequests
