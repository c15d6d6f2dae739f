/*
 * Draws a row of numbered step cells and highlights one of them as the play position. The setters
 * store the first visible step, the last step of the sequence or the marker and request a repaint;
 * paintEvent then draws the row from those three values. Steps count from 0 internally.
 */
#include "sequencer/ui/SqS_Hor_Control.h"

#include <QPainter>

SqS_Hor_Control::SqS_Hor_Control(QWidget* parent) : QWidget(parent) {
  setFixedHeight(kHeight);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SqS_Hor_Control::SetPosition(int left) {
  pLeft = left;
  update();
}

void SqS_Hor_Control::upDateLen(int last_step) {
  if (last_step == SeqLen) return;
  SeqLen = last_step;
  update();
}

void SqS_Hor_Control::runner_Pulse(int step) {
  if (step == marker_) return;
  // Only the two columns involved are repainted.
  const int old = marker_;
  marker_ = step;
  // A marker of -1 means none is shown, so there is no old cell to clear.
  if (old >= 0) update((old - pLeft) * kStepWidth, 0, kStepWidth, kHeight);
  update((step - pLeft) * kStepWidth, 0, kStepWidth, kHeight);
}

void SqS_Hor_Control::runner_Stop() {
  if (marker_ < 0) return;
  const int old = marker_;
  marker_ = -1;
  update((old - pLeft) * kStepWidth, 0, kStepWidth, kHeight);
}

void SqS_Hor_Control::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0x30, 0x2E, 0x2A));
  QFont font = p.font();
  font.setPixelSize(10);
  p.setFont(font);
  // With pLeft 4, step 6 lands at x = 60 and is labelled 7.
  for (int step = pLeft; step < 64; ++step) {
    const int x = (step - pLeft) * kStepWidth;
    if (x > width()) break;
    const QRect cell(x, 0, kStepWidth, kHeight);
    if (step > SeqLen) p.fillRect(cell, QColor(0x18, 0x17, 0x15));
    if (step == marker_) p.fillRect(cell.adjusted(1, 2, -1, -2), QColor(0xF0, 0xA3, 0x02));
    p.setPen(QColor(0x2D, 0x2B, 0x26));
    p.drawLine(x, 0, x, kHeight);
    p.setPen(step == marker_ ? QColor(Qt::black) : QColor(0xDD, 0xDD, 0xDD));
    p.drawText(cell, Qt::AlignCenter, QString::number(step + 1));
  }
}
