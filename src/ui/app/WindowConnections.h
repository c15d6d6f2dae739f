#pragma once

class EditorWindow;
class SequencerWindows;

namespace carvelle {

// Where the windows connect to what the model announces (UndoCaptions,
// ProgramDisplay). A window reached through a lambda is looked up at each
// announcement and left alone while it does not exist.

// The main window's Edit menu takes the undo captions, its pads (and the
// X-Y Pad window's) the pads' layer sync; the template windows follow the
// shown program, the dump-comparison window the dump checks. The
// connections end with `window` (DisconnectMainWindow: before it is taken
// apart).
void ConnectMainWindow(EditorWindow& window);
void DisconnectMainWindow(EditorWindow& window);

// The open window of `windows` follows the shown program and the sequencer
// functions' step range. The connections end with `windows`.
void ConnectSequencerWindows(SequencerWindows& windows);

}  // namespace carvelle
