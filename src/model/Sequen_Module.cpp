/*
 * Holds the current track and step selection, passes track changes to one registered view, and
 * tiles a background picture.
 */
#include "model/Sequen_Module.h"

#include <QPainter>
#include <utility>

#include "format/ModuleState.h"
#include "pictures/Pictures.h"

namespace Sequen_Module {

int Cur_Track = 0;
std::array<bool, 65> step_Selected{};

namespace {

constexpr int kTile = 100;

std::function<void(int)> track_view;

}  // namespace

// The new track is stored before the view runs, so the view can read Cur_Track.
void SetCurTrack(int track) {
  Cur_Track = track;
  if (track_view) track_view(track);
}

void SetTrackView(std::function<void(int track)> view) { track_view = std::move(view); }

void MakeBackGround(QPainter& g, int width, int height) {
  const QImage& tile = ::ParGBack();
  // A width of 250 gives tiles at 0, 100 and 200.
  for (int x = 0; x <= width; x += kTile) {
    for (int y = 0; y <= height; y += kTile) g.drawImage(QPoint(x, y), tile, QRect(0, 0, kTile, kTile));
  }
}

void Reset() {
  Cur_Track = 0;
  step_Selected.fill(false);
  track_view = nullptr;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Sequen_Module
