#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace carvelle {

// One text a self-painted control or row draws: the text, the font and
// colour it is drawn in, the point its baseline starts at and the rectangle
// the control gives it, all in the control's own coordinates. Controls
// answer these read-only, from the same layout their painting uses, so that
// a check can hold every text against its rectangle and its neighbours.
// Intentionally copyable.
struct DrawnText {
  QString text;
  QFont font;
  QColor colour;
  QPointF baseline;
  QRectF box;
  // Qt::AlignmentFlag and Qt::TextFlag values of a text drawn into its box
  // (wrapped, for one); 0 for one line drawn from its baseline.
  int flags = 0;
  // The text in full where `text` is cut short to fit its box (with an
  // ellipsis); empty where `text` is whole.
  QString whole = {};
};

using DrawnTexts = std::vector<DrawnText>;

// The texts of `texts` that are drawn cut short, in full, one a line; empty
// when every text is whole.
inline QString CutTextsInFull(const DrawnTexts& texts) {
  QString lines;
  for (const DrawnText& text : texts) {
    if (text.whole.isEmpty()) continue;
    if (!lines.isEmpty()) lines += QLatin1Char('\n');
    lines += text.whole;
  }
  return lines;
}

}  // namespace carvelle
