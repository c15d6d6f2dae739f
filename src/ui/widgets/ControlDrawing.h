#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QWidget;

// Drawing helpers shared by the drawn controls.
namespace carvelle {

class PictureBook;

// A colour given as 0xRRGGBB.
inline QColor Rgb(unsigned int rgb) { return QColor::fromRgb(rgb & 0xFFFFFFu); }

// The "System" font at a size in points. Sizes are design sizes on a
// 72-dpi canvas, so one point is one pixel whatever the screen's density.
QFont SystemFont(int size, bool bold = false);

// A font at a size in points: the application's font, or a plain font of
// `family` when one is named.
QFont PointFont(int points, bool bold = false, const char* family = nullptr);

// Draws the text of `widget` (a label) in the colour 0xRRGGBB.
void SetTextColour(QWidget* widget, unsigned int colour);

// Width of `text` in `font`, in pixels.
int TextWidth(const QFont& font, const QString& text);

// Left end of a text centred in `width`: (width - text_width) / 2 truncated
// toward zero, so a text wider than the control starts left of 0.
constexpr int CentredTextX(int width, int text_width) {
  return (width - text_width) / 2;
}

// Draws `text` in one unwrapped line with its left end at x and its
// baseline at y, in the painter's font and pen.
void DrawTextAt(QPainter& painter, int x, int y, const QString& text);

// A copy of `image` with `amount` added to each of red, green and blue,
// clamped to 0..255; alpha is kept.
QImage ChangeBrightnessAbsolute(const QImage& image, int amount);

// A new transparent picture of width x height, 32 bits per pixel (at least
// 1 x 1, so a control squeezed to nothing still paints).
QImage BlankPicture(int width, int height);

// The picture of that name in `pictures`, or a null image when there is
// none. The picture is shared and must not be changed.
const QImage& ControlPicture(PictureBook& pictures, const char* name);

}  // namespace carvelle
