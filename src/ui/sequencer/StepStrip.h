#pragma once

#include <QImage>

#include "model/PolySequencer.h"
#include "ui/widgets/CanvasControl.h"

class PolySequencer;

// The base of the sequencer editor's step strips under the note surface
// (tie captions, velocity lane, velocity captions): one 30-pixel column
// per step, column c showing step scroll_left + c. Each step is rendered into a
// cell picture and copied into background_picture (64 columns wide) at
// x = (step - scroll_left) * 30; painting only copies background_picture.
class StepStrip : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  static constexpr int kStepWidth = 30;
  static constexpr int kSteps = 64;

  // `sequencer`, the model the strip reads and edits through, must outlive
  // this.
  StepStrip(EditorMemory::SequencerModel& sequencer, QWidget* parent, int height);

  // The step under x: x / 30 + scroll_left, not clamped.
  int ColumnAt(int x) const { return x / kStepWidth + scroll_left; }
  // The largest first visible step: 64 - whole columns shown.
  int MaxHor() const { return kSteps - width() / kStepWidth; }
  // scroll_left := first, at most MaxHor, at least 0.
  void SetLeft(int first);
  // Invalidates one rectangle of the strip.
  void RedrawRect(int x, int y, int w, int h, bool erase);

  const QImage& Picture() const { return background_picture; }
  // A new last step renders every step again; the same one nothing.
  void UpdateLength(int last_step);

  int scroll_left = 0;
  int step_count = 0;
  int view_layer = 0;

 signals:
  void PositionChanged(int first);
  void SetMaxArea(int max_left);

 protected:
  // Scrolls to the first step `first` (PositionChanged, SetMaxArea) and
  // renders every step again.
  void ScrollAndRender(int first);
  // A cell of the strip's height on the strips' dark ground.
  QImage BlankCell() const;
  // The sequencer model over the edit buffer, or nullptr before start-up.
  PolySequencer* Seq() const;
  // The sequence's last step of this strip's layer (-1 without a model).
  int LastStep() const;
  // Copies a rendered cell to the step's column; invalidates it when
  // `redraw`.
  void StoreCell(int step, const QImage& cell, bool redraw);
  // A caption centred in a 30-pixel cell at baseline 13, 11 pixels high.
  static void DrawCaption(QImage& cell, const QString& text);
  // The column border that closes a note or a step.
  static void DrawBorder(QImage& cell);
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Renders every step again after a size change.
  virtual void RenderAll() = 0;

  QImage background_picture;

 private:
  EditorMemory::SequencerModel& sequencer_;
};
