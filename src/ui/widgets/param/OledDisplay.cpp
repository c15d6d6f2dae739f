/*
 * Keeps a sound's name, category and number and paints them over a background into an off-screen
 * picture. With render_type set, a new text only marks the picture as out of date, and the next
 * Render repaints it before drawing it; otherwise the text is painted at once, the observer is
 * asked for a repaint and PaintEvent copies the picture out. SetTypeA or SetTypeB must come first,
 * since without a picture nothing is painted.
 */
#include "ui/widgets/param/OledDisplay.h"

#include <QPainter>

#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"

namespace {

constexpr QRgb kTextColour = 0xDDDDDD;
constexpr int kDisplayWidth = 240;
constexpr int kLargeHeight = 62;
constexpr int kSmallHeight = 32;

// Bold text in the toolkit's own font, `pixels` high, baseline at y.
void DrawText(QPainter& p, int x, int y, int pixels, const QString& text) {
  QFont font;
  font.setBold(true);
  font.setPixelSize(pixels);
  p.setFont(font);
  p.setPen(QColor(kTextColour));
  p.drawText(x, y, text);
}

}  // namespace

void OledDisplay::SetDisplay(const QString& name, const QString& category, const QString& number) {
  // The name is trimmed here only; SetProgram takes its text as it is.
  sound_name = name.trimmed();
  sound_category = category;
  sound_number = number;
  PaintTexts();
}

void OledDisplay::SetProgram(const QString& text) {
  sound_name = text;
  PaintTexts();
}

void OledDisplay::SetNumber(const QString& text) {
  sound_number = text;
  PaintTexts();
}

void OledDisplay::SetCategory(const QString& text) {
  sound_category = text;
  PaintTexts();
}

void OledDisplay::PaintTexts() {
  // A display its host draws is painted when the host next takes it.
  if (render_type) {
    texts_unpainted_ = true;
    return;
  }
  if (small_layout) {
    PaintSM();
  } else {
    PaintLG();
  }
}

void OledDisplay::MakeLayout(const ParameterLayout::DisplayOrigin& origin, int width, int height) {
  left = origin.oled_left;
  top = origin.oled_top;
  width_px = width;
  height_px = height;
  picture = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  // The new picture starts blank and drops a pending repaint, so the stored texts appear once a
  // text setter is called again.
  texts_unpainted_ = false;
}

void OledDisplay::SetTypeA(const ParameterLayout::DisplayOrigin& origin) {
  MakeLayout(origin, kDisplayWidth, kLargeHeight);
}

void OledDisplay::SetTypeB(const ParameterLayout::DisplayOrigin& origin) {
  small_layout = true;
  MakeLayout(origin, kDisplayWidth, kSmallHeight);
}

template <typename Draw>
void OledDisplay::DrawIntoBuffer(Draw draw) {
  // A layout must have been chosen first: it makes the picture.
  if (picture.isNull()) return;
  {
    // The block ends the painter before Redraw, so the observer never meets a picture that is
    // still being painted.
    QPainter p(&picture);
    draw(p);
  }
  // Render gets here while the host is drawing, where asking for another repaint would keep the
  // host redrawing.
  if (!render_type) Redraw(false);
}

void OledDisplay::PaintLG() {
  DrawIntoBuffer([this](QPainter& p) {
    p.drawImage(QRect(0, 0, width_px, height_px), pictures_.MoLCD(),
                QRect(0, 0, kDisplayWidth, kLargeHeight));
    DrawText(p, 76, 55, 11, sound_category);
    DrawText(p, 10, 18, 14, sound_number);
    DrawText(p, 10, 36, 14, sound_name);
  });
}

void OledDisplay::PaintSM() {
  DrawIntoBuffer([this](QPainter& p) {
    p.drawImage(QRect(0, 0, width_px, kSmallHeight), pictures_.MoLCDSm(),
                QRect(0, 0, kDisplayWidth, kSmallHeight));
    // The small layout shows the name alone; category and number are still stored.
    DrawText(p, 10, 20, 14, sound_name);
  });
}

void OledDisplay::Render(QPainter& g) {
  if (texts_unpainted_) {
    texts_unpainted_ = false;
    small_layout ? PaintSM() : PaintLG();
  }
  if (!picture.isNull()) g.drawImage(left, top, picture);
}

bool OledDisplay::IsMe(int x, int y) const {
  return visible && left < x && x < left + width_px && top < y && y < top + height_px;
}

void OledDisplay::Redraw(bool /*erase*/) {
  if (observer_ != nullptr) observer_->OledRepaintRequested(*this);
}

void OledDisplay::PaintEvent(QPainter& g) const {
  // Drawn at (0, 0), unlike in Render, so the painter must use the display's own coordinates.
  if (!render_type && !picture.isNull()) g.drawImage(0, 0, picture);
}

bool OledDisplay::MouseDown(int /*x*/, int /*y*/) { return true; }

// The rename is asked for on release, wherever the pointer is by then.
void OledDisplay::MouseUp(int /*x*/, int /*y*/) {
  if (observer_ != nullptr) observer_->OledRenameRequested(*this, RenameCode());
}

QString OledDisplay::RenameCode() const {
  return small_layout ? QStringLiteral("LR") : QStringLiteral("ED");
}
