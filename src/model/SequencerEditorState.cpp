/*
 * Stores the chosen track before announcing it, and paints the tiled window background.
 */
#include "model/SequencerEditorState.h"

#include <QPainter>
#include <utility>

#include "model/ProgramDisplay.h"
#include "pictures/Pictures.h"

namespace SequencerEditorState {

namespace {

constexpr int kTile = 100;

}  // namespace

void SetCurTrack(carvelle::ProgramDisplay& display, EditorSelection& selection, int track) {
  selection.current_track = track;
  // Directly connected slots run inside this emit, so the selection must already hold the new
  // track.
  emit display.SequencerTrackChanged(track);
}

void MakeBackGround(QPainter& g, int width, int height) {
  // The tile is one colour throughout: filled, not copied.
  for (int x = 0; x <= width; x += kTile) {
    // A height of 200 still starts a row at y = 200.
    for (int y = 0; y <= height; y += kTile)
      DrawParGBack(g, QPoint(x, y), QRect(0, 0, kTile, kTile));
  }
}

}  // namespace SequencerEditorState
