/*
 * Draws a two-piece skinned button with a centred caption and turns a completed click into
 * Changed. The mouse events pass the flag down to the held-button helpers, PaintMe hands the same
 * flag to the skin, and Clicked raises the signal.
 */
#include "ui/widgets/TabButton.h"

#include <QPainter>

#include "ui/widgets/CommandButton.h"

TabButton::TabButton(carvelle::PictureBook& pictures, QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index), pictures_(pictures) {}

// The header's initial top_offset of 2 lasts only until opening, so a host's own value has to be
// set in OpenMe or later.
void TabButton::EventOpen() {
  fore_colour = carvelle::Rgb(0x000000);
  top_offset = 0;
  down = false;
  emit OpenMe();
}

void TabButton::SetCaption(const QString& text) {
  caption_text = text;
  RedrawAll(false);
}

void TabButton::Clicked() { emit Changed(); }

void TabButton::PaintMe(QPainter& painter) const {
  const char* left = nullptr;
  const char* right = nullptr;
  if (style_index == 16) {
    left = "msButtSlvL";
    right = "msButtSlvR";
  } else if (style_index == 18) {
    left = "msButtSlvL18";
    right = "msButtSlvR18";
  } else {
    return;
  }
  // The caption is always centred at the fixed size 11.
  const QFont font = carvelle::SystemFont(11);
  const int cx =
      carvelle::CentredTextX(width(), carvelle::TextWidth(font, caption_text));
  carvelle::PaintTwoPieceSkin(painter, width(), height(), carvelle::ControlPicture(pictures_, left),
                              carvelle::ControlPicture(pictures_, right), down);
  painter.setFont(font);
  painter.setPen(fore_colour);
  // font_size moves the baseline without scaling the text: with the values left by opening, 0 + 12
  // puts it at 12.
  carvelle::DrawTextAt(painter, cx, static_cast<int>(top_offset + font_size),
                       caption_text);
}

void TabButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool TabButton::EventMouseDown(int, int) { return PressHeld(down); }

void TabButton::EventMouseUp(int x, int y) {
  if (ReleaseHeld(down, x, y)) Clicked();
}
