#include "ui/widgets/SimpleLabel.h"

#include <QPainter>

#include "ui/widgets/ControlDrawing.h"

SimpleLabel::SimpleLabel(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

QFont SimpleLabel::LabelFont() const {
  QFont font = carvelle::SystemFont(static_cast<int>(FontSize), Bold);
  // "System" is the toolkit's own font; any other name is asked for.
  if (!TextFont.isEmpty() && TextFont != QStringLiteral("System")) {
    font.setFamily(TextFont);
  }
  return font;
}

void SimpleLabel::InitializeMe(const QString& caption,
                               const QString& font_name, int64_t font_size,
                               bool bold, int64_t /*reserved*/,
                               QColor back_color, QColor text_color,
                               bool transparent) {
  drawn_picture = carvelle::BlankPicture(width(), height());
  Transp = transparent;
  xCaption = caption;
  TextFont = font_name;
  FontSize = font_size;
  ForeColor = text_color;
  Bold = bold;
  BackColor = back_color;
  Caption(xCaption);
}

void SimpleLabel::Caption(const QString& text) {
  const int w = width();
  const int h = height();
  drawn_picture = carvelle::BlankPicture(w, h);
  xCaption = text;
  QPainter painter(&drawn_picture);
  painter.fillRect(0, 0, w, h, BackColor);
  const QFont font = LabelFont();
  painter.setFont(font);
  painter.setPen(ForeColor);
  carvelle::DrawTextAt(
      painter, carvelle::CentredTextX(w, carvelle::TextWidth(font, xCaption)),
      static_cast<int>(FontSize) + 1, xCaption);
  reDraw(false);
}

void SimpleLabel::setBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  drawn_picture = carvelle::BlankPicture(width, height);
}

void SimpleLabel::PaintMe(QPainter& painter) const {
  if (!drawn_picture.isNull()) painter.drawImage(0, 0, drawn_picture);
}

void SimpleLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!Transp) {
    PaintMe(painter);
    return;
  }
  painter.setFont(LabelFont());
  painter.setPen(ForeColor);
  carvelle::DrawTextAt(painter, 2, static_cast<int>(FontSize) + 1, xCaption);
}
