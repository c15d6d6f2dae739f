#pragma once

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "format/ResourceLayouts.h"

class QPainter;

// What is known of the pictures without drawing one: their names, sizes
// and file names, the knob film's layout, and the panel tile's colour. The
// pictures themselves are a PictureBook's (pictures/PictureBook.h).
namespace carvelle::Pictures {

// The size the picture called `name` is drawn at; an empty size for an
// unknown name.
QSize DesignSize(QStringView name);

// The file name the picture is known by ("MoLCD.bmp", "IledR0.png",
// "Zizirar I standalone Splash.bmp"), for messages and saved copies; empty
// for an unknown name.
QString FileName(QStringView name);

// The knob film (PictureBook::KnobFilm): 61 frames of 56 x 56 in one row,
// frame 0 for the lowest value and frame 60 for the highest.
inline constexpr int kKnobFrames = 61;
inline constexpr int kKnobFrameSize = carvelle::resource_layout::kFilmFrameSize;

// Left edge of frame `frame` in the knob film: 60 * frame minus the number
// of the values 6, 18, 30, 42, 54 below `frame` (frame 7 at 419, frame 60 at
// 3595). The film is KnobFrameX(60) + 56 = 3651 pixels wide.
// REQUIRES: 0 <= frame <= 60
int KnobFrameX(int frame);
inline constexpr int kKnobFilmWidth = carvelle::resource_layout::kFilmWidth;

}  // namespace carvelle::Pictures

// ParGBack() is one colour throughout: a brush of it paints what a brush of
// the picture paints, without making the picture.
QColor ParGBackColour();
// Draws the part `source` of ParGBack() at `at`, as QPainter::drawImage
// would, without making the picture: the part of `source` inside the
// picture is filled with its colour.
void DrawParGBack(QPainter& p, QPoint at, const QRect& source);

// The cross-hair pointer over an editor group's corner, the key picker and
// the intro panel's link.
QCursor MousePointerCross();
