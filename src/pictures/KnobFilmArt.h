#pragma once

#include <QImage>
#include <QPointF>
#include <QRgb>

// The drawing of the knob film the data-file generator stores: the same call
// gives the same pixels on every run, so the generated file is reproducible.
namespace carvelle::KnobFilmArt {

// Knob geometry shared by the film and the printed scale around a knob: the
// lowest position points 35 degrees clockwise from straight down, each of the
// 60 steps turns 4.8 degrees clockwise.
inline constexpr double kStartDegrees = 180.0 + 35.0;  // clockwise from straight up
inline constexpr double kStepDegrees = 4.8;

// The colour of the lit part of the value ring.
inline constexpr QRgb kLitRing = 0xFFECB613;

// The point `radius` away from `centre` in the direction
// `degrees_clockwise_from_up`.
QPointF OnCircle(QPointF centre, double radius, double degrees_clockwise_from_up);

// The knob film's colour picture: 61 frames of 56 x 56 in one row, 3651 x 56,
// opaque (black where the knob is not).
QImage KnobFilmColour();

// The knob film's mask picture, same size: black where the knob is opaque,
// white where it is transparent, greys at the anti-aliased edge.
QImage KnobFilmMask();

}  // namespace carvelle::KnobFilmArt
