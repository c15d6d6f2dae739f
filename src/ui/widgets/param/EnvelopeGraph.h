#pragma once

#include <QImage>

namespace carvelle {
class PictureBook;
class EditBuffer;
}

class QPainter;

// The small graph of a four-stage envelope (attack, decay, sustain, release)
// beside the knobs of the filter, amplifier, envelope 3 and envelope 4
// panels. The user drags its corner points; every drag step changes one
// envelope parameter of the edit buffer and sends it. The knobs of the same
// parameters and received values move the graph through the value setters.
//
// It is no widget: its group panel owns it, has it paint into its own
// picture (BackG), copies that picture onto the panel and forwards presses
// and drags in coordinates relative to (Left, Top). The panel ends a drag
// itself by clearing drag_on and Down. Not copyable.
//
// Point model (points 5..10 are computed but never drawn):
//   0 start, level 0;  1 attack end, level 127;  2 decay end at the sustain
//   level;  3 end of the sustain plateau, 80 units on, at the sustain level;
//   4 release end, level 0.
// Points 1, 2 and 4 can be grabbed; 1 and 4 move sideways only.
class EnvelopeGraph {
 public:
  static constexpr int kPoints = 13;

  // Its drags edit the program of `edit`, the edit buffer; it paints from
  // `pictures`. Both must outlive the graph.
  EnvelopeGraph(carvelle::PictureBook& pictures, carvelle::EditBuffer& edit)
      : pictures_(pictures), edit_(edit) {}
  EnvelopeGraph(const EnvelopeGraph&) = delete;
  EnvelopeGraph& operator=(const EnvelopeGraph&) = delete;

  // Sets the graph picture's place inside the box and its size, the point
  // flags and limits, Scale = (height - 6) / 127 in single precision, a new
  // picture (made, transparent, when the graph is first drawn), point 1 at
  // level 127 and the sustain plateau 80 units long. The last three
  // arguments change nothing.
  void Initialize(int eleft, int etop, int ewidth, int eheight, int lines, bool flag, bool grid);

  // value_x(index) = value, unchecked; recomputes every point's x.
  // REQUIRES: 0 <= index < kPoints.
  void SetValueX(int index, int value);
  // value_y(index) = value when min_y <= value <= max_y (else nothing changes);
  // the plateau (point 3) follows point 2; recomputes every point's y.
  // REQUIRES: 0 <= index < kPoints.
  void SetValueY(int index, int value);

  // Hand a dragged value to the edit path, which stores it, sends it and
  // shows it on the parameter's knob: x of point 1, 2, 4 edits parameter1, parameter2,
  // parameter4; y of point 2 edits parameter3. Other points do nothing.
  void ValueChangedX(int index, int value);
  void ValueChangedY(int index, int value);

  void SetBounds(int left, int top, int width, int height);
  // Attack, decay, sustain and release parameter numbers, and their NRPNs.
  void InitializePar(int p1, int p2, int p3, int p4);
  void InitializeNR(int n1, int n2, int n3, int n4);

  // PaintMeP, then draws BackG into `g` at (Left + graph_left, Top + graph_top).
  void Render(QPainter& g);
  // Draws the graph into BackG.
  void PaintMeP();

  // Grabs the first grabbable point within 6 pixels (exclusive) of (x, y),
  // box coordinates; records an undo step and starts the drag. Returns
  // whether a point was grabbed.
  bool MouseDown(int x, int y);
  // Moves the held point, one value unit per pixel; box coordinates.
  void MouseDrag(int x, int y);
  // Whether (x, y), panel coordinates, lies strictly inside the box.
  bool IsMe(int x, int y) const;

  // kind 0 attack, 1 decay, 2 sustain, 3 release; other kinds do nothing.
  void SetValue(int kind, int value);
  void SetValueS(int attack, int decay, int sustain, int release);

  // The undo key of a grab of point `index`: one run of grabs of the same
  // point of the same envelope is one undo step.
  int UndoKey(int index) const;

  // --- State, read by the host panel and by tests. -----------------------
  bool grabbable[11] = {};             // point can be grabbed
  bool keeps_level[kPoints] = {};      // point keeps its level while dragged
  int current_x = 0, current_y = 0;  // press position, box coordinates
  bool holding = false;             // a point is held; its values are shown
  int down_index = 0;
  bool drag_on = false;
  int press_value_x = 0, press_value_y = 0;      // held point's values at the press
  int graph_left = 0, graph_top = 0, graph_width = 0, graph_height = 0;
  int max_x = 0, max_y = 0, min_y = 0;
  int line_count = 0;
  float scale = 0.0f;            // pixels per value unit
  QImage background;
  int value_x[kPoints] = {};      // length of the segment ending at the point
  int value_y[kPoints] = {};      // level of the point
  int point_x[kPoints] = {};          // pixel place inside BackG
  int point_y[kPoints] = {};
  int xxx = 0, yyy = 0;          // last mouse x and y a drag step took
  int parameter1 = 0, parameter2 = 0, parameter3 = 0, parameter4 = 0;
  int nrpn1 = 0, nrpn2 = 0, nrpn3 = 0, nrpn4 = 0;
  int left_px = 0, top_px = 0, width_px = 0, height_px = 0;

 private:
  void ComputeX();
  void ComputeY();

  carvelle::PictureBook& pictures_;
  carvelle::EditBuffer& edit_;
  QSize background_size_;  // the picture's size; empty before Initialize
};
