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

// The system font at `points`, not bold.
QFont SystemFont(int points) {
  // Asked for at each call, so rows follow a change of the application's font.
  QFont font = QGuiApplication::font();
  font.setPointSize(points);
  font.setBold(false);
  return font;
}

// Draws from x rightwards on the given baseline. Empty text draws nothing, so callers can pass
// missing labels without a test. The font and pen stay set on the painter afterwards.
void Text(QPainter& g, double x, double baseline, const QString& text, int points, QColor colour) {
  if (text.isEmpty()) return;
  g.setFont(SystemFont(points));
  g.setPen(colour);
  g.drawText(QPointF(x, baseline), text);
}

// Right for placing text only when `points` equals the size it is then drawn in.
double TextWidth(const QString& text, int points) {
  return QFontMetricsF(SystemFont(points)).horizontalAdvance(text);
}

// Layer-A bytes the expanded style's marks read.
constexpr int kUnison = 358;
constexpr int kTempo = 386;

// Byte n of the record, or -1 when the view ends before it.
int ByteAt(std::span<const uint8_t> record, int n) {
  // -1 cannot be a stored byte, so callers can tell a missing byte from a stored 0.
  return n < static_cast<int>(record.size()) ? record[static_cast<size_t>(n)] : -1;
}

carvelle::RowLabels BankLabels(const PX_program& p, int bank, int program, int right_margin) {
  carvelle::RowLabels labels;
  // A negative bank leaves the number empty; the name keeps its column all the same.
  if (bank >= 0) labels.number = Declaration_Module::FormatPrg(bank, program);
  labels.name = p.Name();
  labels.category = p.Category();
  labels.right_margin = right_margin;
  return labels;
}

}  // namespace

namespace carvelle {

RowStyle RowStyleOfHeight(int height) {
  // Only the exact heights 20 and 48 select their styles; any other height, 32 included, gets name
  // and category.
  if (height == 20) return RowStyle::kNameOnly;
  if (height == 48) return RowStyle::kExpanded;
  return RowStyle::kNameAndCategory;
}

// Steps shared by the three styles: background, number, name; then the
// style's own items, then the bottom line.
void PaintProgramRow(std::span<const uint8_t> record, RowStyle style, bool selected, const RowLabels& labels,
                     QPainter& g, QSize row) {
  const int w = row.width();
  const int h = row.height();
  g.save();
  if (selected) {
    g.fillRect(QRect(0, 0, w, h), kSelectedBackground);
  } else {
    const QImage& display = style == RowStyle::kNameOnly ? MoLCD_sm() : MoLCD();
    // A row taller than the picture stretches the whole picture.
    const int source_height = std::min(h, display.height());
    // Only the width is always scaled: a row 480 wide shows each of the 240 columns twice as wide,
    // while a row no taller than the picture takes its top lines at their own height.
    g.drawImage(QRectF(0, 0, w, h), display, QRectF(0, 0, kDisplayWidth, source_height));
  }

  const int baseline = style == RowStyle::kNameOnly ? 13 : 15;
  Text(g, 6, baseline, labels.number, 12, kNumberColour.Pick(selected));
  Text(g, 64, baseline, labels.name, 12, kNameColour.Pick(selected));

  // Used for measuring as well as drawing below, so that a right-aligned category still ends at
  // its margin when selected.
  const int category_points = selected ? 12 : 11;
  if (style == RowStyle::kNameAndCategory) {
    Text(g, 100, 28, labels.category, category_points, kCategoryColour.Pick(selected));
  } else if (style == RowStyle::kExpanded) {
    double x = labels.expanded_category_x;
    // A negative x means automatic: column 90 in rows at least 350 wide, otherwise right-aligned 6
    // pixels from the edge. With width 300 and a text 80 wide, x is 300 - 80 - 6 = 214.
    if (x < 0) x = w >= 350 ? 90 : w - TextWidth(labels.category, category_points) - 6;
    Text(g, x, 30, labels.category, category_points, kCategoryColour.Pick(selected));

    // The status marks have fixed places counted back from r, so a missing one leaves a gap and
    // the margin moves them all together. With width 400 and no margin they start at 246 and 274
    // (effects), 306 (ARP), 328 (UNI) and 350 (BPM).
    const int r = w - labels.right_margin;
    constexpr int kStatusBaseline = 42;
    const auto fx = [&](int byte) {
      const int value = ByteAt(record, byte);
      return value < 0 ? QString() : Miscellinous::ValDes_small_FX(value);
    };
    const int tempo = ByteAt(record, kTempo);
    // A byte missing from a short record reads as -1 and so counts as off, here and for UNI.
    if (ByteAt(record, carvelle::kArpSwitchByte) > 0) {
      Text(g, r - 94, kStatusBaseline, QStringLiteral("ARP"), 10, kArpColour.Pick(selected));
    }
    if (ByteAt(record, kUnison) > 0) Text(g, r - 72, kStatusBaseline, QStringLiteral("UNI"), 10, kUnisonColour.Pick(selected));
    Text(g, r - 50, kStatusBaseline, tempo < 0 ? QString() : QStringLiteral("BPM ") + QString::number(tempo), 10,
         kTempoColour.Pick(selected));
    Text(g, r - 126, kStatusBaseline, fx(kFx2Type), 10, kEffectColour.Pick(selected));
    Text(g, r - 154, kStatusBaseline, fx(kFx1Type), 10, kEffectColour.Pick(selected));
  }

  g.setPen(kBottomLine);
  g.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
  g.restore();
}

}  // namespace carvelle

// Passes margin 0, as ROW_DRAW_ncat does, because only the expanded style uses it.
void PX_program::ROW_DRAW_nn(bool selected, int bank, int program, QPainter& g, QSize row) const {
  carvelle::PaintProgramRow(DATA, carvelle::RowStyle::kNameOnly, selected, BankLabels(*this, bank, program, 0), g,
                            row);
}

void PX_program::ROW_DRAW_ncat(bool selected, int bank, int program, QPainter& g, QSize row) const {
  carvelle::PaintProgramRow(DATA, carvelle::RowStyle::kNameAndCategory, selected,
                            BankLabels(*this, bank, program, 0), g, row);
}

void PX_program::ROW_DRAW_exp(bool selected, int bank, int program, QPainter& g, QSize row,
                              int right_margin) const {
  carvelle::PaintProgramRow(DATA, carvelle::RowStyle::kExpanded, selected,
                            BankLabels(*this, bank, program, right_margin), g, row);
}

QImage PX_program::Drag_Program(int bank, int program, int width, int height) const {
  // At least one pixel each way, since a QImage without size is null and cannot be painted on.
  QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined contents, so it is cleared before painting.
  picture.fill(Qt::transparent);
  QPainter g(&picture);
  const QSize row(width, height);
  // Here every height other than 20 and 32 gives the expanded row, whereas RowStyleOfHeight falls
  // back to name and category: a height of 40 differs between the two.
  if (height == 20) {
    ROW_DRAW_nn(false, bank, program, g, row);
  } else if (height == 32) {
    ROW_DRAW_ncat(false, bank, program, g, row);
  } else {
    ROW_DRAW_exp(false, bank, program, g, row, 0);
  }
  return picture;
}
