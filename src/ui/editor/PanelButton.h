#pragma once

#include <QImage>
#include <QString>

#include "model/Command.h"

class QPainter;

namespace carvelle {
class PictureBook;
}

// A drawn push button of a group panel with a caption and a command: the
// "EDIT" button of the sequencer panel and "SEQUENCER A" / "SEQUENCER B" of
// the layer-B display panel, each showing the sequencer window of a layer.
// The host marks it down on a press, draws it, and raises its command on a
// release inside it.
class PanelButton {
 public:
  // The skin is drawn from `pictures`, which must outlive the button.
  PanelButton(carvelle::PictureBook& pictures, int left, int top, int width, int height,
              const QString& caption, carvelle::Command command);

  // The button's picture in its state: the skin, darker while button_down, and
  // the caption centred.
  QImage Picture() const;
  // Draws the picture at (Left, Top) when `show`; returns `show`.
  bool DrawButton(QPainter& g, bool show) const;
  // Bounds included: Left <= x <= Left + Width, Top <= y <= Top + Height.
  bool Contains(int x, int y) const;
  // Contains; a hit also marks the button down.
  bool isMe(int x, int y);
  int left_px = 0, top_px = 0, height_px = 0, width_px = 0;
  bool button_down = false;
  carvelle::Command command;
  QString caption_text;

 private:
  carvelle::PictureBook& pictures_;
};
