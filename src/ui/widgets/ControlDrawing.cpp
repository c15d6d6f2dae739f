/*
 * Makes the fonts, texts and pictures that drawn controls paint with; each function works from its
 * arguments and the application's font and keeps no state between calls.
 */
#include "ui/widgets/ControlDrawing.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <algorithm>

#include "pictures/PictureBook.h"

namespace carvelle {

QFont SystemFont(int size, bool bold) {
  QFont font = QGuiApplication::font();
  // Qt refuses a pixel size of zero or less, so the size is kept at 1 or more.
  font.setPixelSize(std::max(1, size));
  font.setBold(bold);
  return font;
}

QFont PointFont(int points, bool bold, const char* family) {
  QFont font = family == nullptr ? QGuiApplication::font() : QFont(QString::fromLatin1(family));
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

void SetTextColour(QWidget* widget, unsigned int colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, Rgb(colour));
  widget->setPalette(palette);
}

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

void DrawTextAt(QPainter& painter, int x, int y, const QString& text) {
  painter.drawText(QPoint(x, y), text);
}

QImage ChangeBrightnessAbsolute(const QImage& image, int amount) {
  // In ARGB that is not premultiplied the colour channels can be changed without regard to alpha,
  // and working on a copy leaves the caller's image alone. Adding 15 to 250 gives 255, and taking
  // 30 from 20 gives 0.
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      const QRgb p = line[x];
      line[x] = qRgba(std::clamp(qRed(p) + amount, 0, 255),
                      std::clamp(qGreen(p) + amount, 0, 255),
                      std::clamp(qBlue(p) + amount, 0, 255), qAlpha(p));
    }
  }
  return out;
}

QImage BlankPicture(int width, int height) {
  QImage image(std::max(1, width), std::max(1, height),
               QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::transparent);
  return image;
}

const QImage& ControlPicture(PictureBook& pictures, const char* name) {
  return pictures.Get(QString::fromLatin1(name));
}

}  // namespace carvelle
