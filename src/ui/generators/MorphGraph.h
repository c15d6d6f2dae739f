#pragma once

#include <QColor>
#include <QImage>
#include <array>

#include "services/GeneratorEngine.h"

class QPainter;

namespace carvelle {

class PictureBook;

// The morpher's graph: for every column, a mark at program A's, program B's
// and the shown step's value, in the colour of the column's group, over the
// graph's background picture. The picture is kept between drawings.
class MorphGraph {
 public:
  static constexpr int kMarkHeight = 4;
  static constexpr int kColours = 257;

  // A black picture of `width` x `height`, copied to (left, top) of the
  // painter it draws into. The background comes from `pictures`, which
  // outlives the graph.
  MorphGraph(PictureBook& pictures, int left, int top, int width, int height);

  // Draws the marks of `columns` over the background and copies the picture
  // into `g`; nothing at all for fewer than two columns.
  void Draw(QPainter& g, const GeneratorEngine::GraphColumns& columns);

  const QImage& Picture() const { return picture_; }
  // The colour of group `index`: the group colours, then a ramp from 32 to 127.
  QColor Colour(int index) const { return colours_[static_cast<size_t>(index)]; }
  // The width of one column in the last drawing, in pixels.
  float ColumnWidth() const { return column_width_; }

 private:
  PictureBook& pictures_;
  int left_;
  int top_;
  int width_;
  QImage picture_;
  std::array<QColor, kColours> colours_{};
  float column_width_ = 0.0F;
};

}  // namespace carvelle
