#include "pictures/Pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <map>

#include "io/ResourceFiles.h"
#include "pictures/PictureArt.h"
#include "services/KnobFilm.h"
#include "support/SessionForTest.h"
#include "support/TestEnvironment.h"

namespace {

using carvelle::Pictures::DesignSize;
using carvelle::Pictures::FileName;
using carvelle::Pictures::Get;
using carvelle::Pictures::KnobFrameX;
using carvelle::Pictures::Names;

TEST(Pictures, EveryPictureIsDrawnAtItsDesignSize) {
  ASSERT_EQ(Names().size(), 112);
  for (const QString& name : Names()) {
    SCOPED_TRACE(name.toStdString());
    const QImage& picture = Get(name);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), DesignSize(name));
    EXPECT_FALSE(FileName(name).isEmpty());
  }
  EXPECT_TRUE(Get(u"NoSuchPicture").isNull());
  EXPECT_TRUE(DesignSize(u"NoSuchPicture").isEmpty());
}

TEST(Pictures, CallersShareOneCachedPictureThatStaysPut) {
  carvelle::Pictures::Reset();
  const QImage* first = &Get(u"MoLCD");
  const qint64 key = first->cacheKey();
  // Load everything else; the first picture must not move or be redrawn.
  for (const QString& name : Names()) Get(name);
  EXPECT_EQ(&Get(u"MoLCD"), first);
  EXPECT_EQ(Get(u"MoLCD").cacheKey(), key);
  EXPECT_EQ(&MoLCD(), first);
}

TEST(Pictures, AccessorsReturnThePictureTheyAreNamedAfter) {
  struct Case {
    const char16_t* name;
    const QImage& (*accessor)();
  };
  const Case cases[] = {
      {u"MoLCD", MoLCD},         {u"MoLCD_sm", MoLCDSm},     {u"ParGBack", ParGBack},
      {u"Kticks", Kticks},       {u"Kticks_m", KticksM},     {u"IledR01", IledR01},
      {u"IledR11", IledR11},     {u"IledR21", IledR21},       {u"LED_px_rect_2", LedPxRect2},
      {u"FiltLED_0", FiltLED0}, {u"FiltLED_1", FiltLED1},   {u"StripLed_TmSig", StripLedTmSig},
      {u"pxf_lfo4", PxfLfo4},   {u"pxf_uni", PxfUni},       {u"ButtSlvR18", ButtSlvR18},
      {u"msButtSlvL18", MsButtSlvL18}, {u"Thumb_Hor", ThumbHor}, {u"Scroll_Slv_HR", ScrollSlvHr},
      {u"key_Ad", KeyAd},       {u"key_Gu", KeyGu},         {u"key_Sd", KeySd},
      {u"keyGS", keyGS},         {u"uOct127drk", UOct127Drk}, {u"appSplash", AppSplash},
      {u"appSplash_mask", AppSplashMask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
    EXPECT_EQ(&c.accessor(), &Get(c.name));
  }
}

// The panel ground filled where it is asked for gives the pixels a copy
// from its picture gives, also where the part asked for leaves the picture.
TEST(Pictures, PanelGroundFilledMatchesTheGroundPictureCopied) {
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
        p.drawImage(c.at, ParGBack(), c.source);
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
    p.fillRect(tiled.rect(), QBrush(ParGBack()));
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
  const QImage& ticks = Kticks();
  const QImage& mask = KticksM();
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
  static const std::map<QString, QImage> pictures = [] {
    carvelle::Pictures::Reset();
    std::map<QString, QImage> drawn;
    for (const QString& name : Names()) drawn[name] = Get(name);
    carvelle::Pictures::Reset();
    return drawn;
  }();
  return pictures;
}

// Asks for every picture in `order` and expects each to be the picture
// drawn at once, pixel for pixel and in the same format.
void ExpectEveryPictureAsDrawnAtOnce(const QStringList& order) {
  for (const QString& name : order) {
    SCOPED_TRACE(name.toStdString());
    const QImage& at_once = DrawnAtOnce().at(name);
    const QImage& picture = Get(name);
    EXPECT_EQ(picture.format(), at_once.format());
    EXPECT_TRUE(picture == at_once);
  }
}

// Pictures drawn ahead on a worker are taken in by whatever asks first:
// finished ones as they are, the one being drawn once it is done, the ones
// not begun yet drawn there and then. Each way gives the picture drawn at
// once, and every picture is drawn exactly once.
TEST(Pictures, DrawnAheadOnAWorkerIsThePictureDrawnAtOnceAndDrawnOnce) {
  using carvelle::Pictures::BeginDrawing;
  using carvelle::Pictures::DrawnCountForTesting;
  using carvelle::Pictures::FinishDrawing;
  DrawnAtOnce();
  QStringList backwards = Names();
  std::reverse(backwards.begin(), backwards.end());
  const struct {
    const char* label;
    bool wait_for_worker;   // everything drawn ahead before the first ask
    QStringList asked;      // in this order, while the worker may still draw
  } cases[] = {{"all drawn ahead", true, Names()},
               {"asked in the worker's order at once", false, Names()},
               {"asked backwards at once", false, backwards}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    carvelle::Pictures::Reset();
    const int before = DrawnCountForTesting();
    BeginDrawing(Names() + QStringList{QStringLiteral("NoSuchPicture")});
    BeginDrawing(Names());  // a worker is drawing already: nothing more
    if (c.wait_for_worker) {
      FinishDrawing();
      EXPECT_EQ(DrawnCountForTesting() - before, Names().size());
    }
    ExpectEveryPictureAsDrawnAtOnce(c.asked);
    FinishDrawing();
    EXPECT_EQ(DrawnCountForTesting() - before, Names().size());
    // All drawn: a later start begins nothing and draws nothing again.
    BeginDrawing(Names());
    FinishDrawing();
    ExpectEveryPictureAsDrawnAtOnce(Names());
    EXPECT_EQ(DrawnCountForTesting() - before, Names().size());
  }
}

// A reset while the worker draws lets it finish and forgets its pictures;
// the next start draws ahead again.
TEST(Pictures, ResetWhileDrawingAheadLeavesNoStalePicture) {
  using carvelle::Pictures::BeginDrawing;
  DrawnAtOnce();
  carvelle::Pictures::Reset();
  const QStringList some = {QStringLiteral("MoLCD"), QStringLiteral("SideWood_L"), QStringLiteral("pxf_ins1")};
  BeginDrawing(some);
  carvelle::Pictures::Reset();
  const int before = carvelle::Pictures::DrawnCountForTesting();
  BeginDrawing(some);
  ExpectEveryPictureAsDrawnAtOnce(Names());
  carvelle::Pictures::FinishDrawing();
  EXPECT_EQ(carvelle::Pictures::DrawnCountForTesting() - before, Names().size());
}

constexpr int kSheetWidth = 1400;

// Lays out every picture for which `shown_size` gives a size, at that size,
// in labelled rows on `sheet`; returns the y below the last row.
int LayOut(QImage& sheet, const std::function<QSize(const QImage&)>& shown_size) {
  QPainter p(&sheet);
  QFont font("Liberation Sans");
  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(Qt::white);
  int x = 10, y = 10, row_height = 0;
  for (const QString& name : Names()) {
    const QImage& picture = Get(name);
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
  const QString folder = carvelle_test::ShotsFolder();
  if (folder.isEmpty()) GTEST_SKIP() << "CARVELLE_SHOTS not set";
  ASSERT_TRUE(KnobFilm::BuildKnobFilm(KnobFilmData(carvelle_test::SessionIo().resource_files)));
  const QImage& film = carvelle::Pictures::KnobFilm();

  QImage sheet = Sheet(2400);
  int y = LayOut(sheet, [](const QImage& picture) {
    QSize shown = picture.size();
    if (shown.width() > 700 || shown.height() > 320) shown.scale(700, 320, Qt::KeepAspectRatio);
    return shown;
  });
  QPainter p(&sheet);
  for (int part = 0; part < 3; ++part, y += 62) p.drawImage(QPoint(10, y), film.copy(part * 1220, 0, 1220, 56));
  p.end();
  ASSERT_TRUE(sheet.copy(0, 0, kSheetWidth, y + 10).save(QDir(folder).filePath("pictures_contact_sheet.png")));

  QImage zoom = Sheet(2000);
  y = LayOut(zoom, [](const QImage& picture) {
    return picture.width() > 100 || picture.height() > 100 ? QSize() : picture.size() * 3;
  });
  QPainter z(&zoom);
  z.drawImage(QRect(10, y, 360 * 3, 56 * 3), film.copy(0, 0, 360, 56));
  z.end();
  ASSERT_TRUE(zoom.copy(0, 0, kSheetWidth, y + 56 * 3 + 10).save(QDir(folder).filePath("pictures_enlarged.png")));
}

}  // namespace
