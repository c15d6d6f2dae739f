/*
 * Draws the knob in each of its positions side by side, once in colour and once as a black and
 * white mask. Both pictures place frame k's centre 28 pixels right of FilmFrameX(k) and 28 down,
 * so they fit over each other.
 */
#include "pictures/KnobFilmArt.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "format/ResourceLayouts.h"

namespace carvelle::KnobFilmArt {

namespace layout = carvelle::resource_layout;

namespace {

void DrawKnobFrame(QPainter& p, QPointF c, int frame) {
  // Frame 0 points to 215 degrees, frame 30 to 215 + 144 = 359, almost straight up, and frame 60
  // to 503, which is 143.
  const double angle = kStartDegrees + kStepDegrees * frame;
  // Value ring: a dark track with the swept part lit.
  const QRectF ring(c.x() - 24, c.y() - 24, 48, 48);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x12, 0x12, 0x14), 4.0, Qt::SolidLine, Qt::FlatCap));
  // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock, so 215 becomes (90
  // - 215) * 16 = -2000. The negative span sweeps clockwise through all 60 steps, 288 degrees.
  p.drawArc(ring, int((90 - kStartDegrees) * 16), int(-288 * 16));
  if (frame > 0) {
    p.setPen(QPen(QColor::fromRgb(kLitRing), 3.0, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, int((90 - kStartDegrees) * 16), int(-kStepDegrees * frame * 16));
  }
  // Shadow, skirt and cap.
  QRadialGradient shadow(c + QPointF(0, 2), 22);
  // Full strength up to 0.75 * 22 = 16.5 pixels, which the skirt mostly hides, then fading out.
  shadow.setColorAt(0.75, QColor(0, 0, 0, 160));
  shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shadow);
  p.drawEllipse(c + QPointF(0, 2), 22, 22);
  QLinearGradient skirt(c.x(), c.y() - 19, c.x(), c.y() + 19);
  skirt.setColorAt(0.0, QColor(0x5A, 0x5C, 0x62));
  skirt.setColorAt(1.0, QColor(0x16, 0x17, 0x19));
  p.setBrush(skirt);
  p.setPen(QPen(QColor(0x0C, 0x0C, 0x0E), 1.0));
  p.drawEllipse(c, 19, 19);
  QRadialGradient cap(c + QPointF(-5, -7), 22);
  cap.setColorAt(0.0, QColor(0x4B, 0x4D, 0x53));
  cap.setColorAt(1.0, QColor(0x1F, 0x20, 0x23));
  p.setBrush(cap);
  p.setPen(QPen(QColor(0x08, 0x08, 0x09), 1.0));
  p.drawEllipse(c, 15, 15);
  // Pointer.
  p.setPen(QPen(QColor(0xF4, 0xF4, 0xF4), 2.6, Qt::SolidLine, Qt::RoundCap));
  // The pointer runs from radius 5 to 17, past the cap's edge at 15 onto the skirt.
  p.drawLine(OnCircle(c, 5, angle), OnCircle(c, 17, angle));
}

}  // namespace

QPointF OnCircle(QPointF centre, double radius, double degrees_clockwise_from_up) {
  const double a = degrees_clockwise_from_up * std::numbers::pi / 180.0;
  // y grows downwards in a picture, hence the minus: 0 degrees gives a point above the centre, 90
  // one to its right.
  return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QImage KnobFilmColour() {
  QImage film(layout::kFilmWidth, layout::kFilmFrameSize, QImage::Format_RGB32);
  film.fill(Qt::black);
  QPainter p(&film);
  p.setRenderHint(QPainter::Antialiasing);
  for (int k = 0; k < layout::kFilmFrames; ++k) DrawKnobFrame(p, QPointF(layout::FilmFrameX(k) + 28.0, 28.0), k);
  return film;
}

QImage KnobFilmMask() {
  QImage mask(layout::kFilmWidth, layout::kFilmFrameSize, QImage::Format_RGB32);
  mask.fill(Qt::white);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // The ring reaches 26 pixels from the centre, the shadow 24 below it.
  for (int k = 0; k < layout::kFilmFrames; ++k) p.drawEllipse(QPointF(layout::FilmFrameX(k) + 28.0, 28.0), 26.5, 26.5);
  return mask;
}

}  // namespace carvelle::KnobFilmArt
