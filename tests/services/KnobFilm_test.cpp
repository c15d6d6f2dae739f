
#include "services/KnobFilm.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "pictures/PictureBook.h"

namespace {

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The resource layout: 4096 unused bytes, then each picture padded to its slot.
QByteArray FilmResource(const QImage& colour, const QImage& mask) {
  QByteArray bytes(KnobFilm::kFilmColourOffset, '\0');
  for (const QImage& picture : {colour, mask}) {
    QByteArray encoded = Png(picture);
    encoded.append(QByteArray(KnobFilm::kFilmPictureSize - encoded.size(), '\0'));
    bytes += encoded;
  }
  return bytes;
}

TEST(KnobFilm, KnobFilmTakesItsTransparencyFromTheMask) {
  carvelle::PictureBook pictures;
  QImage mask(60, 40, QImage::Format_RGB32);  // smaller: drawn from the top left only
  mask.fill(Qt::white);
  QPainter(&mask).fillRect(0, 0, 30, 40, Qt::black);
  mask.setPixelColor(40, 0, QColor(128, 128, 128));

  // A colour picture without an alpha channel (as shipped) and an opaque
  // one with an alpha channel make the same film.
  QImage films[2];
  const QImage::Format formats[] = {QImage::Format_RGB32, QImage::Format_ARGB32};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QImage colour(KnobFilm::kFilmWidth, KnobFilm::kFilmHeight, formats[i]);
    colour.fill(QColor(200, 10, 10));
    ASSERT_TRUE(KnobFilm::BuildKnobFilm(pictures, FilmResource(colour, mask)));
    const QImage& film = pictures.KnobFilm();
    EXPECT_EQ(film.size(), QSize(KnobFilm::kFilmWidth, 56));
    EXPECT_EQ(film.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(film.pixelColor(5, 5), QColor(200, 10, 10));      // black: opaque
    EXPECT_EQ(film.pixelColor(35, 5).alpha(), 0);               // white: transparent
    EXPECT_NEAR(film.pixelColor(40, 0).alpha(), 127, 1);        // grey: partly
    EXPECT_EQ(film.pixelColor(100, 50).alpha(), 255);           // beyond the mask
    films[i] = film;
  }
  EXPECT_EQ(films[0], films[1]);
}

TEST(KnobFilm, DamagedKnobResourceLeavesABlankFilmAndSaysWhy) {
  carvelle::PictureBook pictures;
  QImage colour(KnobFilm::kFilmWidth, KnobFilm::kFilmHeight, QImage::Format_RGB32);
  colour.fill(Qt::red);
  const QByteArray whole = FilmResource(colour, colour);
  struct Case {
    const char* name;
    QByteArray bytes;
  } const cases[] = {
      {"empty", QByteArray()},
      {"one byte short", whole.left(whole.size() - 1)},
      {"not pictures", QByteArray(whole.size(), '\x7F')},
      // Pictures that decode but hold fewer than the 61 frames of 56 x 56.
      {"a film too narrow", FilmResource(colour.copy(0, 0, 120, 56), colour)},
      {"a film too low", FilmResource(colour.copy(0, 0, colour.width(), 40), colour)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const carvelle::Status built = KnobFilm::BuildKnobFilm(pictures, c.bytes);
    EXPECT_FALSE(built.ok());
    EXPECT_TRUE(built.reason().startsWith("knob pictures: ")) << built.reason().toStdString();
    EXPECT_EQ(pictures.KnobFilm().size(), QSize(KnobFilm::kFilmWidth, KnobFilm::kFilmHeight));
    EXPECT_EQ(pictures.KnobFilm().pixelColor(10, 10).alpha(), 0);
  }
}

}  // namespace
