/*
 * Turns envelope values into pixel points, paints them as a filled curve and turns drags of those
 * points back into parameter edits. The value setters recompute the pixel places at once, so
 * painting and hit testing read the same point_x and point_y. A press records the point, the mouse
 * position and the point's values; each drag step works out a new value from these, stores it and
 * only then sends it. SetValue and SetValueS move points without sending anything. Initialize must
 * come first, as the scale, limits and flags are zero until then.
 */
#include "ui/widgets/param/EnvelopeGraph.h"

#include <QPainter>
#include <QPolygon>

#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "pictures/PictureBook.h"

namespace {

constexpr QRgb kAreaColour = 0x6B6B6B;
constexpr QRgb kLineColour = 0xB9B9B9;
constexpr QRgb kReadoutColour = 0xCDCDCD;
// Half the side of the square around a point in which a press grabs it.
constexpr int kGrabReach = 6;

}  // namespace

void EnvelopeGraph::Initialize(int eleft, int etop, int ewidth, int eheight, int /*lines*/,
                          bool /*flag*/, bool /*grid*/) {
  graph_left = eleft;
  graph_top = etop;
  graph_width = ewidth;
  graph_height = eheight;
  line_count = 3;
  // Point 2 is left out, so it alone of the grabbable points also moves up and down.
  keeps_level[1] = keeps_level[3] = keeps_level[4] = true;
  grabbable[1] = grabbable[2] = grabbable[4] = true;
  max_x = 127;
  min_y = 0;
  max_y = 127;
  // Single precision on purpose: the pixel places below depend on it
  // (level 127 lands on y 2 of a 58-pixel graph, not on 3).
  scale = static_cast<float>(graph_height - 6) / 127.0f;
  // A new picture, made when the graph is first drawn.
  background = QImage();
  background_size_ = QSize(graph_width > 0 ? graph_width : 1, graph_height > 0 ? graph_height : 1);
  // These calls come last: they compute pixel places from the scale, and SetValueY refuses 127
  // until max_y is set.
  SetValueY(1, 127);
  SetValueX(3, 80);
}

void EnvelopeGraph::ComputeX() {
  // Each step is truncated before the next is added; the products are
  // formed in double from the single-precision Scale.
  for (int i = 1; i <= 10; ++i) {
    // Point 0 stays at x 0, and a longer segment pushes the later points right. In a 58-pixel
    // graph (scale about 0.409), attack 10 and decay 10 put points 1 and 2 at x 4 and 8, and the
    // 80-unit plateau puts point 3 at 40.
    point_x[i] = static_cast<int>(point_x[i - 1] + value_x[i] * static_cast<double>(scale));
  }
}

void EnvelopeGraph::ComputeY() {
  for (int i = 0; i <= 10; ++i) {
    point_y[i] = static_cast<int>((graph_height - 3) - value_y[i] * static_cast<double>(scale));
  }
}

void EnvelopeGraph::SetValueX(int index, int value) {
  value_x[index] = value;
  ComputeX();
}

void EnvelopeGraph::SetValueY(int index, int value) {
  if (value < min_y || value > max_y) return;
  value_y[index] = value;
  // Runs whichever index was set, so a level given to point 3 itself is replaced by point 2's.
  value_y[3] = value_y[2];
  ComputeY();
}

void EnvelopeGraph::ValueChangedX(int index, int value) {
  switch (index) {
    case 1:
      ParameterEdit::SendParamChange(edit_, 1, parameter1, -1, nrpn1, value, true);
      break;
    case 2:
      ParameterEdit::SendParamChange(edit_, 1, parameter2, -1, nrpn2, value, true);
      break;
    case 4:
      ParameterEdit::SendParamChange(edit_, 1, parameter4, -1, nrpn4, value, true);
      break;
    default:
      break;
  }
}

void EnvelopeGraph::ValueChangedY(int index, int value) {
  if (index == 2) ParameterEdit::SendParamChange(edit_, 1, parameter3, -1, nrpn3, value, true);
}

void EnvelopeGraph::SetBounds(int left, int top, int width, int height) {
  left_px = left;
  top_px = top;
  width_px = width;
  height_px = height;
}

void EnvelopeGraph::InitializePar(int p1, int p2, int p3, int p4) {
  parameter1 = p1;
  parameter2 = p2;
  parameter3 = p3;
  parameter4 = p4;
}

void EnvelopeGraph::InitializeNR(int n1, int n2, int n3, int n4) {
  nrpn1 = n1;
  nrpn2 = n2;
  nrpn3 = n3;
  nrpn4 = n4;
}

void EnvelopeGraph::Render(QPainter& g) {
  PaintMeP();
  g.drawImage(left_px + graph_left, top_px + graph_top, background);
}

void EnvelopeGraph::PaintMeP() {
  if (background_size_.isEmpty()) return;
  if (background.isNull()) {
    background = QImage(background_size_, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::transparent);
  }
  QPainter p(&background);
  // Source mode replaces the old pixels, alpha included, so the previous curve does not show
  // through transparent parts of the background picture.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, pictures_.EnvBkNew());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);

  QPolygon area;
  // drawPolygon closes the outline from point 4 back to point 0, which gives the area its base
  // line.
  for (int i = 0; i <= 4; ++i) area << QPoint(point_x[i], point_y[i]);
  p.setPen(QColor(kAreaColour));
  p.setBrush(QColor(kAreaColour));
  p.drawPolygon(area);

  p.setPen(QColor(kLineColour));
  for (int j = 0; j <= 3; ++j) p.drawLine(point_x[j], point_y[j], point_x[j + 1], point_y[j + 1]);
  p.setBrush(QColor(kLineColour));
  p.setPen(Qt::NoPen);
  for (int i = 0; i <= 4; ++i) {
    if (grabbable[i]) p.drawEllipse(point_x[i] - 2, point_y[i] - 2, 4, 4);
  }

  if (holding) {
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(QColor(kReadoutColour));
    const QString readout = QString::number(value_x[down_index]) + QStringLiteral(" , ") +
                            QString::number(value_y[down_index]);
    // Keeps the text from being cut off at the top: in a 58-pixel graph point 1 sits at y 2, and
    // its readout is drawn at 15.
    const int baseline = point_y[down_index] < 15 ? 15 : point_y[down_index];
    p.drawText(point_x[down_index] + 5, baseline, readout);
  }
}

// Parameter 20 and point 2 give 20214. For the points a press can grab, the part after the
// parameter is at most 414, so keys of different parameters never meet.
int EnvelopeGraph::UndoKey(int index) const {
  // The envelope's attack parameter tells the four envelopes (and both
  // layers) apart, so a grab in another envelope starts its own undo step.
  return parameter1 * 1000 + index * 100 + 14;
}

bool EnvelopeGraph::MouseDown(int x, int y) {
  drag_on = false;
  for (int i = 0; i <= line_count + 1; ++i) {
    const int px = point_x[i] + graph_left;
    const int py = point_y[i] + graph_top;
    // Where points overlap, the lowest index wins: with decay 0 and sustain 127, point 2 lies
    // under point 1 and a press takes point 1.
    if (px - kGrabReach < x && x < px + kGrabReach && py - kGrabReach < y &&
        y < py + kGrabReach && grabbable[i]) {
      edit_.undo_history().AddOnce(UndoKey(i), carvelle::EditCommand::kEnvelope);
      down_index = i;
      holding = true;
      current_y = y;
      current_x = x;
      drag_on = true;
      press_value_x = value_x[i];
      press_value_y = value_y[i];
      return true;
    }
  }
  return false;
}

void EnvelopeGraph::MouseDrag(int x, int y) {
  if (!drag_on) return;
  if (x != xxx) {
    xxx = x;
    // Counted from the press, not from the last step, so clamped steps leave no error behind:
    // pressed at x 100 with value 40, a move to 112 gives 52.
    int candidate = x - current_x + press_value_x;
    if (candidate > max_x) candidate = max_x;
    if (candidate < 0) candidate = 0;
    // An unchanged x (the point held at 0 or 127) still lets the level
    // follow the mouse below.
    if (candidate != value_x[down_index]) {
      SetValueX(down_index, candidate);
      ValueChangedX(down_index, value_x[down_index]);
    }
  }
  if (y != yyy && !keeps_level[down_index]) {
    yyy = y;
    int candidate = current_y - y + press_value_y;  // moving up raises the level
    // SetValueY drops a level outside the limits, so without this clamp a fast drag past the top
    // would stop short of 127.
    if (candidate > max_y) candidate = max_y;
    if (candidate < min_y) candidate = min_y;
    if (candidate != value_y[down_index]) {
      SetValueY(down_index, candidate);
      ValueChangedY(down_index, value_y[down_index]);
    }
  }
}

bool EnvelopeGraph::IsMe(int x, int y) const {
  return left_px < x && x < left_px + width_px && top_px < y && y < top_px + height_px;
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
