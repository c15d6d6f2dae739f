#pragma once

#include <QByteArray>
#include <QImage>

#include "format/ResourceLayouts.h"
#include "format/Status.h"

namespace carvelle {
class PictureBook;
struct IoState;
}

// The knob film: every knob position side by side, with transparency, cut
// into frames by the knobs.
namespace KnobFilm {

// Byte layout of the resource file that carries the knob film, and the
// film's size (format/ResourceLayouts.h).
using carvelle::resource_layout::kFilmColourOffset;
using carvelle::resource_layout::kFilmHeight;
using carvelle::resource_layout::kFilmMaskOffset;
using carvelle::resource_layout::kFilmPictureSize;
using carvelle::resource_layout::kFilmWidth;

// Builds the film of `pictures` (PictureBook::KnobFilm) from the resource bytes: the colour
// picture, and the mask picture drawn unscaled from the top-left corner into its alpha (black
// opaque, white transparent, greys partly). Fails with the reason when the bytes are short or do
// not decode; the film then becomes a blank, fully transparent film of the expected size, so the
// knobs still have something to cut frames from.
carvelle::Status BuildKnobFilm(carvelle::PictureBook& pictures, const QByteArray& resource);
// The same from the program's knob pictures file (basicres), from the
// pictures its check decoded (ResourceFiles::TakeKnobPictures), so that a
// good file is decoded once; a read of it begun early
// (ResourceFiles::BeginReadingKnobPictures) is taken in here. The file's
// bytes and pictures are then let go: nothing else reads them. The file is
// the one of `io`'s resource files.
carvelle::Status BuildKnobFilmFromResource(carvelle::PictureBook& pictures, carvelle::IoState& io);

}  // namespace KnobFilm
