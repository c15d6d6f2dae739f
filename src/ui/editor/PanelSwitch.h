#pragma once

#include <QImage>
#include <QString>

#include "midi/MidiState.h"

class QPainter;

namespace carvelle {
class PictureBook;
}

// A drawn switch of a group panel: a rectangular LED (35 x 22) with its
// caption to the right, bound to an NRPN number ("Edit Layer B" on the
// display panel, the sequencer's on/off switch). A plain object of its host
// panel, which passes the painter and asks for hits.
class PanelSwitch {
 public:
  static constexpr int kLedSwitch = 1;  // the only kind that draws

  // The LED is drawn from `pictures`, which must outlive the switch.
  PanelSwitch(carvelle::PictureBook& pictures, int left, int top, int width, int height, int kind,
              int param, const QString& caption, int min, int max, int nrpn, bool visible);

  // Redraws the picture's ground and, for an LED switch, the caption at
  // (42, 14).
  void SetCaption(const QString& text);
  // Draws the LED for Value into the picture: 0 off, 1 on; any other value
  // keeps the LED last drawn.
  void DrawLed();
  // Draws the picture at (Left, Top); nothing while invisible.
  void Paint(QPainter& g) const;
  // Strictly inside the rectangle while visible.
  bool IsMe(int x, int y) const;
  // Takes the value; given `midi` and an NRPN number of 0 or more, the
  // instrument is told through `midi`; then draws into `g`.
  void setValue(QPainter& g, int value, carvelle::MidiState* midi);
  // The same without drawing into a host.
  void SetValue(int value, carvelle::MidiState* midi);

  int width_px = 0, height_px = 0, top_px = 0, left_px = 0;
  bool shown = true;
  QImage image;
  int current_value = 0;
  QString caption_text;
  int min = 0, max = 0;
  int control_type = 0;
  int nrpn = -1;
  int value_text_kind = 0;

 private:
  carvelle::PictureBook& pictures_;
};
