#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QStringView>

// The drawing code behind every picture of the interface (the knob film is
// drawn in KnobFilmArt).
// Everything is drawn from code, deterministically: the same call gives the
// same pixels on every run, so the generated data files are reproducible.
namespace carvelle::PictureArt {

// The colours the pictures share, so that panels, displays and controls
// drawn by different windows match.
inline constexpr QRgb kPanel = 0xFF2A2B2F;        // group panels and control tiles
inline constexpr QRgb kPanelDark = 0xFF1C1D20;    // insets, caption fields
inline constexpr QRgb kPanelLine = 0xFF4A4C52;    // frames and separators
inline constexpr QRgb kLcdTop = 0xFF0F1B2C;       // display background, top
inline constexpr QRgb kLcdBottom = 0xFF08111D;    // display background, bottom
inline constexpr QRgb kAmber = 0xFFECB613;        // lit LEDs, accents
inline constexpr QRgb kLegend = 0xFFD8D9DD;       // printed legends

// Draws the interface picture called `name` at `size`. A null picture for a
// name this code does not know.
QImage Draw(QStringView name, QSize size);

// `colour` with the transparency `mask` gives it: alpha = 255 - grey level
// of the mask pixel (black opaque, white transparent). Mask pixels outside
// `mask` count as black. The result is ARGB32 premultiplied, of colour's size.
QImage WithMask(const QImage& colour, const QImage& mask);

}  // namespace carvelle::PictureArt
