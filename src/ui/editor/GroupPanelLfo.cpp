// The LFO panels' two rate controls in one place: the free "FREQUENCY"
// knob while the LFO runs free, the "SYNC FREQ" selector while its
// "CLK SYNC" switch is on.

#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "ui/editor/GroupPanel.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// From an LFO's sync switch n: the free rate knob is n - 3, the synced
// rate selector n + 2. Both share their top-left corner (90, 24).
constexpr int kFreeRateOffset = -3;
constexpr int kSyncedRateOffset = 2;
// The knob's place below the selector (rows 62..89), 10 pixels wider.
constexpr int kBelowSelectorX = 90;
constexpr int kBelowSelectorY = 62;
constexpr int kBelowSelectorWidth = 92;
constexpr int kBelowSelectorHeight = 28;
// The ground tile is 50 pixels wide.
constexpr int kTileWidth = 50;

}  // namespace

void GroupPanel::SetLfo(int sync_parameter, bool redraw) {
  NeedPicture();
  const ParameterWidget* sync = ParameterControl(sync_parameter);
  ParameterWidget* free_rate = ParameterControl(sync_parameter + kFreeRateOffset);
  ParameterWidget* synced_rate = ParameterControl(sync_parameter + kSyncedRateOffset);
  if (sync == nullptr || free_rate == nullptr || synced_rate == nullptr) return;
  if (sync->current_value != 0) {
    EraseBack(kBelowSelectorX, kBelowSelectorY, kBelowSelectorWidth, kBelowSelectorHeight, redraw);
    free_rate->visible = false;
    synced_rate->visible = true;
    DrawBackG(sync_parameter + kSyncedRateOffset, redraw);
  } else {
    // The knob's place contains the selector's: nothing to erase first.
    synced_rate->visible = false;
    free_rate->visible = true;
    DrawBackG(sync_parameter + kFreeRateOffset, redraw);
  }
}

// Two strips of the ground tile, each taken from the tile's top-left
// corner whatever x is: the ground is plain enough for that not to show.
void GroupPanel::EraseBack(int x, int y, int width, int height, bool redraw) {
  NeedPicture();
  if (!bgh) return;
  bgh->drawImage(x, y, pictures_.ImgGroupPx(), 0, 0, kTileWidth, height);
  bgh->drawImage(x + kTileWidth, y, pictures_.ImgGroupPx(), 0, 0, width - kTileWidth, height);
  if (redraw) RedrawRect(x, y, width, height, false);
}
