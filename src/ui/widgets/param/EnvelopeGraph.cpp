#include "ui/widgets/param/EnvelopeGraph.h"

#include <QPainter>
#include <QPolygon>

#include "model/ParameterEdit.h"
#include "model/SessionHistory.h"
#include "pictures/Pictures.h"

namespace {

constexpr QRgb kAreaColour = 0x6B6B6B;
constexpr QRgb kLineColour = 0xB9B9B9;
constexpr QRgb kReadoutColour = 0xCDCDCD;
// Half the side of the square around a point in which a press grabs it.
constexpr int kGrabReach = 6;

}  // namespace

void EnvelopeGraph::Initialize(int eleft, int etop, int ewidth, int eheight, int /*lines*/,
                          bool /*flag*/, bool /*grid*/) {
  Eleft = eleft;
  ETop = etop;
  EWidth = ewidth;
  EHeight = eheight;
  NumberOfLines = 3;
  SkipY[1] = SkipY[3] = SkipY[4] = true;
  Box[1] = Box[2] = Box[4] = true;
  MaxX = 127;
  MinY = 0;
  MaxY = 127;
  // Single precision on purpose: the pixel places below depend on it
  // (level 127 lands on y 2 of a 58-pixel graph, not on 3).
  Scale = static_cast<float>(EHeight - 6) / 127.0f;
  BackG = QImage(EWidth > 0 ? EWidth : 1, EHeight > 0 ? EHeight : 1,
                 QImage::Format_ARGB32_Premultiplied);
  BackG.fill(Qt::transparent);
  SetValueY(1, 127);
  SetValueX(3, 80);
}

void EnvelopeGraph::ComputeX() {
  // Each step is truncated before the next is added; the products are
  // formed in double from the single-precision Scale.
  for (int i = 1; i <= 10; ++i) {
    XX[i] = static_cast<int>(XX[i - 1] + ValueX[i] * static_cast<double>(Scale));
  }
}

void EnvelopeGraph::ComputeY() {
  for (int i = 0; i <= 10; ++i) {
    YY[i] = static_cast<int>((EHeight - 3) - ValueY[i] * static_cast<double>(Scale));
  }
}

void EnvelopeGraph::SetValueX(int index, int value) {
  ValueX[index] = value;
  ComputeX();
}

void EnvelopeGraph::SetValueY(int index, int value) {
  if (value < MinY || value > MaxY) return;
  ValueY[index] = value;
  ValueY[3] = ValueY[2];
  ComputeY();
}

void EnvelopeGraph::ValueChangedX(int index, int value) {
  switch (index) {
    case 1:
      ParameterEdit::SendParamChange(1, Par1, -1, NRPN1, value, true);
      break;
    case 2:
      ParameterEdit::SendParamChange(1, Par2, -1, NRPN2, value, true);
      break;
    case 4:
      ParameterEdit::SendParamChange(1, Par4, -1, NRPN4, value, true);
      break;
    default:
      break;
  }
}

void EnvelopeGraph::ValueChangedY(int index, int value) {
  if (index == 2) ParameterEdit::SendParamChange(1, Par3, -1, NRPN3, value, true);
}

void EnvelopeGraph::setBounds(int left, int top, int width, int height) {
  Left = left;
  Top = top;
  Width = width;
  Height = height;
}

void EnvelopeGraph::InitializePar(int p1, int p2, int p3, int p4) {
  Par1 = p1;
  Par2 = p2;
  Par3 = p3;
  Par4 = p4;
}

void EnvelopeGraph::InitializeNR(int n1, int n2, int n3, int n4) {
  NRPN1 = n1;
  NRPN2 = n2;
  NRPN3 = n3;
  NRPN4 = n4;
}

void EnvelopeGraph::Render(QPainter& g) {
  PaintMeP();
  g.drawImage(Left + Eleft, Top + ETop, BackG);
}

void EnvelopeGraph::PaintMeP() {
  if (BackG.isNull()) return;
  QPainter p(&BackG);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, EnvBkNew());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);

  QPolygon area;
  for (int i = 0; i <= 4; ++i) area << QPoint(XX[i], YY[i]);
  p.setPen(QColor(kAreaColour));
  p.setBrush(QColor(kAreaColour));
  p.drawPolygon(area);

  p.setPen(QColor(kLineColour));
  for (int j = 0; j <= 3; ++j) p.drawLine(XX[j], YY[j], XX[j + 1], YY[j + 1]);
  p.setBrush(QColor(kLineColour));
  p.setPen(Qt::NoPen);
  for (int i = 0; i <= 4; ++i) {
    if (Box[i]) p.drawEllipse(XX[i] - 2, YY[i] - 2, 4, 4);
  }

  if (Down) {
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(QColor(kReadoutColour));
    const QString readout =
        QString::number(ValueX[DownIndex]) + QStringLiteral(" , ") + QString::number(ValueY[DownIndex]);
    const int baseline = YY[DownIndex] < 15 ? 15 : YY[DownIndex];
    p.drawText(XX[DownIndex] + 5, baseline, readout);
  }
}

int EnvelopeGraph::UndoKey(int index) const {
  // The envelope's attack parameter tells the four envelopes (and both
  // layers) apart, so a grab in another envelope starts its own undo step.
  return Par1 * 1000 + index * 100 + 14;
}

bool EnvelopeGraph::MouseDown(int x, int y) {
  DragOn = false;
  for (int i = 0; i <= NumberOfLines + 1; ++i) {
    const int px = XX[i] + Eleft;
    const int py = YY[i] + ETop;
    if (px - kGrabReach < x && x < px + kGrabReach && py - kGrabReach < y &&
        y < py + kGrabReach && Box[i]) {
      SessionHistory::State().undo_history.AddOnce(UndoKey(i), carvelle::EditCommand::kEnvelope);
      DownIndex = i;
      Down = true;
      CurrentY = y;
      CurrentX = x;
      DragOn = true;
      DValX = ValueX[i];
      DvalY = ValueY[i];
      return true;
    }
  }
  return false;
}

void EnvelopeGraph::MouseDrag(int x, int y) {
  if (!DragOn) return;
  if (x != xxx) {
    xxx = x;
    int candidate = x - CurrentX + DValX;
    if (candidate > MaxX) candidate = MaxX;
    if (candidate < 0) candidate = 0;
    // An unchanged x (the point held at 0 or 127) still lets the level
    // follow the mouse below.
    if (candidate != ValueX[DownIndex]) {
      SetValueX(DownIndex, candidate);
      ValueChangedX(DownIndex, ValueX[DownIndex]);
    }
  }
  if (y != yyy && !SkipY[DownIndex]) {
    yyy = y;
    int candidate = CurrentY - y + DvalY;  // moving up raises the level
    if (candidate > MaxY) candidate = MaxY;
    if (candidate < MinY) candidate = MinY;
    if (candidate != ValueY[DownIndex]) {
      SetValueY(DownIndex, candidate);
      ValueChangedY(DownIndex, ValueY[DownIndex]);
    }
  }
}

bool EnvelopeGraph::IsMe(int x, int y) const {
  return Left < x && x < Left + Width && Top < y && y < Top + Height;
}

void EnvelopeGraph::SetValue(int kind, int value) {
  switch (kind) {
    case 0:
      SetValueX(1, value);
      break;
    case 1:
      SetValueX(2, value);
      break;
    case 2:
      SetValueY(2, value);
      break;
    case 3:
      SetValueX(4, value);
      break;
    default:
      break;
  }
}

void EnvelopeGraph::SetValueS(int attack, int decay, int sustain, int release) {
  SetValueX(1, attack);
  SetValueX(2, decay);
  SetValueY(2, sustain);
  SetValueX(4, release);
}
