/*
 * Draws the scales around the note grid, with step numbers along the top, note rows down the side
 * and a plain corner between them. Each scale renders its full 64 steps or 128 notes once, then
 * scrolls by copying a different part of that picture. The step ruler also has a view-sized
 * picture, which every paint rebuilds from the full one, the scroll offset, the sequence length
 * and the marker fields.
 */
#include "ui/sequencer/SequencerRulers.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "model/NoteNames.h"
#include "model/PolySequencer.h"
#include "pictures/PictureBook.h"

namespace {

constexpr int kSteps = 64;
constexpr QRgb kPanel = 0xFF423E44;
constexpr QRgb kLine = 0xFF2D2B26;
constexpr QRgb kNumbers = 0xFFF4F4F4;
constexpr QRgb kMarker = 0xFFE2B11D;
constexpr QRgb kLabels = 0xFFE9E9E9;
// Black through a mask of 0xC0: 63 of 255.
constexpr int kShadeAlpha = 255 - 0xC0;
constexpr int kMarkerTop = 10;
constexpr int kMarkerWidth = 2;
constexpr int kMarkerHeight = 20;

}  // namespace

StepRuler::StepRuler(EditorMemory::SequencerModel& sequencer, QWidget* parent)
    : CanvasControl(parent), sequencer_(sequencer) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(20, kHeight);
  MakeHeader();
  ResizeMe(width());
}

void StepRuler::MakeHeader() {
  step_panel_ = QImage(kSteps * kStepWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  step_panel_.fill(QColor::fromRgb(kPanel));
  QPainter g(&step_panel_);
  g.setPen(QColor::fromRgb(kLine));
  for (int i = 0; i < kSteps; ++i) g.drawLine(kStepWidth * i, 0, kStepWidth * i, kHeight);
  QFont font = g.font();
  font.setPixelSize(10);
  g.setFont(font);
  g.setPen(QColor::fromRgb(kNumbers));
  const QFontMetrics metrics(font);
  for (int j = 0; j < kSteps; ++j) {
    const QString text = QString::number(j + 1);
    g.drawText((kStepWidth - metrics.horizontalAdvance(text)) / 2 + kStepWidth * j, 12, text);
  }
  shade_ = QImage(kStepWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  shade_.fill(QColor(0, 0, 0, kShadeAlpha));
}

// The zero test comes last because MaxHor turns negative once the ruler is wider than 64 columns.
// At 720 pixels 24 columns fit, so position 50 becomes 40.
void StepRuler::SetLeft(int position) {
  scroll_left = position < MaxHor() ? position : MaxHor();
  if (scroll_left < 0) scroll_left = 0;
}

void StepRuler::SetPosition(int position, bool redraw) {
  SetLeft(position);
  emit PositionChanged(position);
  emit SetMaxArea(MaxHor());
  if (redraw) RedrawAll(false);
}

// Rounding down keeps the last column whole: 740 gives 720. The picture is replaced at the same
// size, since PaintBUFF takes its extent from the picture and not from the widget.
void StepRuler::ResizeMe(int width) {
  scroll_left = 0;
  resize(std::max(1, width / kStepWidth * kStepWidth), height());
  panel_picture = QImage(this->width(), height(), QImage::Format_ARGB32_Premultiplied);
  panel_picture.fill(QColor::fromRgb(kPanel));
}

void StepRuler::UpdateLength(int last_step) {
  if (last_step == step_count) return;
  step_count = last_step;
  RedrawAll(false);
}

void StepRuler::PaintBUFF() {
  QPainter g(&panel_picture);
  // Source mode overwrites the shade and marker of the last paint instead of blending over them.
  g.setCompositionMode(QPainter::CompositionMode_Source);
  g.drawImage(QPoint(0, 0), step_panel_,
              QRect(kStepWidth * scroll_left, 0, panel_picture.width(), panel_picture.height()));
  g.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const PolySequencer* seq = sequencer_.poly_sequencer.get();
  // Without a model the last step counts as 63, so no step is shaded. With last step 15 and
  // scroll_left 4 the shade starts at 30 * 12 = 360; a negative x, when the sequence ends left of
  // the view, shades everything.
  const int last = seq != nullptr ? seq->SequencerLen(view_layer, 0) : 63;
  const int x = kStepWidth * (last + 1 - scroll_left);
  if (x < panel_picture.width())
    g.drawImage(QRect(x, 0, panel_picture.width() - x, panel_picture.height()), shade_);
  if (runner_on_)
    g.fillRect(cursor_x, kMarkerTop, kMarkerWidth, kMarkerHeight, QColor::fromRgb(kMarker));
}

void StepRuler::ShowRunnerAt(int x) {
  runner_on_ = true;
  {
    QPainter g(&panel_picture);
    g.fillRect(x, kMarkerTop, kMarkerWidth, kMarkerHeight, QColor::fromRgb(kMarker));
  }
  update(x, kMarkerTop, kMarkerWidth, kMarkerHeight);
}

// Clears the flag first, so the paint that update asks for leaves the marker out.
void StepRuler::RunnerOff(int x) {
  runner_on_ = false;
  {
    QPainter g(&panel_picture);
    g.drawImage(QPoint(x, kMarkerTop), step_panel_,
                QRect(kStepWidth * scroll_left + x, kMarkerTop, kMarkerWidth, kMarkerHeight));
  }
  update(x, kMarkerTop, kMarkerWidth, kMarkerHeight);
}

// The old marker must go while cursor_x still holds its place, or its rectangle would not be
// repainted. Step 5 with scroll_left 2 gives x = 90.
void StepRuler::RunnerPulse(int step) {
  RunnerOff(cursor_x);
  cursor_x = kStepWidth * step - kStepWidth * scroll_left;
  ShowRunnerAt(cursor_x);
}

void StepRuler::StopRunner() { RunnerOff(cursor_x); }

void StepRuler::paintEvent(QPaintEvent*) {
  PaintBUFF();
  QPainter p(this);
  p.drawImage(0, 0, panel_picture);
}

NoteColumn::NoteColumn(carvelle::PictureBook& pictures, QWidget* parent)
    : CanvasControl(parent), pictures_(pictures) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(kWidth, 320);
  MakeList();
}

void NoteColumn::MakeList() {
  // Built for the column's final width: the editor makes the column 60
  // pixels wide after it was created.
  constexpr int w = kWidth;
  note_panel_ = QImage(w, 128 * kRowHeight, QImage::Format_ARGB32_Premultiplied);
  note_panel_.fill(QColor::fromRgb(kPanel));
  QPainter g(&note_panel_);
  // An octave is 12 rows of 10 pixels, so each key picture sits 120 above the one before. The
  // eleventh starts at y = -40 with its top cut off, since 128 notes leave only 8 rows for it.
  for (int i = 1; i <= 11; ++i) g.drawImage(w - 27, 1280 - 120 * i, pictures_.SeqKeyImg());
  QFont font = g.font();
  font.setPixelSize(12);
  g.setFont(font);
  g.setPen(QColor::fromRgb(kLabels));
  // Note n fills the pixel rows 1270 - 10 * n to 1279 - 10 * n. For n = 60 the label's baseline is
  // 678 and its line lies at 680.
  for (int n = 0; n <= 120; n += 12) {
    g.drawText(4, 1278 - 10 * n, NoteNames::KeyListCol(n));
    g.drawLine(2, 1280 - 10 * n, 30, 1280 - 10 * n);
  }
}

void NoteColumn::SetTop(int top) {
  scroll_top = top < MaxVer() ? top : MaxVer();
  if (scroll_top < 0) scroll_top = 0;
}

void NoteColumn::SetPosition(int, int top, bool redraw) {
  SetTop(top);
  emit PositionChanged(top);
  emit SetMaxArea(MaxVer());
  if (redraw) RedrawAll(false);
}

// Both sizes round down but stay at least 1: a height of 325 becomes 320.
void NoteColumn::ResizeVerCnt(int width, int height) {
  scroll_top = 0;
  resize(std::max(1, width / 30 * 30), std::max(1, height / kRowHeight * kRowHeight));
}

void NoteColumn::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(QPoint(0, 0), note_panel_, QRect(0, kRowHeight * scroll_top, width(), height()));
}

RulerCorner::RulerCorner(QWidget* parent) : CanvasControl(parent) {
  resize(60, 20);
}

void RulerCorner::SeqSelectPenMode(int mode) {
  draw_mode = mode;
  emit DrawModeChange(mode);
  RedrawAll(false);
}

void RulerCorner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(0, 0, width() - 1, height() - 1, QColor::fromRgb(kPanel));
}
