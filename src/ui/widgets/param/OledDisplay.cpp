#include "ui/widgets/param/OledDisplay.h"

#include <QPainter>

#include "model/ParameterLayout.h"
#include "pictures/Pictures.h"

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

void OledDisplay::setLCD(const QString& name, const QString& category, const QString& number) {
  CurSndT = name.trimmed();
  CurSndC = category;
  CurSndN = number;
  PaintTexts();
}

void OledDisplay::setProg(const QString& text) {
  CurSndT = text;
  PaintTexts();
}

void OledDisplay::setNum(const QString& text) {
  CurSndN = text;
  PaintTexts();
}

void OledDisplay::setCat(const QString& text) {
  CurSndC = text;
  PaintTexts();
}

void OledDisplay::PaintTexts() {
  // A display its host draws is painted when the host next takes it.
  if (RenderType) {
    texts_unpainted_ = true;
    return;
  }
  if (oType) {
    PaintSM();
  } else {
    PaintLG();
  }
}

void OledDisplay::MakeLayout(int width, int height) {
  Left = ParameterLayout::State().oled_left;
  Top = ParameterLayout::State().oled_top;
  Width = width;
  Height = height;
  BUFF = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  BUFF.fill(Qt::transparent);
  texts_unpainted_ = false;
}

void OledDisplay::setTypeA() { MakeLayout(kDisplayWidth, kLargeHeight); }

void OledDisplay::setTypeB() {
  oType = true;
  MakeLayout(kDisplayWidth, kSmallHeight);
}

template <typename Draw>
void OledDisplay::DrawIntoBuffer(Draw draw) {
  // A layout must have been chosen first: it makes the picture.
  if (BUFF.isNull()) return;
  {
    QPainter p(&BUFF);
    draw(p);
  }
  if (!RenderType) reDraw(false);
}

void OledDisplay::PaintLG() {
  DrawIntoBuffer([this](QPainter& p) {
    p.drawImage(QRect(0, 0, Width, Height), MoLCD(),
                QRect(0, 0, kDisplayWidth, kLargeHeight));
    DrawText(p, 76, 55, 11, CurSndC);
    DrawText(p, 10, 18, 14, CurSndN);
    DrawText(p, 10, 36, 14, CurSndT);
  });
}

void OledDisplay::PaintSM() {
  DrawIntoBuffer([this](QPainter& p) {
    p.drawImage(QRect(0, 0, Width, kSmallHeight), MoLCDSm(),
                QRect(0, 0, kDisplayWidth, kSmallHeight));
    DrawText(p, 10, 20, 14, CurSndT);
  });
}

void OledDisplay::Render(QPainter& g) {
  if (texts_unpainted_) {
    texts_unpainted_ = false;
    oType ? PaintSM() : PaintLG();
  }
  if (!BUFF.isNull()) g.drawImage(Left, Top, BUFF);
}

bool OledDisplay::IsMe(int x, int y) const {
  return Visible && Left < x && x < Left + Width && Top < y && y < Top + Height;
}

void OledDisplay::reDraw(bool /*erase*/) {
  if (observer_ != nullptr) observer_->OLEDRepaintRequested(*this);
}

void OledDisplay::PaintEvent(QPainter& g) const {
  if (!RenderType && !BUFF.isNull()) g.drawImage(0, 0, BUFF);
}

bool OledDisplay::MouseDown(int /*x*/, int /*y*/) { return true; }

void OledDisplay::MouseUp(int /*x*/, int /*y*/) {
  if (observer_ != nullptr) observer_->OLEDRenameRequested(*this, RenameCode());
}

QString OledDisplay::RenameCode() const {
  return oType ? QStringLiteral("LR") : QStringLiteral("ED");
}
