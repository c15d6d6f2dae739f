#pragma once

#include <array>
#include <optional>

#include "model/CopiedGroup.h"

// What the editor area keeps for the session: the view it shows, the
// global-settings reminder flag and the group clipboard. The main window's
// view switch shows the views and writes the first two.
//
// View codes: 1 banks, 2 voice (both layers' group panels), 3 morpher,
// 4 genetics, 6 globals; 0 before the first switch. There is no view 5.
namespace EditorLayout {

struct EditorArea {
  // The group clipboard: one slot per group number 0..30 (groups 1 and 2
  // share slot 1), empty until that group is copied; not saved.
  std::array<std::optional<CopiedGroup>, 31> group_clipboard;

  // The view shown; the main window's view switch keeps it.
  int display_view = 0;
  // The user ticked "Don't show this again " in the global-settings
  // reminder; stays set until the program quits.
  bool global_notice_hidden = false;
};

// This session's editor area: every slot empty, view 0, the reminder flag
// clear at start.
EditorArea& State();

}  // namespace EditorLayout
