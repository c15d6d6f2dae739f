#include "services/Additions_Module.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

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
  QByteArray bytes(Additions_Module::kFilmColourOffset, '\0');
  for (const QImage& picture : {colour, mask}) {
    QByteArray encoded = Png(picture);
    encoded.append(QByteArray(Additions_Module::kFilmPictureSize - encoded.size(), '\0'));
    bytes += encoded;
  }
  return bytes;
}

TEST(AdditionsModule, KnobFilmTakesItsTransparencyFromTheMask) {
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
    QImage colour(Additions_Module::kFilmWidth, Additions_Module::kFilmHeight, formats[i]);
    colour.fill(QColor(200, 10, 10));
    ASSERT_TRUE(Additions_Module::BuildKnobFilm(FilmResource(colour, mask)));
    const QImage& film = Additions_Module::State().KnobFilmImage;
    EXPECT_EQ(film.size(), QSize(Additions_Module::kFilmWidth, 56));
    EXPECT_EQ(film.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(film.pixelColor(5, 5), QColor(200, 10, 10));      // black: opaque
    EXPECT_EQ(film.pixelColor(35, 5).alpha(), 0);               // white: transparent
    EXPECT_NEAR(film.pixelColor(40, 0).alpha(), 127, 1);        // grey: partly
    EXPECT_EQ(film.pixelColor(100, 50).alpha(), 255);           // beyond the mask
    films[i] = film;
  }
  EXPECT_EQ(films[0], films[1]);
  Additions_Module::State() = Additions_Module::Additions{};
}

TEST(AdditionsModule, DamagedKnobResourceLeavesABlankFilmAndSaysWhy) {
  QImage colour(Additions_Module::kFilmWidth, Additions_Module::kFilmHeight, QImage::Format_RGB32);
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
    const carvelle::Status built = Additions_Module::BuildKnobFilm(c.bytes);
    EXPECT_FALSE(built.ok());
    EXPECT_TRUE(built.reason().startsWith("knob pictures: ")) << built.reason().toStdString();
    EXPECT_EQ(Additions_Module::State().KnobFilmImage.size(),
              QSize(Additions_Module::kFilmWidth, Additions_Module::kFilmHeight));
    EXPECT_EQ(Additions_Module::State().KnobFilmImage.pixelColor(10, 10).alpha(), 0);
  }
  Additions_Module::State() = Additions_Module::Additions{};
}

}  // namespace
