// Program rows and the drag picture of PX_program.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>

#include "model/Declaration_Module_Shell.h"
#include "model/PX_program.h"
#include "model/ValueTexts.h"
#include "resources/Pictures.h"

namespace {

// Bytes of layer A the rows show.
constexpr int kFx1Type = 183;
constexpr int kFx2Type = 193;

// The display pictures lend their left 240 columns to every row.
constexpr int kDisplayWidth = 240;

// Colours of a row: {not selected, selected}.
struct RowColour {
  QColor plain, selected;
  QColor Pick(bool is_selected) const { return is_selected ? selected : plain; }
};
const QColor kSelectedBackground(0, 120, 215);
const RowColour kNumberColour{QColor(236, 182, 19), QColor(240, 198, 70)};
const RowColour kNameColour{QColor(244, 244, 244), QColor(255, 255, 254)};
const RowColour kCategoryColour{QColor(139, 181, 226), QColor(139, 181, 226)};
const RowColour kEffectColour{QColor(155, 0, 0), QColor(255, 0, 0)};
const RowColour kArpColour{QColor(225, 131, 36), QColor(225, 131, 36)};
const RowColour kUnisonColour{QColor(202, 154, 245), QColor(221, 191, 249)};
const RowColour kTempoColour{QColor(81, 199, 255), QColor(196, 236, 255)};
const QColor kBottomLine(143, 143, 143);

enum class RowKind : uint8_t { kNameOnly, kNameAndCategory, kExpanded };

// The system font at `points`, not bold.
QFont SystemFont(int points) {
  QFont font = QGuiApplication::font();
  font.setPointSize(points);
  font.setBold(false);
  return font;
}

void Text(QPainter& g, double x, double baseline, const QString& text, int points, QColor colour) {
  g.setFont(SystemFont(points));
  g.setPen(colour);
  g.drawText(QPointF(x, baseline), text);
}

double TextWidth(const QString& text, int points) {
  return QFontMetricsF(SystemFont(points)).horizontalAdvance(text);
}

// Steps shared by the three kinds: background, number label, name; then
// the kind's own items, then the bottom line.
void PaintRow(const PX_program& p, RowKind kind, bool selected, int bank, int program, QPainter& g,
              QSize row, int right_margin) {
  const int w = row.width();
  const int h = row.height();
  g.save();
  if (selected) {
    g.fillRect(QRect(0, 0, w, h), kSelectedBackground);
  } else {
    const QImage& display = kind == RowKind::kNameOnly ? MoLCD_sm() : MoLCD();
    // A row taller than the picture stretches the whole picture.
    const int source_height = std::min(h, display.height());
    g.drawImage(QRectF(0, 0, w, h), display, QRectF(0, 0, kDisplayWidth, source_height));
  }

  const int baseline = kind == RowKind::kNameOnly ? 13 : 15;
  if (bank >= 0) Text(g, 6, baseline, Declaration_Module::FormatPrg(bank, program), 12, kNumberColour.Pick(selected));
  Text(g, 64, baseline, p.Name(), 12, kNameColour.Pick(selected));

  const int category_points = selected ? 12 : 11;
  if (kind == RowKind::kNameAndCategory) {
    Text(g, 100, 28, p.Category(), category_points, kCategoryColour.Pick(selected));
  } else if (kind == RowKind::kExpanded) {
    const QString category = p.Category();
    const double x = w >= 350 ? 90 : w - TextWidth(category, category_points) - 6;
    Text(g, x, 30, category, category_points, kCategoryColour.Pick(selected));

    const int r = w - right_margin;
    constexpr int kStatusBaseline = 42;
    if (p.Arp_A_ON()) Text(g, r - 94, kStatusBaseline, QStringLiteral("ARP"), 10, kArpColour.Pick(selected));
    if (p.is_Unison(0)) Text(g, r - 72, kStatusBaseline, QStringLiteral("UNI"), 10, kUnisonColour.Pick(selected));
    Text(g, r - 50, kStatusBaseline, p.is_BPM(), 10, kTempoColour.Pick(selected));
    Text(g, r - 126, kStatusBaseline, Miscellinous::ValDes_small_FX(p.DATA[kFx2Type]), 10,
         kEffectColour.Pick(selected));
    Text(g, r - 154, kStatusBaseline, Miscellinous::ValDes_small_FX(p.DATA[kFx1Type]), 10,
         kEffectColour.Pick(selected));
  }

  g.setPen(kBottomLine);
  g.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
  g.restore();
}

}  // namespace

void PX_program::ROW_DRAW_nn(bool selected, int bank, int program, QPainter& g, QSize row) const {
  PaintRow(*this, RowKind::kNameOnly, selected, bank, program, g, row, 0);
}

void PX_program::ROW_DRAW_ncat(bool selected, int bank, int program, QPainter& g, QSize row) const {
  PaintRow(*this, RowKind::kNameAndCategory, selected, bank, program, g, row, 0);
}

void PX_program::ROW_DRAW_exp(bool selected, int bank, int program, QPainter& g, QSize row,
                              int right_margin) const {
  PaintRow(*this, RowKind::kExpanded, selected, bank, program, g, row, right_margin);
}

QImage PX_program::Drag_Program(int bank, int program, int width, int height) const {
  QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter g(&picture);
  const QSize row(width, height);
  if (height == 20) {
    ROW_DRAW_nn(false, bank, program, g, row);
  } else if (height == 32) {
    ROW_DRAW_ncat(false, bank, program, g, row);
  } else {
    ROW_DRAW_exp(false, bank, program, g, row, 0);
  }
  return picture;
}
