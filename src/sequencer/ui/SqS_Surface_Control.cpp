/*
 * Composes a scrollable note grid in an off-screen image and copies that to the widget on paint.
 * Resizing, and scrolling when asked to redraw, go through SET_SURFACE, which rebuilds the image
 * in layers: prepared grid, notes from the edit buffer, range tint. pLeft and pTop are the origin
 * shared by drawing and hit testing.
 */
#include "sequencer/ui/SqS_Surface_Control.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "model/Declaration_Module.h"
#include "sequencer/SeqPolyClass.h"
#include "sequencer/Sequen_Module.h"

namespace {

constexpr int kSteps = 64;
constexpr int kNotes = 128;
constexpr QRgb kSharpRow = 0xFF504C46;
constexpr QRgb kRow = 0xFF68645B;
constexpr QRgb kGrid = 0xFF2D2B26;
// The range tint: 0x0080C0 through a mask of 0xE4, about 11 % opaque.
constexpr int kTintAlpha = 255 - 0xE4;

}  // namespace

SqS_Surface_Control::SqS_Surface_Control(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  BSURF = QImage(20, 20, QImage::Format_ARGB32_Premultiplied);
  BSURF.fill(Qt::black);
  Make_Surface();
  Initialized = true;
}

void SqS_Surface_Control::Make_Surface() {
  for (int k = 0; k <= 10; ++k) {
    for (int i : {1, 3, 6, 8, 10}) {
      // The octave at 120 is incomplete: i = 8 and 10 would give 128 and 130, past the end of
      // Sharp.
      if (12 * k + i < kNotes) Sharp[static_cast<size_t>(12 * k + i)] = true;
    }
  }
  PAP = QImage(kSteps * kStepWidth, kNotes * kRowHeight, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&PAP);
  for (int n = 0; n < kNotes; ++n) {
    p.fillRect(0, (127 - n) * kRowHeight, PAP.width(), kRowHeight, QColor::fromRgb(Sharp[n] ? kSharpRow : kRow));
  }
  p.setPen(QColor::fromRgb(kGrid));
  for (int j = 0; j < kSteps; ++j) p.drawLine(j * kStepWidth, 0, j * kStepWidth, PAP.height());
  for (int k = 0; k <= kNotes; ++k) p.drawLine(0, k * kRowHeight, PAP.width(), k * kRowHeight);
}

int SqS_Surface_Control::getCol(int x) const { return std::min(63, x / kStepWidth + pLeft); }

// Rows count down from note 127: y = 25 with pTop 40 gives 127 - 2 - 40 = note 85.
int SqS_Surface_Control::getRow(int y) const { return std::max(0, 127 - y / kRowHeight - pTop); }

// Velocity must be 0 to 127 to keep the channels within 0 to 255: for the current track, 127 gives
// (255, 1, 1) and 1 gives (129, 64, 253).
QColor SqS_Surface_Control::Track_Color(int track, int velocity) {
  const int t = 64 - velocity / 2;
  if (track == Sequen_Module::Cur_Track) return QColor(velocity + 128, t, 255 - 2 * velocity);
  return QColor(t, t, velocity + 128);
}

void SqS_Surface_Control::SetPosition(int track, int left, int top, bool redraw) {
  (void)track;
  // Max_HOR can turn negative on a widget wider than the grid, and std::clamp needs an upper bound
  // not below the lower. At 900 pixels the limit is step 34.
  pLeft = std::clamp(left, 0, std::max(0, Max_HOR()));
  pTop = std::clamp(top, 0, std::max(0, Max_VER()));
  if (redraw) SET_SURFACE();
}

void SqS_Surface_Control::ResizeSurf(int width, int height) {
  if (width < 1 || height < 1) return;
  // Must precede the clamps below, as Max_HOR and Max_VER read the widget's size.
  resize(width, height);
  BSURF = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  BSURF.fill(Qt::black);
  // A larger surface may show more rows and steps than the old position
  // leaves below the grid's end.
  pLeft = std::clamp(pLeft, 0, std::max(0, Max_HOR()));
  pTop = std::clamp(pTop, 0, std::max(0, Max_VER()));
  SET_SURFACE();
}

void SqS_Surface_Control::PaintSurface_Col(int step) {
  const int x = (step - pLeft) * kStepWidth;
  if (x < 0) return;
  QPainter p(&BSURF);
  // Source mode replaces the notes and tint already there. Grid columns all look alike, so the
  // first visible one serves every step.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(x, 0), PAP, QRect(pLeft * kStepWidth, pTop * kRowHeight, kStepWidth, BSURF.height()));
}

void SqS_Surface_Control::PAINT_A_NOTE(int track, int step) {
  const SeqPolyClass* seq = Declaration_Module::EVL_SEQ.get();
  if (!Initialized || seq == nullptr || step > seq->SequencerLen(Layer_ID, 0)) return;
  const bool tie = seq->is_Tie(Layer_ID, track, step);
  const int root = tie ? seq->find_TieRoot(Layer_ID, track, step) : step;
  const int note = seq->get_Value_Note(Layer_ID, track, root);
  const int velocity = seq->get_Value_Vel(Layer_ID, track, root);
  const int x = (step - pLeft) * kStepWidth + 1;
  const int y = (127 - note - pTop) * kRowHeight + 1;
  if (x < -kStepWidth || x >= BSURF.width() + kStepWidth || y < 0 || velocity == 0) return;
  QPainter p(&BSURF);
  const QColor colour = Track_Color(track, velocity);
  if (tie) {
    // Starts 3 pixels further left than a plain note, so it joins the bar before it, which ends at
    // pixel 28 of its column.
    p.fillRect(x - 2, y + 1, 30, 7, colour);
  } else {
    p.fillRect(x + 1, y + 1, 27, 7, colour);
  }
}

// Later tracks cover earlier ones on the same note. Nothing is erased here, so a changed step
// needs PaintSurface_Col first.
void SqS_Surface_Control::PAINT_NOTE(int step, bool redraw) {
  for (int track = 0; track < 6; ++track) PAINT_A_NOTE(track, step);
  if (redraw) D_R_A_W();
}

void SqS_Surface_Control::Paint_Selected() {
  const SeqPolyClass* seq = Declaration_Module::EVL_SEQ.get();
  if (seq == nullptr) return;
  QPainter p(&BSURF);
  const QColor tint(0x00, 0x80, 0xC0, kTintAlpha);
  for (int s = 0; s < kSteps; ++s) {
    if (seq->SeqFunStart <= s && s <= seq->SeqFunEnd) p.fillRect((s - pLeft) * kStepWidth, 0, kStepWidth, BSURF.height(), tint);
  }
}

void SqS_Surface_Control::SET_SURFACE() {
  if (const SeqPolyClass* seq = Declaration_Module::EVL_SEQ.get()) SeqLen = seq->SequencerLen(Layer_ID, 0);
  for (int s = 0; s < kSteps; ++s) PaintSurface_Col(s);
  for (int s = 0; s < kSteps; ++s) PAINT_NOTE(s, false);
  // The tint is translucent and goes over the notes; the fresh grid of each rebuild keeps it from
  // building up.
  if (HasStepsSelected) Paint_Selected();
  D_R_A_W();
}

void SqS_Surface_Control::D_R_A_W() { update(); }

void SqS_Surface_Control::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, BSURF);
}
