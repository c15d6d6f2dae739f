#pragma once

#include <array>
#include <functional>

class QPainter;
namespace carvelle {
class ProgramDisplay;
}

// What the views of the sequencer editor share: the current track, the
// velocity lane's step selection, and the tiled background of the sequencer
// windows.
namespace SequencerEditorState {

// Kept by the sequencer windows' owner from window to window and handed to
// the open window's editor and views.
struct EditorSelection {
  // The editor's current track, 0..5.
  int current_track = 0;
  // Steps selected in the velocity lane (entry 64 is never set).
  std::array<bool, 65> selected_steps{};
};

// Makes `track` the current track of `selection` and announces it on
// `display`, the edit buffer's display announcer
// (ProgramDisplay::SequencerTrackChanged), so that the open sequencer
// window's editor relights its track buttons and reloads its view. The track
// is stored unchecked.
void SetCurTrack(carvelle::ProgramDisplay& display, EditorSelection& selection, int track);

// Tiles the 100 x 100 picture ParGBack over g from (0, 0): tile columns at
// x = 0, 100, ... while x <= width, rows at y = 0, 100, ... while
// y <= height. A negative width or height draws nothing.
void MakeBackGround(QPainter& g, int width, int height);

}  // namespace SequencerEditorState
