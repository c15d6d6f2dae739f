// Program rows and the drag picture of ProgramRecord.
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>

#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/ProgramRecord.h"
#include "model/ProgramRows.h"
#include "model/ValueTexts.h"
#include "pictures/PictureBook.h"

namespace {

// Bytes of layer A the rows show.
constexpr int kFx1Type = 183;
constexpr int kFx2Type = 193;

// The display pictures lend their left 240 columns to every row.
constexpr int kDisplayWidth = 240;

// Colours of a row: {not selected, selected}. Every text stands out from its
// ground by a contrast ratio of at least 4.5 (the display's navy, or the
// selection's blue).
struct RowColour {
  QColor plain, selected;
  QColor Pick(bool is_selected) const { return is_selected ? selected : plain; }
};
const QColor kSelectedBackground(0, 70, 140);
const RowColour kNumberColour{QColor(236, 182, 19), QColor(240, 198, 70)};
const RowColour kNameColour{QColor(244, 244, 244), QColor(255, 255, 254)};
const RowColour kCategoryColour{QColor(139, 181, 226), QColor(196, 214, 240)};
const RowColour kEffectColour{QColor(255, 120, 110), QColor(255, 180, 170)};
const RowColour kArpColour{QColor(225, 131, 36), QColor(245, 185, 110)};
const RowColour kUnisonColour{QColor(202, 154, 245), QColor(221, 191, 249)};
const RowColour kTempoColour{QColor(81, 199, 255), QColor(196, 236, 255)};
const QColor kBottomLine(143, 143, 143);

// Places of the texts.
constexpr double kNumberLeft = 6;
constexpr double kMinNameLeft = 64;
constexpr double kColumnGap = 8;
constexpr double kMarkGap = 6;
constexpr double kRightInset = 6;
constexpr int kTextPoints = 12;
constexpr int kMarkPoints = 10;

// The system font at `points`, not bold.
QFont SystemFont(int points) {
  QFont font = QGuiApplication::font();
  font.setPointSize(points);
  font.setBold(false);
  return font;
}

double TextWidth(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }

// A text at (x, baseline) given `width` pixels; its box spans the row's
// height.
carvelle::DrawnText Placed(const QString& text, const QFont& font, QColor colour, double x, double baseline,
                           double width, int row_height) {
  return {text, font, colour, QPointF(x, baseline), QRectF(x, 0, width, row_height)};
}

// `text` placed as Placed does, as it can stand in `width` pixels: whole
// when it fits, else without its trailing blanks, else cut with an
// ellipsis, and then the text in full is kept beside it (DrawnText::whole)
// for a tool tip: a list narrower than the window's first size cannot show
// every name whole.
carvelle::DrawnText Fitted(const QString& text, const QFont& font, QColor colour, double x,
                           double baseline, double width, int row_height) {
  carvelle::DrawnText placed = Placed(text, font, colour, x, baseline, width, row_height);
  if (TextWidth(text, font) <= width) return placed;
  QString shown = text;
  while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
  placed.text = shown;
  if (TextWidth(shown, font) <= width) return placed;
  placed.text = QFontMetricsF(font).elidedText(shown, Qt::ElideRight, std::max(width, 0.0));
  placed.whole = shown.trimmed();
  return placed;
}

// Layer-A bytes the expanded style's marks read.
constexpr int kUnison = 358;
constexpr int kTempo = 386;

// Byte n of the record, or -1 when the view ends before it.
int ByteAt(std::span<const uint8_t> record, int n) {
  return n < static_cast<int>(record.size()) ? record[static_cast<size_t>(n)] : -1;
}

// The width of the widest bank number, the last slot of the widest bank
// label, in `font`.
double WidestBankNumber(const QFont& font) {
  double most = 0;
  for (int bank = 0; bank < 12; ++bank)
    most = std::max(most, TextWidth(carvelle::FormatPrg(bank, 127), font));
  return most;
}

// `category`: the program's category name, empty for a row that shows none.
carvelle::RowLabels BankLabels(const ProgramRecord& p, const QString& category, int bank,
                               int program, int right_margin) {
  carvelle::RowLabels labels;
  if (bank >= 0) labels.number = carvelle::FormatPrg(bank, program);
  labels.name = p.Name();
  labels.category = category;
  labels.right_margin = right_margin;
  return labels;
}

// The expanded style's marks, right to left from the right edge: tempo,
// unison, arpeggiator, effect 2, effect 1. Each keeps a slot as wide as its
// widest text, so that the marks of a list's rows stand in columns.
void AddMarks(std::span<const uint8_t> record, bool selected, int right, int row_height,
              carvelle::DrawnTexts& texts) {
  constexpr double kStatusBaseline = 42;
  const QFont font = SystemFont(kMarkPoints);
  const auto fx = [&](int byte) {
    const int value = ByteAt(record, byte);
    return value < 0 ? QString() : ProgramParameters::SmallFxText(value);
  };
  const int tempo = ByteAt(record, kTempo);
  struct Mark {
    QString text;
    QString widest;
    QColor colour;
  } const marks[] = {
      {tempo < 0 ? QString() : QStringLiteral("BPM ") + QString::number(tempo), QStringLiteral("BPM 888"),
       kTempoColour.Pick(selected)},
      {ByteAt(record, kUnison) > 0 ? QStringLiteral("UNI") : QString(), QStringLiteral("UNI"),
       kUnisonColour.Pick(selected)},
      {ByteAt(record, carvelle::kArpSwitchByte) > 0 ? QStringLiteral("ARP") : QString(), QStringLiteral("ARP"),
       kArpColour.Pick(selected)},
      {fx(kFx2Type), QStringLiteral("MMM"), kEffectColour.Pick(selected)},
      {fx(kFx1Type), QStringLiteral("MMM"), kEffectColour.Pick(selected)},
  };
  double slot_right = right - kRightInset;
  for (const Mark& mark : marks) {
    const double slot = std::max(TextWidth(mark.widest, font), TextWidth(mark.text, font));
    const double left = slot_right - slot;
    if (!mark.text.isEmpty()) {
      texts.push_back(Placed(mark.text, font, mark.colour, left, kStatusBaseline, slot, row_height));
    }
    slot_right = left - kMarkGap;
  }
}

}  // namespace

namespace carvelle {

RowStyle RowStyleOfHeight(int height) {
  if (height == 20) return RowStyle::kNameOnly;
  if (height == 48) return RowStyle::kExpanded;
  return RowStyle::kNameAndCategory;
}

DrawnTexts ProgramRowTexts(std::span<const uint8_t> record, RowStyle style, bool selected, const RowLabels& labels,
                           QSize row) {
  const int w = row.width();
  const int h = row.height();
  DrawnTexts texts;
  const QFont font = SystemFont(kTextPoints);
  const int baseline = style == RowStyle::kNameOnly ? 13 : 15;
  // One column for the numbers of every list, so that names stand in a
  // column after them.
  const double number_width =
      labels.number.isEmpty() ? 0 : std::max(WidestBankNumber(font), TextWidth(labels.number, font));
  const double name_left = std::max(kMinNameLeft, kNumberLeft + number_width + kColumnGap);
  if (!labels.number.isEmpty()) {
    texts.push_back(Placed(labels.number, font, kNumberColour.Pick(selected), kNumberLeft, baseline,
                           name_left - kColumnGap - kNumberLeft, h));
  }
  if (!labels.name.isEmpty()) {
    const double width = w - kRightInset - name_left;
    texts.push_back(
        Fitted(labels.name, font, kNameColour.Pick(selected), name_left, baseline, width, h));
  }

  const QFont category_font = SystemFont(selected ? 12 : 11);
  if (!labels.category.isEmpty() && style == RowStyle::kNameAndCategory) {
    constexpr double kLeft = 100;
    const double width = w - kRightInset - kLeft;
    texts.push_back(Fitted(labels.category, category_font, kCategoryColour.Pick(selected), kLeft,
                           28, width, h));
  } else if (!labels.category.isEmpty() && style == RowStyle::kExpanded) {
    const double width = TextWidth(labels.category, category_font);
    double x = labels.expanded_category_x;
    if (x < 0) x = w >= 350 ? 90 : w - width - kRightInset;
    texts.push_back(Placed(labels.category, category_font, kCategoryColour.Pick(selected), x, 30,
                           std::max(width, w - kRightInset - x), h));
  }
  if (style == RowStyle::kExpanded) AddMarks(record, selected, w - labels.right_margin, h, texts);
  return texts;
}

// The ground, the texts, then the bottom line.
void PaintProgramRow(std::span<const uint8_t> record, RowStyle style, bool selected,
                     const RowLabels& labels, PictureBook& pictures, QPainter& g, QSize row) {
  const int w = row.width();
  const int h = row.height();
  g.save();
  if (selected) {
    g.fillRect(QRect(0, 0, w, h), kSelectedBackground);
  } else {
    const QImage& display = style == RowStyle::kNameOnly ? pictures.MoLCDSm() : pictures.MoLCD();
    // A row taller than the picture stretches the whole picture.
    const int source_height = std::min(h, display.height());
    g.drawImage(QRectF(0, 0, w, h), display, QRectF(0, 0, kDisplayWidth, source_height));
  }
  for (const DrawnText& text : ProgramRowTexts(record, style, selected, labels, row)) {
    g.setFont(text.font);
    g.setPen(text.colour);
    g.drawText(text.baseline, text.text);
  }
  g.setPen(kBottomLine);
  g.drawLine(QPointF(0, h - 1), QPointF(w, h - 1));
  g.restore();
}

}  // namespace carvelle

void ProgramRecord::RowDrawNn(bool selected, int bank, int program, carvelle::PictureBook& pictures,
                              QPainter& g, QSize row) const {
  carvelle::PaintProgramRow(data_bytes, carvelle::RowStyle::kNameOnly, selected,
                            BankLabels(*this, QString(), bank, program, 0), pictures, g, row);
}

void ProgramRecord::RowDrawNcat(const carvelle::CategoryNames& names, bool selected, int bank,
                                int program, carvelle::PictureBook& pictures, QPainter& g,
                                QSize row) const {
  carvelle::PaintProgramRow(data_bytes, carvelle::RowStyle::kNameAndCategory, selected,
                            BankLabels(*this, Category(names), bank, program, 0), pictures, g, row);
}

void ProgramRecord::RowDrawExp(const carvelle::CategoryNames& names, bool selected, int bank,
                               int program, carvelle::PictureBook& pictures, QPainter& g, QSize row,
                               int right_margin) const {
  carvelle::PaintProgramRow(data_bytes, carvelle::RowStyle::kExpanded, selected,
                            BankLabels(*this, Category(names), bank, program, right_margin),
                            pictures, g, row);
}

carvelle::DrawnTexts carvelle::BankRowTexts(const CategoryNames& names,
                                            const ProgramRecord& program, RowStyle style,
                                            bool selected, int bank, int slot, QSize row,
                                            int right_margin) {
  return ProgramRowTexts(program.data_bytes, style, selected,
                         BankLabels(program, program.Category(names), bank, slot, right_margin),
                         row);
}

QImage ProgramRecord::DragProgram(const carvelle::CategoryNames& names, int bank, int program,
                                  carvelle::PictureBook& pictures, int width, int height) const {
  QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter g(&picture);
  const QSize row(width, height);
  if (height == 20) {
    RowDrawNn(false, bank, program, pictures, g, row);
  } else if (height == 32) {
    RowDrawNcat(names, false, bank, program, pictures, g, row);
  } else {
    RowDrawExp(names, false, bank, program, pictures, g, row, 0);
  }
  return picture;
}
