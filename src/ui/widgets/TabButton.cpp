#include "ui/widgets/TabButton.h"

#include <QPainter>

#include "ui/widgets/CommandButton.h"

TabButton::TabButton(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

void TabButton::EventOpen() {
  ForeColor = carvelle::Rgb(0x000000);
  topOffset = 0;
  Down = false;
  emit OpenMe();
}

void TabButton::SetCaption(const QString& text) {
  Caption = text;
  reDraw(false);
}

void TabButton::Clicked() { emit Changed(); }

void TabButton::PaintMe(QPainter& painter) const {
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

void TabButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintMe(painter);
}

bool TabButton::EventMouseDown(int, int) { return PressHeld(Down); }

void TabButton::EventMouseUp(int x, int y) {
  if (ReleaseHeld(Down, x, y)) Clicked();
}
