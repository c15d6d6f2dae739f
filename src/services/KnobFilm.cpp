#include "services/KnobFilm.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "pictures/PictureBook.h"

namespace KnobFilm {

namespace {

// A blank, fully transparent film of the expected size, so that the knobs
// still have something to cut frames from; fails with `why`.
carvelle::Status BlankFilm(carvelle::PictureBook& pictures, const QString& why) {
  QImage film(kFilmWidth, kFilmHeight, QImage::Format_ARGB32_Premultiplied);
  film.fill(Qt::transparent);
  pictures.SetKnobFilm(std::move(film));
  return carvelle::Status::Error(why);
}

// The film from the colour picture, with the mask picture drawn unscaled
// from the top-left corner into its alpha (black opaque, white transparent).
carvelle::Status FilmFromPictures(carvelle::PictureBook& book,
                                  carvelle::ResourceFiles::KnobPictures pictures) {
  if (pictures.colour.isNull() || pictures.mask.isNull()) {
    return BlankFilm(book, "knob pictures: a picture does not decode");
  }
  // The knobs take their 61 frames from one row of the colour picture.
  if (pictures.colour.width() < kFilmWidth || pictures.colour.height() < kFilmHeight) {
    return BlankFilm(book, QString("knob pictures: the film is %1 x %2, need %3 x %4")
                               .arg(pictures.colour.width())
                               .arg(pictures.colour.height())
                               .arg(kFilmWidth)
                               .arg(kFilmHeight));
  }
  // The colour picture becomes the film in place. An opaque one (as
  // shipped) is premultiplied pixel by pixel as it gets its alpha; one with
  // an alpha of its own keeps that alpha outside the mask, so it is
  // premultiplied as a whole afterwards.
  const bool opaque = !pictures.colour.hasAlphaChannel();
  QImage film =
      std::move(pictures.colour)
          .convertToFormat(opaque ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
  const QImage grey = std::move(pictures.mask).convertToFormat(QImage::Format_Grayscale8);
  // Outside the mask picture the film stays as the colour picture has it.
  const int rows = std::min(film.height(), grey.height());
  const int columns = std::min(film.width(), grey.width());
  for (int y = 0; y < rows; ++y) {
    auto* pixels = reinterpret_cast<QRgb*>(film.scanLine(y));
    const uchar* shades = grey.constScanLine(y);
    for (int x = 0; x < columns; ++x) {
      const QRgb pixel =
          qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), 255 - shades[x]);
      pixels[x] = opaque ? qPremultiply(pixel) : pixel;
    }
  }
  if (!opaque) film = std::move(film).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  book.SetKnobFilm(std::move(film));
  return carvelle::Status::Ok();
}

}  // namespace

carvelle::Status BuildKnobFilm(carvelle::PictureBook& pictures, const QByteArray& resource) {
  if (resource.size() < kFilmMaskOffset + kFilmPictureSize) {
    return BlankFilm(pictures, QString("knob pictures: %1 bytes, need %2")
                                   .arg(resource.size())
                                   .arg(kFilmMaskOffset + kFilmPictureSize));
  }
  return FilmFromPictures(pictures, carvelle::ResourceFiles::DecodeKnobPictures(resource));
}

carvelle::Status BuildKnobFilmFromResource(carvelle::PictureBook& pictures, carvelle::IoState& io) {
  const QByteArray& file = KnobFilmData(io.resource_files);
  // The pictures the file's check decoded; none when its default is in use.
  carvelle::ResourceFiles::KnobPictures checked =
      carvelle::ResourceFiles::TakeKnobPictures(io.resource_files);
  const carvelle::Status built = checked.colour.isNull()
                                     ? BuildKnobFilm(pictures, file)
                                     : FilmFromPictures(pictures, std::move(checked));
  carvelle::ResourceFiles::Release(io.resource_files, QStringLiteral("basicres.dat"));
  return built;
}

}  // namespace KnobFilm
