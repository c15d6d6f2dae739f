#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>

#include "io/ResourceFiles.h"
#include "pictures/PictureArt.h"
#include "pictures/PictureBook.h"
#include "services/KnobFilm.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"

namespace {

using carvelle::Pictures::DesignSize;
using carvelle::Pictures::FileName;
using carvelle::Pictures::KnobFrameX;

TEST(Pictures, EveryPictureIsDrawnAtItsDesignSize) {
  carvelle::PictureBook pictures;
  ASSERT_EQ(pictures.Names().size(), 112);
  for (const QString& name : pictures.Names()) {
    SCOPED_TRACE(name.toStdString());
    const QImage& picture = pictures.Get(name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), DesignSize(name));
    EXPECT_FALSE(FileName(name).isEmpty());
  }
  EXPECT_TRUE(pictures.Get(u"NoSuchPicture").isNull());
  EXPECT_TRUE(DesignSize(u"NoSuchPicture").isEmpty());
}

TEST(Pictures, CallersShareOneCachedPictureThatStaysPut) {
  carvelle::PictureBook pictures;
  pictures.Reset();
  const QImage* first = &pictures.Get(u"MoLCD");
  const qint64 key = first->cacheKey();
  // Load everything else; the first picture must not move or be redrawn.
  for (const QString& name : pictures.Names()) pictures.Get(name);
  EXPECT_EQ(&pictures.Get(u"MoLCD"), first);
  EXPECT_EQ(pictures.Get(u"MoLCD").cacheKey(), key);
  EXPECT_EQ(&pictures.MoLCD(), first);
}

TEST(Pictures, AccessorsReturnThePictureTheyAreNamedAfter) {
  carvelle::PictureBook pictures;
  struct Case {
    const char16_t* name;
    const QImage& (carvelle::PictureBook::*accessor)();
  };
  const Case cases[] = {
      {u"MoLCD", &carvelle::PictureBook::MoLCD},
      {u"MoLCD_sm", &carvelle::PictureBook::MoLCDSm},
      {u"ParGBack", &carvelle::PictureBook::ParGBack},
      {u"Kticks", &carvelle::PictureBook::Kticks},
      {u"Kticks_m", &carvelle::PictureBook::KticksM},
      {u"IledR01", &carvelle::PictureBook::IledR01},
      {u"IledR11", &carvelle::PictureBook::IledR11},
      {u"IledR21", &carvelle::PictureBook::IledR21},
      {u"LED_px_rect_2", &carvelle::PictureBook::LedPxRect2},
      {u"FiltLED_0", &carvelle::PictureBook::FiltLED0},
      {u"FiltLED_1", &carvelle::PictureBook::FiltLED1},
      {u"StripLed_TmSig", &carvelle::PictureBook::StripLedTmSig},
      {u"pxf_lfo4", &carvelle::PictureBook::PxfLfo4},
      {u"pxf_uni", &carvelle::PictureBook::PxfUni},
      {u"ButtSlvR18", &carvelle::PictureBook::ButtSlvR18},
      {u"msButtSlvL18", &carvelle::PictureBook::MsButtSlvL18},
      {u"Thumb_Hor", &carvelle::PictureBook::ThumbHor},
      {u"Scroll_Slv_HR", &carvelle::PictureBook::ScrollSlvHr},
      {u"key_Ad", &carvelle::PictureBook::KeyAd},
      {u"key_Gu", &carvelle::PictureBook::KeyGu},
      {u"key_Sd", &carvelle::PictureBook::KeySd},
      {u"keyGS", &carvelle::PictureBook::keyGS},
      {u"uOct127drk", &carvelle::PictureBook::UOct127Drk},
      {u"appSplash", &carvelle::PictureBook::AppSplash},
      {u"appSplash_mask", &carvelle::PictureBook::AppSplashMask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    EXPECT_EQ(&(pictures.*c.accessor)(), &pictures.Get(c.name));
  }
}

// The panel ground filled where it is asked for gives the pixels a copy
// from its picture gives, also where the part asked for leaves the picture.
TEST(Pictures, PanelGroundFilledMatchesTheGroundPictureCopied) {
  carvelle::PictureBook pictures;
  const struct {
    QPoint at;
    QRect source;
  } cases[] = {{{0, 0}, {0, 0, 56, 70}},      {{5, 7}, {300, 100, 85, 65}},
               {{0, 0}, {980, 320, 60, 40}},  {{10, 2}, {1200, 0, 40, 20}},
               {{950, 0}, {0, 0, 1000, 340}}};
  for (const QPainter::CompositionMode mode : {QPainter::CompositionMode_Source, QPainter::CompositionMode_SourceOver}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << mode << " " << c.source.x() << "," << c.source.y());
      QImage copied(1100, 360, QImage::Format_ARGB32_Premultiplied);
      copied.fill(Qt::transparent);
      QImage filled = copied;
      {
        QPainter p(&copied);
        p.setCompositionMode(mode);
        p.drawImage(c.at, pictures.ParGBack(), c.source);
      }
      {
        QPainter p(&filled);
        p.setCompositionMode(mode);
        DrawParGBack(p, c.at, c.source);
      }
      EXPECT_TRUE(filled == copied);
    }
  }
  // Tiled from anywhere, the picture paints its one colour.
  QImage tiled(300, 200, QImage::Format_ARGB32_Premultiplied);
  QImage coloured = tiled;
  {
    QPainter p(&tiled);
    p.setBrushOrigin(-930, -310);
    p.fillRect(tiled.rect(), QBrush(pictures.ParGBack()));
  }
  coloured.fill(ParGBackColour());
  EXPECT_TRUE(tiled == coloured);
}

TEST(Pictures, FileNamesFollowTheNameExceptForTheLampsAndTheSplash) {
  struct Case {
    const char16_t* name;
    const char* file;
  } const cases[] = {
      {u"MoLCD", "MoLCD.bmp"},
      {u"LED_Rect0", "LED_Rect0.png"},
      {u"IledR01", "IledR0.png"},
      {u"IledR11", "IledR1.png"},
      {u"IledR21", "IledR2.png"},
      {u"appSplash", "Zizirar I standalone Splash.bmp"},
      {u"appSplash_mask", "Zizirar I standalone Splash mask.bmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(FileName(c.name), QString::fromLatin1(c.file));
}

TEST(Pictures, KnobFramesStartWhereTheFilmPutsThem) {
  struct Case {
    int frame, x;
  } const cases[] = {{0, 0}, {6, 360}, {7, 419}, {18, 1079}, {19, 1138}, {30, 1798},
                     {31, 1857}, {42, 2517}, {43, 2576}, {54, 3236}, {55, 3295}, {60, 3595}};
  for (const Case& c : cases) EXPECT_EQ(KnobFrameX(c.frame), c.x) << "frame " << c.frame;
  EXPECT_EQ(KnobFrameX(60) + carvelle::Pictures::kKnobFrameSize, carvelle::Pictures::kKnobFilmWidth);
}

TEST(Pictures, TickScaleCarriesTheTransparencyOfItsMask) {
  carvelle::PictureBook pictures;
  const QImage& ticks = pictures.Kticks();
  const QImage& mask = pictures.KticksM();
  ASSERT_EQ(ticks.size(), mask.size());
  ASSERT_TRUE(ticks.hasAlphaChannel());
  int opaque = 0;
  for (int y = 0; y < ticks.height(); ++y) {
    for (int x = 0; x < ticks.width(); ++x) {
      EXPECT_EQ(qAlpha(ticks.pixel(x, y)), 255 - qGray(mask.pixel(x, y)));
      if (qGray(mask.pixel(x, y)) < 128) ++opaque;
    }
  }
  EXPECT_GT(opaque, 20);                   // the ticks themselves
  EXPECT_EQ(qAlpha(ticks.pixel(28, 28)), 0);  // the knob shows through
}

TEST(Pictures, WithMaskTakesAlphaFromTheMasksGreyLevel) {
  QImage colour(3, 1, QImage::Format_RGB32);
  colour.fill(qRgb(200, 100, 50));
  QImage mask(2, 1, QImage::Format_RGB32);  // narrower: the third pixel stays opaque
  mask.setPixel(0, 0, qRgb(0, 0, 0));
  mask.setPixel(1, 0, qRgb(255, 255, 255));
  const QImage out = carvelle::PictureArt::WithMask(colour, mask).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(out.pixel(0, 0), qRgba(200, 100, 50, 255));
  EXPECT_EQ(qAlpha(out.pixel(1, 0)), 0);
  EXPECT_EQ(out.pixel(2, 0), qRgba(200, 100, 50, 255));
}

// Every picture as drawn where it is first asked for, nothing begun ahead.
const std::map<QString, QImage>& DrawnAtOnce() {
  static const std::map<QString, QImage> at_once = [] {
    carvelle::PictureBook pictures;
    std::map<QString, QImage> drawn;
    for (const QString& name : pictures.Names()) drawn[name] = pictures.Get(name);
    return drawn;
  }();
  return at_once;
}

// Asks `pictures` for every picture in `order` and expects each to be the picture
// drawn at once, pixel for pixel and in the same format.
void ExpectEveryPictureAsDrawnAtOnce(carvelle::PictureBook& pictures, const QStringList& order) {
  for (const QString& name : order) {
    SCOPED_TRACE(name.toStdString());
    const QImage& at_once = DrawnAtOnce().at(name);
    const QImage& picture = pictures.Get(name);
    EXPECT_EQ(picture.format(), at_once.format());
    EXPECT_TRUE(picture == at_once);
  }
}

// Pictures drawn ahead on a worker are taken in by whatever asks first:
// finished ones as they are, the one being drawn once it is done, the ones
// not begun yet drawn there and then. Each way gives the picture drawn at
// once, and every picture is drawn exactly once.
TEST(Pictures, DrawnAheadOnAWorkerIsThePictureDrawnAtOnceAndDrawnOnce) {
  carvelle::PictureBook pictures;
  DrawnAtOnce();
  QStringList backwards = pictures.Names();
  std::reverse(backwards.begin(), backwards.end());
  const struct {
    const char* label;
    bool wait_for_worker;   // everything drawn ahead before the first ask
    QStringList asked;      // in this order, while the worker may still draw
  } cases[] = {{"all drawn ahead", true, pictures.Names()},
               {"asked in the worker's order at once", false, pictures.Names()},
               {"asked backwards at once", false, backwards}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    pictures.Reset();
    const int before = pictures.DrawnCountForTesting();
    pictures.BeginDrawing(pictures.Names() + QStringList{QStringLiteral("NoSuchPicture")});
    pictures.BeginDrawing(pictures.Names());  // a worker is drawing already: nothing more
    if (c.wait_for_worker) {
      pictures.FinishDrawing();
      EXPECT_EQ(pictures.DrawnCountForTesting() - before, pictures.Names().size());
    }
    ExpectEveryPictureAsDrawnAtOnce(pictures, c.asked);
    pictures.FinishDrawing();
    EXPECT_EQ(pictures.DrawnCountForTesting() - before, pictures.Names().size());
    // All drawn: a later start begins nothing and draws nothing again.
    pictures.BeginDrawing(pictures.Names());
    pictures.FinishDrawing();
    ExpectEveryPictureAsDrawnAtOnce(pictures, pictures.Names());
    EXPECT_EQ(pictures.DrawnCountForTesting() - before, pictures.Names().size());
  }
}

// A reset while the worker draws lets it finish and forgets its pictures;
// the next start draws ahead again.
TEST(Pictures, ResetWhileDrawingAheadLeavesNoStalePicture) {
  carvelle::PictureBook pictures;
  DrawnAtOnce();
  pictures.Reset();
  const QStringList some = {QStringLiteral("MoLCD"), QStringLiteral("SideWood_L"), QStringLiteral("pxf_ins1")};
  pictures.BeginDrawing(some);
  pictures.Reset();
  const int before = pictures.DrawnCountForTesting();
  pictures.BeginDrawing(some);
  ExpectEveryPictureAsDrawnAtOnce(pictures, pictures.Names());
  pictures.FinishDrawing();
  EXPECT_EQ(pictures.DrawnCountForTesting() - before, pictures.Names().size());
}

constexpr int kSheetWidth = 1400;

// Lays out every picture for which `shown_size` gives a size, at that size,
// in labelled rows on `sheet`; returns the y below the last row.
int LayOut(carvelle::PictureBook& pictures, QImage& sheet,
           const std::function<QSize(const QImage&)>& shown_size) {
  QPainter p(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(Qt::white);
  int x = 10, y = 10, row_height = 0;
  for (const QString& name : pictures.Names()) {
    const QImage& picture = pictures.Get(name);
    const QSize shown = shown_size(picture);
    if (shown.isEmpty()) continue;
    const int cell_w = std::max(shown.width(), 70) + 12;
    if (x + cell_w > kSheetWidth) {
      x = 10;
      y += row_height + 22;
      row_height = 0;
    }
    p.drawImage(QRect(QPoint(x, y), shown), picture);
    p.drawText(x, y + shown.height() + 12, name);
    x += cell_w;
    row_height = std::max(row_height, shown.height());
  }
  return y + row_height + 30;
}

QImage Sheet(int height) {
  QImage sheet(kSheetWidth, height, QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x37, 0x37, 0x39));
  return sheet;
}

// Lays every picture out on one sheet, with the knob film below, and the
// small pictures enlarged on a second sheet, for a reviewer to look at.
TEST(Pictures, ContactSheetForReview) {
  carvelle::PictureBook pictures;
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "CARVELLE_SHOTS not set";
  ASSERT_TRUE(
      KnobFilm::BuildKnobFilm(pictures, KnobFilmData(carvelle_test::SessionIo().resource_files)));
  const QImage& film = pictures.KnobFilm();

  QImage sheet = Sheet(2400);
  int y = LayOut(pictures, sheet, [](const QImage& picture) {
    QSize shown = picture.size();
    if (shown.width() > 700 || shown.height() > 320) shown.scale(700, 320, Qt::KeepAspectRatio);
    return shown;
  });
  QPainter p(&sheet);
  for (int part = 0; part < 3; ++part, y += 62) p.drawImage(QPoint(10, y), film.copy(part * 1220, 0, 1220, 56));
  p.end();
  ASSERT_TRUE(sheet.copy(0, 0, kSheetWidth, y + 10).save(QDir(folder).filePath("pictures_contact_sheet.png")));

  QImage zoom = Sheet(2000);
  y = LayOut(pictures, zoom, [](const QImage& picture) {
    return picture.width() > 100 || picture.height() > 100 ? QSize() : picture.size() * 3;
  });
  QPainter z(&zoom);
  z.drawImage(QRect(10, y, 360 * 3, 56 * 3), film.copy(0, 0, 360, 56));
  z.end();
  ASSERT_TRUE(zoom.copy(0, 0, kSheetWidth, y + 56 * 3 + 10).save(QDir(folder).filePath("pictures_enlarged.png")));
}

}  // namespace
