#pragma once

namespace carvelle {

// Jobs that wait for the instrument's edit buffer. A request from the bank
// tools (services/EditBufferRequests.h) marks its job and asks the instrument for
// its edit buffer; the edit-buffer dump (CurrentProgram::PanelDump) clears
// each mark and serves the job. The receive path is handed the marks it
// serves, so it needs nothing from the layers above it.
struct EditBufferJobMarks {
  bool add_to_library = false;     // add to the library
  bool add_to_phantom = false;     // add to the current phantom bank
  bool open_write = false;         // open the write dialog
  bool copy_to_clipboard = false;  // copy to the library clipboard
  bool save_to_file = false;       // save to a file
};

}  // namespace carvelle
