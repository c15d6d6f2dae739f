/*
 * Draws a morph as coloured outlines, three per column, into an image that is kept between calls
 * and then copied to the caller's painter. The constructor fills the colour table and the black
 * image; Draw repaints the background and looks up each column's colour by its group number. A
 * column's three marks share one pen, so they differ by height alone.
 */
#include "ui/generators/MorphGraph.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>

#include "pictures/PictureBook.h"

namespace carvelle {

namespace {

// Group colours of the graph (index = group number), then a ramp.
constexpr std::array<QRgb, 32> kGroupColours = {
    0xFFFFFF, 0x11EEE9, 0xEDCE96, 0xFF8000, 0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB,
    0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A, 0x35FF35, 0xFF9DCE, 0x9F9FFF, 0xC2BFF0,
    0xF0F000, 0xCCCCFF, 0xDDEEEA, 0xC0C0C0, 0xC0C0C0, 0x11EEE9, 0xEDCE96, 0xFF8000,
    0xFFFF00, 0x00FFFF, 0x00FF40, 0xFD93BB, 0xFF8040, 0xC0C0C0, 0x20B7FF, 0xFFA54A};
constexpr int kRampFirst = 32;
constexpr int kRampLast = 127;

}  // namespace

MorphGraph::MorphGraph(PictureBook& pictures, int left, int top, int width, int height)
    : pictures_(pictures),
      left_(left),
      top_(top),
      width_(width),
      picture_(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32) {
  picture_.fill(Qt::black);
  // QColor ignores the alpha bits of a QRgb, so these entries without alpha still come out opaque.
  for (size_t i = 0; i < kGroupColours.size(); ++i) colours_[i] = QColor(kGroupColours[i]);
  // Group 32 gives (64, 64, 192) and group 127 gives (254, 254, 2).
  for (int i = kRampFirst; i <= kRampLast; ++i) colours_[static_cast<size_t>(i)] = QColor(2 * i, 2 * i, 256 - 2 * i);
}

void MorphGraph::Draw(QPainter& g, const GeneratorEngine::GraphColumns& columns) {
  const int last = static_cast<int>(columns.program_a.size()) - 1;
  column_width_ = static_cast<float>(static_cast<double>(width_) / last);
  if (last < 1) return;
  QPainter picture(&picture_);
  picture.drawImage(QPoint(0, 2), pictures_.MorphPic());
  picture.setBrush(Qt::NoBrush);
  // Outlines exactly one column wide and kMarkHeight high.
  const double width = std::max(0.0, static_cast<double>(column_width_) - 1.0);
  for (int i = 0; i <= last; ++i) {
    const size_t k = static_cast<size_t>(i);
    // An out-of-range group takes the nearest end of the table, 0 or 256, instead of reading past
    // it.
    const int group = std::clamp(columns.group[k], 0, kColours - 1);
    picture.setPen(QPen(colours_[static_cast<size_t>(group)], 0));
    const double x = i * static_cast<double>(column_width_);
    for (int y : {columns.program_a[k], columns.program_b[k], columns.shown[k]}) {
      picture.drawRect(QRectF(x, y, width, kMarkHeight - 1));
    }
  }
  picture.end();
  g.drawImage(QPoint(left_, top_), picture_);
}

}  // namespace carvelle
