/*
 * Paints the editor's pictures from code instead of loading them. Draw looks a name up in
 * kFamilies, exact names before prefixes, and calls that entry's painter with the wanted size; a
 * name that matches nothing gives a null image. The painters share a few helpers: Blank for the
 * ground, DrawLegend for printed text, Led, LampKey, SkinPiece and ArrowKey for parts that come in
 * variants. They keep no state between calls, and the wood texture draws its noise from fixed
 * seeds. WithMask stands apart and joins a colour picture and a mask into one picture with
 * transparency.
 */
#include "pictures/PictureArt.h"

#include "format/KeyboardLayouts.h"
#include "pictures/KnobFilmArt.h"
#include "pictures/Pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace carvelle::PictureArt {

static_assert(KnobFilmArt::kLitRing == kAmber, "the knobs' lit ring is the accent amber");

namespace {

constexpr double kPi = std::numbers::pi;

QImage Blank(QSize size, QRgb fill = 0x00000000) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  // `fill` is read with its alpha byte, so 0x00000000 gives a transparent picture and an opaque
  // ground needs FF in the top byte. The fill is needed in either case, because a new QImage has
  // undefined contents.
  image.fill(QColor::fromRgba(fill));
  return image;
}

// Liberation Sans carries Arial's metrics; the pictures use it for every
// printed legend so that they look the same on every machine.
QFont LegendFont(double pixel_size, bool bold = true) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  // Rounds to whole pixels and keeps at least 1, since Qt accepts only sizes above zero. A legend
  // of 0.34 times a height of 20 asks for 6.8 and gets 7.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixel_size))));
  font.setBold(bold);
  // Without hinting the glyph outlines aren't bent to the pixel grid, which would vary with the
  // font engine.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Fits `text` into `box` (shrinking the font when needed) and draws it with
// the given alignment.
void DrawLegend(QPainter& p, const QRectF& box, const QString& text, QColor colour,
                double pixel_size, Qt::Alignment align = Qt::AlignCenter, bool bold = true,
                double spacing = 0.0) {
  QFont font = LegendFont(pixel_size, bold);
  // Set before the measuring loop, so that the extra space between letters counts towards the
  // width.
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  // Goes down one pixel at a time until the text fits or the size reaches 6. Text still too wide
  // at 6 is drawn at that size, and a legend that starts at 6 or below is never shrunk.
  while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > box.width()) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, align, text);
}

// A small deterministic noise source (xorshift), so textures are the same
// on every run.
class Noise {
 public:
  // A zero state would stay zero through every shift and xor, so a zero seed is replaced by a
  // fixed non-zero one.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Takes the low 24 bits over 2^24, so the result lies from 0 up to but not including 1; 0x800000
  // gives 0.5.
  double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }

 private:
  uint32_t state_;
};

// ---- Displays ----------------------------------------------------------

// The instrument's display: deep blue-black glass with faint scan lines, so
// that any 240-wide strip stretched over a list row still reads as glass.
QImage Lcd(QSize size) {
  QImage image = Blank(size);
  QPainter p(&image);
  QLinearGradient glass(0, 0, 0, size.height());
  glass.setColorAt(0.0, QColor::fromRgb(kLcdTop));
  glass.setColorAt(1.0, QColor::fromRgb(kLcdBottom));
  p.fillRect(image.rect(), glass);
  p.setPen(QColor(255, 255, 255, 7));
  // Odd rows only. White at alpha 7 of 255 lightens them so little that the gradient still shows
  // through.
  for (int y = 1; y < size.height(); y += 2) p.drawLine(0, y, size.width(), y);
  p.setPen(QColor(120, 170, 230, 28));
  p.drawLine(0, 0, size.width(), 0);
  return image;
}

// The light top line and the dark bottom line make a bevel: where two rows are stacked, one row's
// dark line meets the next one's light line and forms the seam.
QImage ListRow(QSize size) {
  QImage image = Blank(size);
  QPainter p(&image);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, QColor(0x3A, 0x3B, 0x40));
  g.setColorAt(1.0, QColor(0x2C, 0x2D, 0x31));
  p.fillRect(image.rect(), g);
  p.setPen(QColor(0x50, 0x52, 0x58));
  p.drawLine(0, 0, size.width(), 0);
  p.setPen(QColor(0x1A, 0x1B, 0x1E));
  p.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
  return image;
}

QImage LcdLogoPicture(QSize size) {
  QImage image = Blank(size, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The half pixel puts the one-pixel outline on pixel centres, so it stays sharp under
  // antialiasing; the other 2 pixels leave a margin in the panel colour.
  const QRectF plate = QRectF(image.rect()).adjusted(2.5, 2.5, -2.5, -2.5);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, QColor(0x22, 0x23, 0x27));
  g.setColorAt(1.0, QColor(0x17, 0x18, 0x1B));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x4A, 0x4C, 0x52), 1.0));
  p.drawRoundedRect(plate, 6, 6);
  // All places here are shares of the height. At 100 pixels the name's box spans 14 to 64 in a
  // 34-pixel font, the amber line lies at 66 and the second legend's box spans 69 to 91 in 13
  // pixels.
  DrawLegend(p, QRectF(0, size.height() * 0.14, size.width(), size.height() * 0.5),
             QStringLiteral("ZIZIRAR I"), QColor::fromRgb(kLegend), size.height() * 0.34,
             Qt::AlignCenter, true, 3.0);
  p.setPen(QPen(QColor::fromRgb(kAmber), 2.0));
  const double y = size.height() * 0.66;
  p.drawLine(QPointF(size.width() * 0.22, y), QPointF(size.width() * 0.78, y));
  DrawLegend(p, QRectF(0, y + 3, size.width(), size.height() * 0.22),
             QStringLiteral("HYBRID SYNTHESIZER"), QColor(0x9A, 0x9C, 0xA3), size.height() * 0.13,
             Qt::AlignCenter, false, 1.5);
  return image;
}

QImage SendMark(QSize size) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setBrush(QColor::fromRgb(kAmber));
  p.setPen(QPen(QColor(0x8A, 0x6A, 0x0B), 1.0));
  p.drawEllipse(r);
  QPainterPath arrow;
  const double w = size.width(), h = size.height();
  // The triangle's corners scale with the picture: at 20 x 20 they are (6.8, 5.2), (14.8, 10) and
  // (6.8, 14.8), which points it to the right.
  arrow.moveTo(w * 0.34, h * 0.26);
  arrow.lineTo(w * 0.74, h * 0.5);
  arrow.lineTo(w * 0.34, h * 0.74);
  arrow.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1C, 0x1D, 0x20));
  p.drawPath(arrow);
  return image;
}

// ---- Panels ------------------------------------------------------------

// Flat on purpose: controls copy the region under themselves from the
// top-left of these tiles, wherever they sit, so any gradient or texture
// would show as a patch behind every control.
QImage PanelTile(QSize size) { return Blank(size, kPanel); }

QImage CaptionField(QSize size) {
  QImage image = Blank(size, kPanelDark);
  QPainter p(&image);
  p.setPen(QColor(0x10, 0x10, 0x12));
  p.drawLine(0, 0, size.width(), 0);
  p.setPen(QColor(0x3A, 0x3C, 0x41));
  p.drawLine(0, size.height() - 1, size.width(), size.height() - 1);
  // The two left columns double as the field's right end.
  p.drawLine(0, 0, 0, size.height());
  p.setPen(QColor(0x15, 0x16, 0x18));
  p.drawLine(1, 1, 1, size.height() - 2);
  return image;
}

// The value box: a dark rounded window; the left piece is long, the right
// piece closes it.
QImage ValueBoxEnd(QSize size, bool left) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // Each piece draws a box that runs 10 pixels past the side where the two meet. The rounded
  // corners there, of radius 4, fall outside the picture and the joint stays straight. A right
  // piece 6 wide draws from -10 to 5.5.
  const QRectF box = left ? QRectF(0.5, 0.5, w + 10, h - 1) : QRectF(-10, 0.5, w - 0.5 + 10, h - 1);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0.0, QColor(0x0B, 0x0C, 0x0E));
  g.setColorAt(1.0, QColor(0x17, 0x18, 0x1B));
  p.setBrush(g);
  p.setPen(QPen(QColor(0x55, 0x57, 0x5C), 1.0));
  p.drawRoundedRect(box, 4, 4);
  return image;
}

// ---- Knobs -------------------------------------------------------------

QImage TickScale(QSize size, bool mask) {
  // Colour picture: legends on black; mask picture: black where a tick is.
  QImage image = Blank(size, mask ? 0xFFFFFFFF : 0xFF000000);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(size.width() / 2.0, size.height() / 2.0);
  // The half pixel keeps the outer ends of the ticks inside the picture.
  const double outer = std::min(size.width(), size.height()) / 2.0 - 0.5;
  // Thirteen ticks 24 degrees apart, which is five knob steps of 4.8 each, from 215 to 503
  // degrees, the knob's whole travel. Every third one, including both ends, is longer and thicker.
  for (int i = 0; i <= 12; ++i) {
    const double angle = KnobFilmArt::kStartDegrees + 24.0 * i;
    const bool major = i % 3 == 0;
    const QColor ink = mask ? QColor(Qt::black) : QColor(0xA8, 0xAA, 0xB0);
    p.setPen(QPen(ink, major ? 1.8 : 1.2, Qt::SolidLine, Qt::FlatCap));
    // Only the ink differs between the colour and the mask picture. Both must use the same
    // geometry, or ticks would be cut off or get black edges.
    p.drawLine(KnobFilmArt::OnCircle(c, outer - (major ? 5 : 3), angle), KnobFilmArt::OnCircle(c, outer, angle));
  }
  return image;
}

// ---- LEDs ------------------------------------------------------------------

QColor LitColour(int state) {
  // 0 gives amber, as does any value other than 1 and 2.
  switch (state) {
    case 1: return QColor(0xFF, 0x3B, 0x2E);   // red
    case 2: return QColor(0x3D, 0xE0, 0x6B);   // green
    default: return QColor::fromRgb(kAmber);   // amber
  }
}

// A lamp lens in its bezel. `lit_colour` invalid: dark.
QImage Led(QSize size, QColor lit_colour, bool round, QRgb ground = kPanel) {
  QImage image = Blank(size, ground);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF bezel = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const QRectF lens = bezel.adjusted(1.5, 1.5, -1.5, -1.5);
  // Half the shorter side turns a square lamp into a circle and a longer one into a capsule. A 12
  // x 12 lamp gets a bezel 11 wide with radius 5.5 and a lens 8 wide with radius 4.
  const double radius = round ? std::min(bezel.width(), bezel.height()) / 2 : 2.5;
  p.setPen(QPen(QColor(0x0A, 0x0A, 0x0B), 1.0));
  p.setBrush(QColor(0x3E, 0x40, 0x45));
  p.drawRoundedRect(bezel, radius, radius);
  // The bright spot sits up and left of the middle. In a lens 8 wide it is moved by (1.2, 1.6), 2
  // pixels, and the gradient's radius is 6, so the darkest colour is reached just at the lower
  // right rim, 2 + 4 away.
  QRadialGradient g(lens.center() - QPointF(lens.width() * 0.15, lens.height() * 0.2),
                    std::max(lens.width(), lens.height()) * 0.75);
  if (lit_colour.isValid()) {
    g.setColorAt(0.0, lit_colour.lighter(165));
    g.setColorAt(0.45, lit_colour);
    g.setColorAt(1.0, lit_colour.darker(150));
  } else {
    g.setColorAt(0.0, QColor(0x44, 0x40, 0x3A));
    g.setColorAt(1.0, QColor(0x16, 0x15, 0x14));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  const double inner = round ? std::min(lens.width(), lens.height()) / 2 : 1.5;
  p.drawRoundedRect(lens, inner, inner);
  return image;
}

// A lit square or rectangular push lamp: a key cap with a lamp window.
QImage LampKey(QSize size, QColor lit_colour) {
  QImage image = Blank(size, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF cap = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient body(0, 0, 0, size.height());
  body.setColorAt(0.0, QColor(0x4C, 0x4E, 0x54));
  body.setColorAt(1.0, QColor(0x26, 0x27, 0x2B));
  p.setPen(QPen(QColor(0x0C, 0x0C, 0x0D), 1.0));
  p.setBrush(body);
  p.drawRoundedRect(cap, 3, 3);
  // The lamp window lies 4 pixels inside the cap, so a 20 x 16 key has a window of 11 x 7. The
  // picture must be more than 9 pixels each way for a window to remain.
  const QRectF window = cap.adjusted(4, 4, -4, -4);
  // Runs from the window's own top to its bottom, so the whole range of the light shows even
  // though the window is smaller than the key.
  QLinearGradient light(0, window.top(), 0, window.bottom());
  if (lit_colour.isValid()) {
    light.setColorAt(0.0, lit_colour.lighter(150));
    light.setColorAt(1.0, lit_colour.darker(120));
  } else {
    light.setColorAt(0.0, QColor(0x2E, 0x2C, 0x29));
    light.setColorAt(1.0, QColor(0x1A, 0x19, 0x18));
  }
  p.setPen(QPen(QColor(0x10, 0x10, 0x11), 1.0));
  p.setBrush(light);
  p.drawRoundedRect(window, 1.5, 1.5);
  return image;
}

// ---- LED strips --------------------------------------------------------

struct StripRow {
  QPoint led;      // top-left of the 12 x 12 lamp
  QString label;
  bool label_left; // label stands left of the lamp
};

QImage Strip(QSize size, const std::vector<StripRow>& rows) {
  QImage image = Blank(size, kPanel);
  QPainter p(&image);
  // One unlit lamp is drawn once and copied to each row, so a strip shows all its lamps dark.
  const QImage dark = Led(QSize(12, 12), QColor(), true);
  for (const StripRow& row : rows) {
    p.drawImage(row.led, dark);
    // The label's box is 16 high and starts 2 above the 12-pixel lamp, which centres the text on
    // it. It keeps 4 pixels from the lamp on either side: a left label at lamp x 47 gets 0 to 43,
    // a right label starts 12 + 4 from the lamp's left edge.
    const QRectF box = row.label_left
                           ? QRectF(0, row.led.y() - 2, row.led.x() - 4, 16)
                           : QRectF(row.led.x() + 16, row.led.y() - 2,
                                    size.width() - row.led.x() - 16, 16);
    DrawLegend(p, box, row.label, QColor::fromRgb(kLegend), 10.0,
               (row.label_left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, true);
  }
  return image;
}

std::vector<StripRow> Column(int x, int first_y, int step, const QStringList& labels,
                             bool label_left = false) {
  std::vector<StripRow> rows;
  // Row i stands at first_y + step * i, so a column starting at 1 with step 16 has its lamps at 1,
  // 17, 33, 49 and 65.
  for (int i = 0; i < labels.size(); ++i) rows.push_back({QPoint(x, first_y + step * i), labels[i], label_left});
  return rows;
}

QImage StripPicture(QStringView name, QSize size) {
  if (name == u"StripLed_ArpM") {
    return Strip(size, Column(3, 1, 16, {"UP", "DOWN", "UP+DN", "RANDOM", "ASSIGN"}));
  }
  if (name == u"StripLed_ArpO") return Strip(size, Column(3, 3, 17, {"1 OCT", "2 OCT", "3 OCT"}));
  if (name == u"StripLed_GlideM") {
    return Strip(size, Column(4, 0, 18, {"RATE", "TIME", "RATE A", "TIME A"}));
  }
  if (name == u"StripLed_LFOSh") {
    return Strip(size, Column(4, 2, 16, {"TRI", "SAW", "REV SAW", "SQUARE", "RANDOM"}));
  }
  if (name == u"StripLed_oShape") return Strip(size, Column(1, 0, 18, {"SAW", "SUPER", "PULSE", "TRI"}));
  if (name == u"StripLed_TmSig") {
    // Two columns back to back: the left one has its labels on the left, the right one on the
    // right, and both start at y 2 with step 16. The unlabelled lamp at 2 + 16 * 6 = 98 therefore
    // stands level with the left column's seventh.
    std::vector<StripRow> rows =
        Column(47, 2, 16, {"1/2", "1/4", "1/8", "1/8 H", "1/8 SW", "1/8 T", "1/16"}, true);
    const std::vector<StripRow> right =
        Column(66, 2, 16, {"1/16 H", "1/16 SW", "1/16 T", "1/32", "1/32 T", "1/64 T"});
    rows.insert(rows.end(), right.begin(), right.end());
    // The seventh place of the right column exists but carries no value.
    rows.push_back({QPoint(66, 2 + 16 * 6), QString(), false});
    return Strip(size, rows);
  }
  // Draw sends every name with the strip prefix here, so one that is not listed ends as a null
  // image.
  return {};
}

// ---- Envelope ----------------------------------------------------------

QImage EnvelopeGround(QSize size) {
  QImage image = Lcd(size);
  QPainter p(&image);
  p.setPen(QColor(80, 130, 190, 40));
  for (int x = 20; x < size.width(); x += 20) p.drawLine(x, 0, x, size.height());
  // Counted up from the bottom row, so the grid rests on the base line whatever the height: 71
  // rows give lines at 70, 56, 42, 28 and 14.
  for (int y = size.height() - 1; y > 0; y -= 14) p.drawLine(0, y, size.width(), y);
  return image;
}

// The envelope group's frame: a bezel around the graph, open in the middle.
QImage EnvelopeFrame(QSize size) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath path;
  path.addRoundedRect(outer, 6, 6);
  QPainterPath hole;
  hole.addRoundedRect(outer.adjusted(5, 5, -5, -5), 3, 3);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, QColor(0x45, 0x47, 0x4D));
  g.setColorAt(1.0, QColor(0x1E, 0x1F, 0x22));
  p.setPen(QPen(QColor(0x0E, 0x0E, 0x10), 1.0));
  p.setBrush(g);
  // Cutting the inner outline out of the outer one leaves a ring 5 pixels wide. The middle is
  // never painted and keeps the transparent ground, so whatever lies beneath the frame shows
  // through.
  p.drawPath(path.subtracted(hole));
  return image;
}

// ---- Group titles ------------------------------------------------------

QString TitleText(QStringView name) {
  // The array's size must follow the list: too small doesn't compile, too large leaves entries
  // with null keys that the loop below would read.
  static const std::array<std::pair<const char16_t*, const char*>, 21> kTitles = {{
      {u"pxf_amp", "AMPLIFIER"},    {u"pxf_arp", "ARP"},          {u"pxf_clk", "CLOCK"},
      {u"pxf_cntr", "CONTROLS"},    {u"pxf_env3", "ENVELOPE 3"},  {u"pxf_env4", "ENVELOPE 4"},
      {u"pxf_fx1", "EFFECT 1"},     {u"pxf_fx2", "EFFECT 2"},     {u"pxf_glide", "GLIDE"},
      {u"pxf_ins1", "INSTRUMENT 1"}, {u"pxf_ins2", "INSTRUMENT 2"}, {u"pxf_lfo1", "LFO 1"},
      {u"pxf_lfo2", "LFO 2"},       {u"pxf_lfo3", "LFO 3"},       {u"pxf_lfo4", "LFO 4"},
      {u"pxf_lpf", "LOWPASS FILTER"}, {u"pxf_misc", "MISC"},      {u"pxf_mix", "MIXER"},
      {u"pxf_osc", "OSCILLATORS"},  {u"pxf_seq", "SEQUENCER"},    {u"pxf_uni", "UNISON"},
  }};
  for (const auto& [key, text] : kTitles) {
    if (name == QStringView(key)) return QString::fromLatin1(text);
  }
  // An unlisted name gives no text; Title then still returns a picture, with only the amber line
  // in it.
  return {};
}

QImage Title(QSize size, const QString& text) {
  QImage image = Blank(size, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The box ends 2 pixels above the bottom to leave room for the amber line. The font starts at
  // 0.78 of the height, 16 pixels for a title 20 high, and DrawLegend shrinks it for long names.
  DrawLegend(p, QRectF(0, 0, size.width(), size.height() - 2), text, QColor(0xE6, 0xE7, 0xEA),
             size.height() * 0.78, Qt::AlignCenter, true, 1.0);
  p.setPen(QColor::fromRgb(kAmber));
  p.drawLine(2, size.height() - 1, size.width() - 3, size.height() - 1);
  return image;
}

// ---- Buttons -----------------------------------------------------------

struct Skin {
  // `top` and `bottom` are the ends of the vertical gradient, `rim` the outline and `highlight`
  // the light line just under the top edge.
  QColor top, bottom, rim, highlight;
};

constexpr int kSkinRadius = 4;

// One piece of a two-piece button skin. The left piece carries the left
// rounded end and runs on to its right edge; the right piece closes the
// button.
QImage SkinPiece(QSize size, const Skin& skin, bool left) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double w = size.width(), h = size.height();
  // With radius 4 this is 10 pixels, more than the corner needs, so the corners at the joint lie
  // outside the picture. A left piece 30 wide draws its body from 0.5 to 40.5, a right one from
  // -10 to 29.5.
  const double overhang = 2 * kSkinRadius + 2;
  const QRectF body = left ? QRectF(0.5, 0.5, w + overhang, h - 1) : QRectF(-overhang, 0.5, w - 0.5 + overhang, h - 1);
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0.0, skin.top);
  g.setColorAt(1.0, skin.bottom);
  p.setPen(QPen(skin.rim, 1.0));
  p.setBrush(g);
  p.drawRoundedRect(body, kSkinRadius, kSkinRadius);
  p.setPen(QPen(skin.highlight, 1.0));
  // Starts or ends where the rounded corner does, but runs right up to the joint, so the line
  // continues unbroken from one piece to the other.
  p.drawLine(QPointF(left ? kSkinRadius : 0, 1.5), QPointF(left ? w : w - kSkinRadius, 1.5));
  return image;
}

Skin SkinFor(QStringView name) {
  // Tested by prefix, so the left and right pieces and both heights of one button get the same
  // colours. Names that match neither prefix take the neutral grey at the end.
  if (name.startsWith(u"ButtDj")) {
    return {QColor(0x3A, 0x3B, 0x40), QColor(0x1B, 0x1C, 0x1F), QColor(0x09, 0x09, 0x0A),
            QColor(0x5E, 0x60, 0x66)};
  }
  if (name.startsWith(u"ms")) {
    return {QColor(0x4A, 0x52, 0x5E), QColor(0x27, 0x2C, 0x34), QColor(0x0C, 0x0E, 0x11),
            QColor(0x6B, 0x76, 0x86)};
  }
  return {QColor(0x55, 0x57, 0x5D), QColor(0x2E, 0x2F, 0x34), QColor(0x0D, 0x0D, 0x0F),
          QColor(0x78, 0x7A, 0x81)};
}

void DrawTriangle(QPainter& p, QPointF centre, double size, int direction /*0 up 1 right 2 down 3 left*/,
                  QColor colour) {
  QPainterPath t;
  // The tip lies s from the centre and the base 0.7 * s behind it. With size 10, pointing up, the
  // tip is 5 above and the base 3.5 below, reaching 5 to each side.
  const double s = size / 2;
  switch (direction) {
    case 0: t.moveTo(centre + QPointF(0, -s)); t.lineTo(centre + QPointF(s, s * 0.7)); t.lineTo(centre + QPointF(-s, s * 0.7)); break;
    case 1: t.moveTo(centre + QPointF(s, 0)); t.lineTo(centre + QPointF(-s * 0.7, s)); t.lineTo(centre + QPointF(-s * 0.7, -s)); break;
    case 2: t.moveTo(centre + QPointF(0, s)); t.lineTo(centre + QPointF(s, -s * 0.7)); t.lineTo(centre + QPointF(-s, -s * 0.7)); break;
    // Any direction other than 0, 1 and 2 points left.
    default: t.moveTo(centre + QPointF(-s, 0)); t.lineTo(centre + QPointF(s * 0.7, s)); t.lineTo(centre + QPointF(s * 0.7, -s)); break;
  }
  t.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(t);
}

// A small square key with an arrow: scroll-bar caps, arrow buttons.
QImage ArrowKey(QSize size, int direction, bool pressed = false) {
  QImage image = Blank(size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const Skin skin = SkinFor(u"");
  QLinearGradient g(0, 0, 0, size.height());
  // A pressed key swaps the gradient, dark at the top and lighter below, which makes it look sunk
  // in; its arrow turns amber as well.
  g.setColorAt(0.0, pressed ? skin.bottom : skin.top);
  g.setColorAt(1.0, pressed ? skin.top.darker(130) : skin.bottom);
  p.setPen(QPen(skin.rim, 1.0));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
  const double s = std::min(size.width(), size.height()) * 0.42;
  DrawTriangle(p, QRectF(image.rect()).center(), s, direction,
               pressed ? QColor::fromRgb(kAmber) : QColor(0xD0, 0xD2, 0xD8));
  return image;
}

// Two frames side by side: released at x 0, pressed at x = height.
QImage ArrowKeyPair(QSize size, int direction) {
  QImage image = Blank(size);
  QPainter p(&image);
  const int frame = size.height();
  p.drawImage(0, 0, ArrowKey(QSize(frame, frame), direction, false));
  // The pressed frame takes the width that is left: 34 x 17 gives two squares of 17. The width
  // must be greater than the height, or there is no second frame.
  p.drawImage(frame, 0, ArrowKey(QSize(size.width() - frame, frame), direction, true));
  return image;
}

QImage ScrollThumb(QSize size) {
  // An opaque ground, so the four corners outside the rounded thumb show this grey and not what
  // lies beneath.
  QImage image = Blank(size, 0xFF454545);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The direction follows from the shape alone; a square thumb counts as horizontal.
  const bool vertical = size.height() > size.width();
  // The shading runs across the bar, left to right on a vertical thumb and top to bottom on a
  // horizontal one, so it doesn't stretch with the thumb's length.
  QLinearGradient g(0, 0, vertical ? size.width() : 0, vertical ? 0 : size.height());
  g.setColorAt(0.0, QColor(0x6A, 0x6C, 0x73));
  g.setColorAt(1.0, QColor(0x3B, 0x3C, 0x41));
  p.setPen(QPen(QColor(0x10, 0x10, 0x12), 1.0));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  // Grip lines across the middle.
  p.setPen(QColor(0x22, 0x23, 0x26));
  const QPointF c = QRectF(image.rect()).center();
  // Three lines, 3 pixels apart around the middle, each ending 4 pixels short of the sides.
  for (int i = -1; i <= 1; ++i) {
    if (vertical) {
      p.drawLine(QPointF(4, c.y() + 3 * i), QPointF(size.width() - 4, c.y() + 3 * i));
    } else {
      p.drawLine(QPointF(c.x() + 3 * i, 4), QPointF(c.x() + 3 * i, size.height() - 4));
    }
  }
  return image;
}

QImage SliderTrack(QSize size) {
  QImage image = Blank(size, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A slot 6 wide in the middle of the picture, 2 pixels clear of the top and bottom.
  const QRectF slot(size.width() / 2.0 - 3, 2, 6, size.height() - 4);
  p.setPen(QPen(QColor(0x0A, 0x0A, 0x0B), 1.0));
  p.setBrush(QColor(0x12, 0x14, 0x18));
  p.drawRoundedRect(slot, 3, 3);
  p.setPen(QColor(0x3C, 0x7B, 0xC8));
  p.drawLine(QPointF(slot.center().x(), slot.top() + 4), QPointF(slot.center().x(), slot.bottom() - 4));
  p.setPen(QColor(0x5A, 0x5C, 0x62));
  // Scale marks 4 pixels long at the left edge, every 12 pixels from y 8; the last one stays more
  // than 6 pixels from the bottom.
  for (int y = 8; y < size.height() - 6; y += 12) p.drawLine(0, y, 3, y);
  return image;
}

QImage SliderThumb(QSize size) {
  QImage image = Blank(size, kPanel);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, QColor(0x7D, 0xB4, 0xF0));
  g.setColorAt(1.0, QColor(0x1F, 0x5A, 0xA8));
  p.setPen(QPen(QColor(0x0B, 0x1A, 0x2E), 1.0));
  p.setBrush(g);
  // The corners outside this shape keep the opaque panel colour, the same ground as SliderTrack
  // has.
  p.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
  p.setPen(QColor(0xEC, 0xF4, 0xFF));
  p.drawLine(QPointF(2, size.height() / 2.0), QPointF(size.width() - 2, size.height() / 2.0));
  return image;
}

// ---- Keys --------------------------------------------------------------

using keyboard_layout::Notches;

int PitchClassOfLetter(QChar letter) {
  // Semitones above C. Any letter not listed counts as B, so a wrong letter gives B's notches and
  // no error.
  switch (letter.unicode()) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    default: return 11;  // B
  }
}

// The on-screen piano's white keys. Each white key is drawn after the black
// key on its left, so it must be transparent exactly where that black key
// lies; pressed, it is drawn over the black key on its right, so it must be
// transparent there too: its notches come from the keyboard's table.
Notches PianoNotches(QChar letter) {
  return keyboard_layout::NotchesOf(keyboard_layout::kPiano, PitchClassOfLetter(letter));
}

// The key picker's highlights: one picture serves keys of one shape, C and F
// ("C"), D, G and A ("D"), E and B ("B").
Notches PickerNotches(QChar letter) {
  // The shared pictures take the notches of C, D and E. The "B" picture thus uses pitch class 4,
  // not 11, which works because E and B have the same shape.
  const int pitch_class = letter == 'C' ? 0 : letter == 'D' ? 2 : 4;
  return keyboard_layout::NotchesOf(keyboard_layout::kPicker, pitch_class);
}

QImage WhiteKey(QSize size, QChar letter, bool pressed) {
  QImage image = Blank(size);
  QPainter p(&image);
  constexpr int kBlackHeight = keyboard_layout::kPiano.black_height;
  const Notches n = PianoNotches(letter);
  QLinearGradient g(0, 0, 0, size.height());
  if (pressed) {
    g.setColorAt(0.0, QColor(0xC9, 0xC4, 0xB8));
    g.setColorAt(1.0, QColor(0xE8, 0xC8, 0x70));
  } else {
    g.setColorAt(0.0, QColor(0xE4, 0xE2, 0xDC));
    g.setColorAt(0.85, QColor(0xFA, 0xF9, 0xF5));
    g.setColorAt(1.0, QColor(0xCF, 0xCD, 0xC6));
  }
  // Body: the full-width lower part and the upper part between the notches,
  // filled on whole pixels.
  const int w = size.width(), h = size.height();
  // Only the part between the notches is filled down to the black keys' height; the notches keep
  // the transparent ground.
  p.fillRect(QRect(n.left, 0, w - n.left - n.right, kBlackHeight), g);
  p.fillRect(QRect(0, kBlackHeight, w, h - kBlackHeight - 2), g);
  // The last two rows are one pixel narrower on each side, which gives the key its rounded lower
  // corners: at width 20 they cover x 1 to 18.
  p.fillRect(QRect(1, h - 2, w - 2, 2), g);
  // Edges: a dark line on the right (the gap to the next key) and at the
  // bottom, a light one on the left.
  const QColor gap(0x55, 0x55, 0x55);
  // The dark right edge has two parts, because above the black keys' lower end the key's right
  // side lies n.right further in. The lower part stops one row short of the bottom to keep the
  // corner open.
  p.fillRect(QRect(w - n.right - 1, 0, 1, kBlackHeight), gap);
  p.fillRect(QRect(w - 1, kBlackHeight, 1, h - kBlackHeight - 1), gap);
  p.fillRect(QRect(1, h - 1, w - 2, 1), gap);
  // Half-transparent white over the gradient, fainter when pressed. It follows the left notch, so
  // it doesn't paint into the transparent part.
  p.fillRect(QRect(n.left, 0, 1, kBlackHeight), QColor(0xFF, 0xFF, 0xFF, pressed ? 0x60 : 0xC0));
  return image;
}

QImage BlackKey(QSize size, bool pressed) {
  QImage image = Blank(size, kPanelDark);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The body starts 3 pixels above the picture, so its upper corners, of radius 2, are cut off:
  // the key has a straight top and is rounded only at its lower end.
  const QRectF body = QRectF(image.rect()).adjusted(0.5, -3, -0.5, -0.5);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, QColor(0x18, 0x18, 0x1A));
  g.setColorAt(1.0, pressed ? QColor(0x6A, 0x52, 0x10) : QColor(0x3A, 0x3B, 0x3F));
  p.setPen(QPen(QColor(0x05, 0x05, 0x05), 1.0));
  p.setBrush(g);
  p.drawRoundedRect(body, 2, 2);
  if (!pressed) {
    p.setPen(QColor(0x5A, 0x5B, 0x60));
    p.drawLine(QPointF(2, size.height() - 6), QPointF(size.width() - 2, size.height() - 6));
  }
  return image;
}

// Highlight shapes of the key picker (white keys 9 wide, black keys 8 wide
// and 29 high), transparent where the neighbouring black keys lie.
QImage PickerHighlight(QSize size, QChar letter) {
  QImage image = Blank(size);
  QPainter p(&image);
  const QColor fill(0xEC, 0xB6, 0x13);
  // S stands for the black keys, which are plain rectangles. It must be caught here, since
  // PickerNotches would treat it as E.
  if (letter == 'S') {
    p.fillRect(image.rect(), fill.darker(120));
    return image;
  }
  constexpr int kBlackHeight = keyboard_layout::kPicker.black_height;
  const Notches n = PickerNotches(letter);
  const int w = size.width(), h = size.height();
  p.fillRect(QRect(n.left, 0, w - n.left - n.right, kBlackHeight), fill);
  p.fillRect(QRect(0, kBlackHeight, w, h - kBlackHeight), fill);
  return image;
}

bool IsBlack(int note) {
  // Note 0 is a C, so the remainder is the pitch class: 61 gives 1, a black key, and 64 gives 4, a
  // white one.
  switch (note % 12) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
  }
}

// A keyboard of notes 0..127 whose white keys are `white` wide; black keys
// are `black_w` wide and `black_h` high, centred on the gap.
QImage Keyboard(QSize size, double white, double black_w, double black_h, bool dark) {
  QImage image = Blank(size, dark ? 0xFF151618 : 0xFFF2F1EC);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ivory = dark ? QColor(0x4A, 0x4C, 0x52) : QColor(0xF4, 0xF3, 0xEE);
  const QColor gap = dark ? QColor(0x1A, 0x1B, 0x1E) : QColor(0x7A, 0x7A, 0x7A);
  const QColor ebony = dark ? QColor(0x0C, 0x0C, 0x0D) : QColor(0x1E, 0x1E, 0x21);
  // x is the left edge of the next white key. A black key doesn't advance it, so at that moment x
  // is the border between its two white neighbours, which is where it is centred.
  double x = 0;
  std::vector<double> black_centres;
  for (int note = 0; note < 128; ++note) {
    if (IsBlack(note)) {
      black_centres.push_back(x);
      continue;
    }
    p.fillRect(QRectF(x, 0, white, size.height()), ivory);
    p.setPen(QPen(gap, 1.0));
    p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, size.height()));
    x += white;
  }
  // The black keys wait until all white ones are painted, because the next white key would cover
  // their right half. With keys 25 / 7 wide the first black one is centred at 3.57 and covers 2.37
  // to 4.77.
  for (const double c : black_centres) {
    p.fillRect(QRectF(c - black_w / 2, 0, black_w, black_h), ebony);
  }
  return image;
}

// The key picker's strip of keys 0..127, laid out by the picker's table:
// each white key with a grey gap line on its left, the black keys over them.
QImage PickerStrip(QSize size) {
  QImage image = Blank(size, 0xFFF2F1EC);
  QPainter p(&image);
  const keyboard_layout::OctaveLayout& keys = keyboard_layout::kPicker;
  const QColor gap(0x7A, 0x7A, 0x7A);
  const QColor ebony(0x1E, 0x1E, 0x21);
  // White keys in the first pass, black ones in the second. The gap lines run the full height and
  // would otherwise cut through black keys already drawn.
  for (const bool black : {false, true}) {
    // Octaves are added while their left edge is inside the picture, so its width decides how many
    // keys show; a last octave that runs over the edge is cut off.
    for (int octave = 0; octave * keys.octave_width < size.width(); ++octave) {
      for (int k = 0; k < 12; ++k) {
        if (keyboard_layout::IsBlackClass(k) != black) continue;
        const int left = octave * keys.octave_width + keys.left[static_cast<size_t>(k)];
        if (black) {
          p.fillRect(QRect(left, 0, keys.black_width, keys.black_height), ebony);
        } else {
          p.fillRect(QRect(left, 0, 1, size.height()), gap);
        }
      }
    }
  }
  return image;
}

// One octave of a piano roll's key column, C at the bottom, 10 rows a note.
QImage RollKeys(QSize size) {
  QImage image = Blank(size, 0xFFF2F1EC);
  QPainter p(&image);
  const double row = size.height() / 12.0;
  p.setPen(QColor(0x9A, 0x9A, 0x9A));
  // White key borders fall between E-F and B-C, and in the middle of the
  // black keys elsewhere.
  for (int note = 0; note < 12; ++note) {
    // Rows count up from the bottom. At height 120 a row is 10: C's row starts at 110, E's at 70
    // and B's at 0.
    const double top = size.height() - (note + 1) * row;
    if (IsBlack(note)) {
      p.fillRect(QRectF(0, top, size.width() * 0.6, row), QColor(0x1E, 0x1E, 0x21));
      // A black key covers the left 60 percent of its row. The line from its middle to the right
      // edge is the border between the two white keys beside it.
      p.drawLine(QPointF(size.width() * 0.6, top + row / 2), QPointF(size.width(), top + row / 2));
    } else if (note == 4 || note == 11) {
      // E and B have no black key above them, so their upper border is a full line along the top
      // of the row.
      p.drawLine(QPointF(0, top), QPointF(size.width(), top));
    }
  }
  p.setPen(QColor(0x5A, 0x5A, 0x5A));
  p.drawLine(size.width() - 1, 0, size.width() - 1, size.height());
  p.setFont(LegendFont(8, false));
  p.drawText(QRectF(0, size.height() - row, size.width() - 2, row), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("C"));
  return image;
}

// ---- Wood, pad, splash ---------------------------------------------------

QImage Wood(QSize size, uint32_t seed, bool left) {
  // Left unfilled, because the loop below writes every pixel.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  Noise noise(seed);
  std::vector<double> phase(size.width());
  // One phase per column, from 0 to 2 pi, so neighbouring columns wave differently. These take the
  // first numbers of the noise, and the pixels take one each after that, row by row; a different
  // width or loop order changes the whole texture.
  for (double& v : phase) v = noise.Unit() * 2 * kPi;
  // Edge shading so the panel looks rounded: the same down each column.
  std::vector<double> shades(size.width());
  for (int x = 0; x < size.width(); ++x) {
    // `edge` is 0 at the panel's outer side, left for the left panel, and grows towards the inner
    // side, so the two panels are shaded as mirror images.
    const double edge = left ? double(x) / size.width() : 1.0 - double(x) / size.width();
    // The shade starts at 0.55 + 0.45 * sin(0.35) = 0.70 on the outer side, peaks at 1.0 about two
    // thirds of the way in and ends near 0.97.
    shades[x] = 0.55 + 0.45 * std::sin(std::min(1.0, edge * 1.15) * kPi * 0.5 + 0.35);
  }
  for (int y = 0; y < size.height(); ++y) {
    // Writing whole pixels through QRgb works because the format has 32 bits a pixel. qRgb sets
    // full alpha, for which premultiplied and plain colours are the same.
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      // Long grain along the panel, slightly wavy, with fine fibres.
      const double grain = std::sin(x * 0.9 + std::sin(y * 0.013 + phase[x] * 0.1) * 2.2 + phase[x % 7]);
      const double fibre = (noise.Unit() - 0.5) * 0.25;
      // The grain moves t by up to 0.32 and the fibre by up to 0.125, so t stays between 0.055 and
      // 0.945.
      const double t = 0.5 + 0.32 * grain + fibre;
      const double shade = shades[x];
      // Halfway, with t 0.5 and shade 1, the colour is (80, 43, 23), a mid brown. The three
      // channels rise together with t, so the wood gets lighter and darker without changing its
      // hue much.
      const int r = std::clamp(int((62 + 36 * t) * shade), 0, 255);
      const int g = std::clamp(int((33 + 20 * t) * shade), 0, 255);
      const int b = std::clamp(int((18 + 10 * t) * shade), 0, 255);
      line[x] = qRgb(r, g, b);
    }
  }
  return image;
}

QImage PadGround(QSize size) {
  QImage image = Lcd(size);
  QPainter p(&image);
  p.setPen(QColor(80, 130, 190, 34));
  for (int x = 0; x < size.width(); x += 17) p.drawLine(x, 0, x, size.height());
  for (int y = 0; y < size.height(); y += 17) p.drawLine(0, y, size.width(), y);
  p.setPen(QColor(80, 130, 190, 70));
  p.drawLine(85, 0, 85, size.height());
  p.drawLine(0, 85, size.width(), 85);
  return image;
}

// Splash and SplashMask both take the outline from here, so a change to the margin reaches the
// picture and its mask together.
QRectF SplashBody(QSize size) { return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4); }

QImage Splash(QSize size) {
  QImage image = Blank(size, 0xFF000000);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF body = SplashBody(size);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0.0, QColor(0x2E, 0x30, 0x35));
  g.setColorAt(0.55, QColor(0x1D, 0x1E, 0x22));
  g.setColorAt(1.0, QColor(0x12, 0x12, 0x14));
  p.setPen(QPen(QColor(0x5A, 0x5C, 0x62), 2.0));
  p.setBrush(g);
  p.drawRoundedRect(body, 18, 18);
  // Wooden cheeks, as on the instrument.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(body, 18, 18);
  // Without the clip the square ends of the cheeks would cover the black outside the body's
  // rounded corners. restore() lifts it again before the legends are drawn.
  p.setClipPath(clip);
  // Each cheek is 28 wide and has its own seed, so the two grains differ; the last argument puts
  // the dark side outwards.
  p.drawImage(QPointF(body.left(), body.top()), Wood(QSize(28, int(body.height())), 0x51A5u, true));
  p.drawImage(QPointF(body.right() - 28, body.top()), Wood(QSize(28, int(body.height())), 0x7E11u, false));
  p.restore();
  // The intro and about panel prints over this picture at fixed places:
  // the version at (192, 202), the credit roll in (468, 178, 166, 61), the
  // support lines in (255, 320, 299, 42), the OK button at (615, 430) and
  // the copyright at (320, 576). The artwork keeps clear of them.
  DrawLegend(p, QRectF(0, 36, size.width(), 80), QStringLiteral("CARVELLE"), QColor(0xF4, 0xF4, 0xF4), 64,
             Qt::AlignCenter, true, 10.0);
  p.setPen(QPen(QColor::fromRgb(kAmber), 3.0));
  p.drawLine(QPointF(size.width() * 0.3, 124), QPointF(size.width() * 0.7, 124));
  DrawLegend(p, QRectF(0, 130, size.width(), 26), QStringLiteral("EDITOR AND LIBRARIAN FOR THE ZIZIRAR I"),
             QColor(0xB8, 0xBA, 0xC0), 16, Qt::AlignCenter, false, 3.0);
  // A display window behind the credit roll.
  const auto window = [&p](const QRectF& r) {
    // Lcd needs a whole number of pixels, so the size is rounded and the picture then drawn into
    // the exact rectangle.
    p.drawImage(r, Lcd(r.size().toSize()));
    p.setPen(QPen(QColor(0x0A, 0x0A, 0x0B), 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 4, 4);
  };
  // Leaves 10 pixels to the left and right of the credit roll, 8 above it and 9 below.
  window(QRectF(458, 170, 186, 78));
  // A larger display with a waveform, left of the OK button.
  const QRectF lcd(60, 392, 530, 130);
  window(lcd);
  QPainterPath wave;
  // 401 points from x 80 to 570, which is 20 pixels inside the display at either end.
  for (int i = 0; i <= 400; ++i) {
    const double x = lcd.left() + 20 + (lcd.width() - 40) * i / 400.0;
    const double t = i / 400.0 * 6 * kPi;
    // Three periods of a sine that fades from 38 to about 17.6 pixels, plus a third harmonic of
    // 10. Together they stay within 48 of the middle, while the display reaches 65 each way.
    const double y = lcd.center().y() + 38 * std::sin(t) * std::exp(-i / 520.0) + 10 * std::sin(3 * t);
    // A path begins at (0, 0), so the first point must be a move, or a line would run in from the
    // picture's corner.
    if (i == 0) {
      wave.moveTo(x, y);
    } else {
      wave.lineTo(x, y);
    }
  }
  p.setPen(QPen(QColor(0x51, 0xC7, 0xFF), 2.0));
  p.drawPath(wave);
  return image;
}

QImage SplashMask(QSize size) {
  QImage image = Blank(size, 0xFFFFFFFF);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // One pixel larger all round than the body, with the radius raised to match, because half of
  // Splash's 2-pixel outline lies outside it. Black marks the part that stays visible.
  p.drawRoundedRect(SplashBody(size).adjusted(-1, -1, 1, 1), 19, 19);
  return image;
}

// ---- Dispatch ------------------------------------------------------------

struct Family {
  // Compared as a whole when `is_prefix` is false.
  const char16_t* prefix;   // exact name, or a prefix when `is_prefix`
  bool is_prefix;
  QImage (*draw)(QStringView, QSize);
};

// Captureless lambdas convert to plain function pointers, which lets the table be constexpr. The
// order of entries matters only between prefixes that overlap. The two key prefixes read the
// character at index 4, so their names must be at least five long: "key_Cd" gives the letter C
// and, by its final d, the pressed key.
constexpr Family kFamilies[] = {
    {u"MoLCD", false, [](QStringView, QSize s) { return Lcd(s); }},
    {u"MoLCD_sm", false, [](QStringView, QSize s) { return Lcd(s); }},
    {u"Plistrow", false, [](QStringView, QSize s) { return ListRow(s); }},
    {u"LcdLogo", false, [](QStringView, QSize s) { return LcdLogoPicture(s); }},
    {u"SendPh_up", false, [](QStringView, QSize s) { return SendMark(s); }},
    {u"ParGBack", false, [](QStringView, QSize s) { return PanelTile(s); }},
    {u"Img_Group_PX", false, [](QStringView, QSize s) { return PanelTile(s); }},
    {u"Px_Label_Cnt", false, [](QStringView, QSize s) { return CaptionField(s); }},
    {u"LabelBoxL", false, [](QStringView, QSize s) { return ValueBoxEnd(s, true); }},
    {u"LabelBoxR", false, [](QStringView, QSize s) { return ValueBoxEnd(s, false); }},
    {u"Kticks", false, [](QStringView, QSize s) { return TickScale(s, false); }},
    {u"Kticks_m", false, [](QStringView, QSize s) { return TickScale(s, true); }},
    {u"IledR01", false, [](QStringView, QSize s) { return Led(s, QColor(), true); }},
    {u"IledR11", false, [](QStringView, QSize s) { return Led(s, LitColour(1), true); }},
    {u"IledR21", false, [](QStringView, QSize s) { return Led(s, LitColour(2), true); }},
    {u"LED_lphp0", false, [](QStringView, QSize s) { return Led(s, QColor(), false); }},
    {u"LED_lphp1", false, [](QStringView, QSize s) { return Led(s, LitColour(0), false); }},
    {u"LED_Rect0", false, [](QStringView, QSize s) { return Led(s, QColor(), false); }},
    {u"LED_Rect1", false, [](QStringView, QSize s) { return Led(s, LitColour(1), false); }},
    {u"LED_px_sqr_0", false, [](QStringView, QSize s) { return LampKey(s, QColor()); }},
    {u"LED_px_sqr_1", false, [](QStringView, QSize s) { return LampKey(s, LitColour(0)); }},
    {u"LED_px_rect_0", false, [](QStringView, QSize s) { return LampKey(s, QColor()); }},
    {u"LED_px_rect_1", false, [](QStringView, QSize s) { return LampKey(s, LitColour(0)); }},
    {u"LED_px_rect_2", false, [](QStringView, QSize s) { return LampKey(s, LitColour(2)); }},
    {u"LED_Ch0", false, [](QStringView, QSize s) { return Led(s, QColor(), false); }},
    {u"LED_Ch1", false, [](QStringView, QSize s) { return Led(s, LitColour(2), false); }},
    {u"FiltLED_0", false, [](QStringView, QSize s) { return Led(s, QColor(), true); }},
    {u"FiltLED_1", false, [](QStringView, QSize s) { return Led(s, LitColour(1), true); }},
    {u"StripLed_", true, [](QStringView n, QSize s) { return StripPicture(n, s); }},
    {u"EnvBkNew", false, [](QStringView, QSize s) { return EnvelopeGround(s); }},
    {u"EnvNew", false, [](QStringView, QSize s) { return EnvelopeFrame(s); }},
    {u"pxf_", true, [](QStringView n, QSize s) { return Title(s, TitleText(n)); }},
    {u"ButtSlvL", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), true); }},
    {u"ButtSlvR", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), false); }},
    {u"ButtSlvL18", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), true); }},
    {u"ButtSlvR18", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), false); }},
    {u"ButtDjL", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), true); }},
    {u"ButtDjR", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), false); }},
    {u"msButtSlvL", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), true); }},
    {u"msButtSlvR", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), false); }},
    {u"msButtSlvL18", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), true); }},
    {u"msButtSlvR18", false, [](QStringView n, QSize s) { return SkinPiece(s, SkinFor(n), false); }},
    {u"Arrowleft", false, [](QStringView, QSize s) { return ArrowKey(s, 3); }},
    {u"Arrowright", false, [](QStringView, QSize s) { return ArrowKey(s, 1); }},
    {u"SliderVBlue", false, [](QStringView, QSize s) { return SliderTrack(s); }},
    {u"ThumbBlue", false, [](QStringView, QSize s) { return SliderThumb(s); }},
    {u"Top_Ver", false, [](QStringView, QSize s) { return ArrowKey(s, 0); }},
    {u"Bottom_Ver", false, [](QStringView, QSize s) { return ArrowKey(s, 2); }},
    {u"Left_Hor", false, [](QStringView, QSize s) { return ArrowKey(s, 3); }},
    {u"right_Hor", false, [](QStringView, QSize s) { return ArrowKey(s, 1); }},
    {u"Thumb_Ver", false, [](QStringView, QSize s) { return ScrollThumb(s); }},
    {u"Thumb_Hor", false, [](QStringView, QSize s) { return ScrollThumb(s); }},
    {u"Scroll_Slv_VT", false, [](QStringView, QSize s) { return ArrowKeyPair(s, 0); }},
    {u"Scroll_Slv_VB", false, [](QStringView, QSize s) { return ArrowKeyPair(s, 2); }},
    {u"Scroll_Slv_HL", false, [](QStringView, QSize s) { return ArrowKeyPair(s, 3); }},
    {u"Scroll_Slv_HR", false, [](QStringView, QSize s) { return ArrowKeyPair(s, 1); }},
    {u"Scroll_Slv_V", false, [](QStringView, QSize s) { return ScrollThumb(s); }},
    {u"Scroll_Slv_H", false, [](QStringView, QSize s) { return ScrollThumb(s); }},
    {u"SeqKeyImg", false, [](QStringView, QSize s) { return RollKeys(s); }},
    {u"key_Su", false, [](QStringView, QSize s) { return BlackKey(s, false); }},
    {u"key_Sd", false, [](QStringView, QSize s) { return BlackKey(s, true); }},
    {u"key_", true,
     [](QStringView n, QSize s) { return WhiteKey(s, n.at(4), n.endsWith(u'd')); }},
    {u"keyG", true, [](QStringView n, QSize s) { return PickerHighlight(s, n.at(4)); }},
    {u"OctaveLG127", false, [](QStringView, QSize s) { return PickerStrip(s); }},
    {u"uOct127", false, [](QStringView, QSize s) { return Keyboard(s, 25.0 / 7, 2.4, 11, false); }},
    {u"uOct127drk", false, [](QStringView, QSize s) { return Keyboard(s, 25.0 / 7, 2.4, 11, true); }},
    {u"SideWood_L", false, [](QStringView, QSize s) { return Wood(s, 0x1234u, true); }},
    {u"SideWood_R", false, [](QStringView, QSize s) { return Wood(s, 0x4321u, false); }},
    {u"morphpic", false, [](QStringView, QSize s) { return PadGround(s); }},
    {u"appSplash", false, [](QStringView, QSize s) { return Splash(s); }},
    {u"appSplash_mask", false, [](QStringView, QSize s) { return SplashMask(s); }},
};

}  // namespace

QImage Draw(QStringView name, QSize size) {
  // The painters rely on this: QPainter can't draw on the null image that an empty size would
  // give.
  if (size.isEmpty()) return {};
  // Exact names first, then prefixes.
  for (const Family& f : kFamilies) {
    // Exact names need their own pass, because "key_Su" also starts with "key_" and must reach
    // BlackKey, not WhiteKey.
    if (!f.is_prefix && name == QStringView(f.prefix)) return f.draw(name, size);
  }
  for (const Family& f : kFamilies) {
    if (f.is_prefix && name.startsWith(QStringView(f.prefix))) return f.draw(name, size);
  }
  return {};
}

QImage WithMask(const QImage& colour, const QImage& mask) {
  // Plain ARGB keeps the colours independent of alpha while the loop rewrites it. Premultiplying
  // happens once at the end, with the new alpha. scanLine detaches the copy, so `colour` itself is
  // unchanged.
  QImage out = colour.convertToFormat(QImage::Format_ARGB32);
  const QImage m = mask.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Rows and columns beyond a smaller mask count as black, so those pixels come out opaque and
    // nothing is read outside the mask.
    const QRgb* mline = y < m.height() ? reinterpret_cast<const QRgb*>(m.constScanLine(y)) : nullptr;
    for (int x = 0; x < out.width(); ++x) {
      const int grey = (mline && x < m.width()) ? qGray(mline[x]) : 0;
      // Alpha is the inverse of the mask's grey: black gives 255, white 0 and a grey of 100 gives
      // 155, which keeps antialiased edges smooth. Any alpha the colour picture had is dropped.
      line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), 255 - grey);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace carvelle::PictureArt
