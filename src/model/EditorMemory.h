#pragma once

#include <array>
#include <vector>

#include "model/LayerImage.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"

// The editor's memory, kept by the session from start-up until quit: the
// edit buffer, the stored banks, the clipboards and the flags that windows
// of several subsystems read. Everything runs on the GUI thread; there is
// no locking.
namespace EditorMemory {

struct SharedObjects {
  // The edit buffer: the program the main window shows and the destination
  // of every parameter change. Unloaded at first; start-up loads the basic
  // program into it (InitializeFrom) and never replaces it.
  ProgramRecord edit_buffer;

  // The stored copy of the instrument's banks: row = bank 0..11 (User 0..3,
  // Factory 4..7, Add-on 8..11), column = program 0..127. Row 12 holds the
  // genetics offspring copies for listing; column 128 is never used.
  ProgramBanks stored_banks;

  // The layer clipboard: empty (no data) until a layer is copied.
  LayerImage layer_clipboard;

  // The root of the pop-up menu built and shown last. Every builder of a
  // pop-up menu puts a new, empty root here, builds into it and pops it up
  // (carvelle::PopUpMenu); it stays until the next builder replaces it.
  // Empty at start.
  carvelle::MenuItem base_menu;

  // The genetics generator's offspring (0..127 used) and its list of top
  // offspring with their count.
  std::array<ProgramRecord, 129> offspring;
  std::vector<ProgramRecord> top_offspring;
  int top_offspring_count = 0;

  // Window flags read across subsystems.
  int snapshot_window_opened = 0;  // 1 once the snapshot window was opened
  bool split_window_open = false;  // split-point window open
  bool xy_pad_opened = false;      // XY pad window opened once
  int receive_interval = 0;        // bank-receive interval, in 10 ms units
  int wood_width = 33;             // width of the wood side panels, 33
};

// This session's shared objects.
SharedObjects& State();

}  // namespace EditorMemory
