#include "model/SequencePicture.h"

#include <QPainter>
#include <algorithm>

#include "model/PianoRollModel.h"

namespace {

constexpr QRgb kWhiteRow = 0xFF67655C;
constexpr QRgb kBlackRow = 0xFF5E5851;
constexpr QRgb kGrid = 0xFF5F5B54;
constexpr QRgb kBar = 0xFFF0A302;
// Black laid through a mask of 0x5B: it covers (255 - 91) / 255 of what
// lies below.
constexpr int kShadeAlpha = 255 - 0x5B;
// The view shows 50 notes; its first row is at most row 78 (notes 49..0).
constexpr int kLowestFirstRow = 78;
constexpr int kRowsAboveTopNote = 6;

bool IsBlackKey(int note) {
  switch (note % 12) {
    case 1: case 3: case 6: case 8: case 10: return true;
    default: return false;
  }
}

int RowY(int note) { return SequencePicture::kNoteHeight * (127 - note); }

// The note rows and step lines under every surface: the same for both
// layers.
QImage MakeGround() {
  QImage image(SequencePicture::kWidth, SequencePicture::kHeight,
               QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  for (int note = 0; note < 128; ++note) {
    p.fillRect(0, RowY(note), SequencePicture::kWidth, SequencePicture::kNoteHeight,
               QColor::fromRgb(IsBlackKey(note) ? kBlackRow : kWhiteRow));
  }
  p.setPen(QColor::fromRgb(kGrid));
  for (int step = 0; step < 64; ++step) {
    p.drawLine(SequencePicture::kStepWidth * step, 0, SequencePicture::kStepWidth * step,
               SequencePicture::kHeight);
  }
  return image;
}

// The shade over the steps after the last one.
QImage MakeShade() {
  QImage image(SequencePicture::kStepWidth, SequencePicture::kHeight,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(0, 0, 0, kShadeAlpha));
  return image;
}

}  // namespace

void StepCell::Initialize(int layer, int track, int step) {
  layer_ = layer;
  track_ = track;
  step_ = step;
}

void StepCell::SetNote(PianoRollModel& model) {
  on = false;
  note_value = 0;
  const int last = model.SequencerLen(layer_, 0);
  if (step_ > last) return;
  if (model.IsTie(layer_, track_, step_)) return;  // drawn as part of the bar before it
  tied_width = 1;
  if (step_ < 63 && model.IsTie(layer_, track_, step_ + 1))
    tied_width += model.GetNoteLength(layer_, track_, step_);
  note_value = model.GetValueNote(layer_, track_, step_);
  velocity = model.GetValueVel(layer_, track_, step_);
  on = velocity > 0;
}

void StepCell::DrawBar(QPainter& g, const PianoRollModel& model) {
  if (!on) return;
  note_value = model.GetValueNote(layer_, track_, step_);
  g.fillRect(SequencePicture::kStepWidth * step_, RowY(note_value),
             SequencePicture::kStepWidth * tied_width, SequencePicture::kNoteHeight,
             QColor::fromRgb(kBar));
}

SequencePicture::SequencePicture(PianoRollModel& model, int layer) : model_(model), layer_(layer) {
  // surface_, and the ground and shade it is drawn over, are made by the
  // first RENDER, which covers all of it.
  for (int step = 0; step < 64; ++step) {
    for (int track = 0; track < 6; ++track) Cell(track, step).Initialize(layer, track, step);
  }
}

void SequencePicture::SetNotes(int last) {
  top_note = 1;
  for (int step = 0; step <= last && step < 64; ++step) {
    for (int track = 0; track < 6; ++track) Cell(track, step).SetNote(model_);
  }
}

int SequencePicture::CenterIt(int last) {
  SetNotes(last);
  int top = 1;
  for (int step = 0; step <= last && step < 64; ++step) {
    for (int track = 0; track < 6; ++track) {
      const StepCell& cell = Cell(track, step);
      if (cell.on) top = std::max(top, cell.note_value);
    }
  }
  return top;
}

void SequencePicture::Render() {
  if (surface_.isNull()) surface_ = QImage(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&surface_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  if (ground_.isNull()) ground_ = MakeGround();
  p.drawImage(0, 0, ground_);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const int last = model_.SequencerLen(layer_, 0);
  top_note = CenterIt(last);
  for (int step = 0; step <= last; ++step) {
    for (int track = 0; track < 6; ++track) Cell(track, step).DrawBar(p, model_);
  }
  if (shade_.isNull()) shade_ = MakeShade();
  for (int step = last + 1; step < 64; ++step) p.drawImage(kStepWidth * step, 0, shade_);
}

void SequencePicture::PaintSequencer(QPainter& g, int left, int top, int, int) {
  Render();
  const int first_row = std::min(121 - top_note, kLowestFirstRow);
  // A note above 121 puts the first rows above the surface: they show the
  // top row's ground rather than anything outside the picture.
  const int missing = std::max(0, -first_row);
  if (missing > 0)
    g.fillRect(left, top, max_width, kNoteHeight * missing, QColor::fromRgb(kWhiteRow));
  const int source_y = kNoteHeight * std::max(0, first_row);
  g.drawImage(QPoint(left, top + kNoteHeight * missing), surface_,
              QRect(0, source_y, max_width, kViewHeight - kNoteHeight * missing));
  g.setPen(Qt::black);
  g.setBrush(Qt::NoBrush);
  // The outline's outer edge is (left - 1, top - 1) .. (left + max_width, top + 250).
  g.drawRect(QRect(left - 1, top - 1, max_width + 1, kViewHeight + 1));
}
