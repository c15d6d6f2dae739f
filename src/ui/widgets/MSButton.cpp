/*
 * Draws a captioned push button from a left and a right skin picture and turns a press and its
 * release into Changed. EventMouseDown and EventMouseUp share the Down flag with PaintMe, which
 * hands it to the skin painter. Style picks the picture pair: PaintMe knows 16 and 18 and draws
 * nothing for other values, not even the caption.
 */
#include "ui/widgets/MSButton.h"

#include <QPainter>

#include "ui/widgets/KvoBut.h"

MSButton::MSButton(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

void MSButton::EventOpen() {
  ForeColor = carvelle::Rgb(0x000000);
  topOffset = 0;
  Down = false;
  // Raised after the defaults are set, so what a handler of OpenMe changes, such as the colour, is
  // not overwritten here.
  emit OpenMe();
}

void MSButton::SetCaption(const QString& text) {
  Caption = text;
  reDraw(false);
}

void MSButton::Clicked() { emit Changed(); }

void MSButton::PaintMe(QPainter& painter) const {
  const char* left = nullptr;
  const char* right = nullptr;
  if (Style == 16) {
    left = "msButtSlvL";
    right = "msButtSlvR";
  } else if (Style == 18) {
    left = "msButtSlvL18";
    right = "msButtSlvR18";
  } else {
    return;
  }
  // The caption is always centred at the fixed size 11.
  const QFont font = carvelle::SystemFont(11);
  const int cx =
      carvelle::CentredTextX(width(), carvelle::TextWidth(font, Caption));
  carvelle::PaintTwoPieceSkin(painter, width(), height(),
                              carvelle::ControlPicture(left),
                              carvelle::ControlPicture(right), Down);
  painter.setFont(font);
  painter.setPen(ForeColor);
  carvelle::DrawTextAt(painter, cx, static_cast<int>(topOffset + FontSize),
                       Caption);
}

void MSButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool MSButton::EventMouseDown(int, int) { return PressHeld(Down); }

void MSButton::EventMouseUp(int x, int y) {
  if (ReleaseHeld(Down, x, y)) Clicked();
}
