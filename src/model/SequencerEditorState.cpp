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
  emit display.SequencerTrackChanged(track);
}

void MakeBackGround(QPainter& g, int width, int height) {
  const QImage& tile = ::ParGBack();
  for (int x = 0; x <= width; x += kTile) {
    for (int y = 0; y <= height; y += kTile) g.drawImage(QPoint(x, y), tile, QRect(0, 0, kTile, kTile));
  }
}

}  // namespace SequencerEditorState
