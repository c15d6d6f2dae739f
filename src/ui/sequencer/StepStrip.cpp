/*
 * Handles the picture that a row of per-step cells shares, leaving the content of the cells to the
 * deriving class through RenderAll. Scrolling or a new length updates the fields first and then
 * renders again, since each cell's place in the picture depends on scroll_left.
 */
#include "ui/sequencer/StepStrip.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/PolySequencer.h"

namespace {

constexpr QRgb kCaption = 0xFFD3D3D3;
constexpr QRgb kBorder = 0xFF4E4E4E;
constexpr QRgb kGround = 0xFF0C0C0C;

}  // namespace

void StepStrip::UpdateLength(int last_step) {
  if (last_step == step_count) return;
  step_count = last_step;
  RenderAll();
}

void StepStrip::ScrollAndRender(int first) {
  SetLeft(first);
  emit PositionChanged(first);
  emit SetMaxArea(MaxHor());
  RenderAll();
}

QImage StepStrip::BlankCell() const {
  QImage cell(kStepWidth, height(), QImage::Format_ARGB32_Premultiplied);
  cell.fill(QColor::fromRgb(kGround));
  return cell;
}

StepStrip::StepStrip(EditorMemory::SequencerModel& sequencer, QWidget* parent, int height)
    : CanvasControl(parent), sequencer_(sequencer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(736, height);
  background_picture = QImage(kSteps * kStepWidth, height, QImage::Format_ARGB32_Premultiplied);
  // RenderAll is pure virtual and cannot be called from this constructor, so the strip stays plain
  // ground until it is rendered later.
  background_picture.fill(QColor::fromRgb(kGround));
}

void StepStrip::SetLeft(int first) {
  scroll_left = first < MaxHor() ? first : MaxHor();
  if (scroll_left < 0) scroll_left = 0;
}

void StepStrip::RedrawRect(int x, int y, int w, int h, bool) { update(x, y, w, h); }

PolySequencer* StepStrip::Seq() const { return sequencer_.poly_sequencer.get(); }

int StepStrip::LastStep() const {
  const PolySequencer* seq = Seq();
  // With -1, no step passes a test of step <= LastStep().
  return seq != nullptr ? seq->SequencerLen(view_layer, 0) : -1;
}

void StepStrip::StoreCell(int step, const QImage& cell, bool redraw) {
  // With scroll_left 4, step 6 lands at 60 and step 2 at -60, where the painter clips it, so
  // callers may store scrolled-out steps too.
  const int x = (step - scroll_left) * kStepWidth;
  QPainter g(&background_picture);
  g.setCompositionMode(QPainter::CompositionMode_Source);
  g.drawImage(x, 0, cell);
  if (redraw) RedrawRect(x, 0, kStepWidth, height(), false);
}

void StepStrip::DrawCaption(QImage& cell, const QString& text) {
  QPainter g(&cell);
  QFont font = g.font();
  font.setPixelSize(11);
  g.setFont(font);
  g.setPen(QColor::fromRgb(kCaption));
  const int w = QFontMetrics(font).horizontalAdvance(text);
  // A 16-pixel text starts at 7; a 34-pixel one starts at -2 and is cut on both sides.
  g.drawText((kStepWidth - w) / 2, 13, text);
}

void StepStrip::DrawBorder(QImage& cell) {
  QPainter g(&cell);
  g.setPen(QColor::fromRgb(kBorder));
  g.drawLine(29, 0, 29, cell.height());
}

void StepStrip::resizeEvent(QResizeEvent*) {
  // The picture is never narrower than 1920 pixels, so a width change below that at the same
  // height keeps the rendered cells. A new picture starts empty and needs every step rendered
  // again.
  const int w = std::max(kSteps * kStepWidth, width());
  if (background_picture.height() == height() && background_picture.width() == w) return;
  background_picture = QImage(w, std::max(1, height()), QImage::Format_ARGB32_Premultiplied);
  background_picture.fill(QColor::fromRgb(kGround));
  RenderAll();
}

void StepStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, background_picture);
}
