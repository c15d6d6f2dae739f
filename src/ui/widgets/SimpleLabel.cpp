/*
 * Shows one line of text, either from a picture rendered in advance or, when transparent, drawn
 * directly at each paint. InitializeMe stores the font and colours and then calls Caption, which
 * rebuilds the picture from them; paintEvent picks the way by is_transparent.
 */
#include "ui/widgets/SimpleLabel.h"

#include <QPainter>

#include "ui/widgets/ControlDrawing.h"

SimpleLabel::SimpleLabel(QWidget* parent, int index)
    : carvelle::CanvasControl(parent, index) {}

QFont SimpleLabel::LabelFont() const {
  QFont font = carvelle::SystemFont(static_cast<int>(text_font_size), is_bold);
  // "System" is the toolkit's own font; any other name is asked for.
  if (!text_font.isEmpty() && text_font != QStringLiteral("System")) {
    // Replacing only the family keeps the size and weight set through SystemFont.
    font.setFamily(text_font);
  }
  return font;
}

void SimpleLabel::InitializeMe(const QString& caption,
                               const QString& font_name, int64_t font_size,
                               bool bold, int64_t /*reserved*/,
                               QColor back_color, QColor text_color,
                               bool transparent) {
  drawn_picture = carvelle::BlankPicture(width(), height());
  is_transparent = transparent;
  caption_text = caption;
  text_font = font_name;
  text_font_size = font_size;
  fore_colour = text_color;
  is_bold = bold;
  back_colour = back_color;
  // Comes last, because Caption renders with the font, colours and weight stored above.
  Caption(caption_text);
}

void SimpleLabel::Caption(const QString& text) {
  const int w = width();
  const int h = height();
  drawn_picture = carvelle::BlankPicture(w, h);
  caption_text = text;
  QPainter painter(&drawn_picture);
  painter.fillRect(0, 0, w, h, back_colour);
  const QFont font = LabelFont();
  painter.setFont(font);
  painter.setPen(fore_colour);
  // Centred across the width; the vertical position is the font size plus 1, so size 9 gives 10.
  carvelle::DrawTextAt(
      painter, carvelle::CentredTextX(w, carvelle::TextWidth(font, caption_text)),
      static_cast<int>(text_font_size) + 1, caption_text);
  RedrawAll(false);
}

void SimpleLabel::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, width, height);
  drawn_picture = carvelle::BlankPicture(width, height);
}

void SimpleLabel::PaintMe(QPainter& painter) const {
  // The picture is null until InitializeMe, Caption or SetBounds makes one, and nothing is drawn
  // before that.
  if (!drawn_picture.isNull()) painter.drawImage(0, 0, drawn_picture);
}

void SimpleLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!is_transparent) {
    PaintMe(painter);
    return;
  }
  painter.setFont(LabelFont());
  painter.setPen(fore_colour);
  carvelle::DrawTextAt(painter, 2, static_cast<int>(text_font_size) + 1, caption_text);
}
