#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "model/ParamDef.h"

class QFont;
class QPainter;

namespace carvelle {

class PictureBook;

// What every drawn value control shares: the program parameters'
// ParameterWidget and the global settings' SettingControl are both one of these,
// under the names the rest of the program uses everywhere. It holds the
// definition (carvelle::ParamDef), the shown value, the state of the gesture
// under way and the drawing state, and does the arithmetic, the definition
// and the gesture steps that do not depend on what a control is for. What a
// committed value does, which kinds a control knows and how it looks stay
// with the two controls.
//
// No virtual functions and no heap memory of its own: the program table
// holds 4096 of these. It is no widget: its host draws its picture and
// forwards the mouse to it, in coordinates relative to (Left, Top).
// Objects are identities, reached by pointer, and are not copied; every
// field starts at 0, false, empty or a null picture.
class VirtualControl : public ParamDef {
 public:
  // Slider thumb height in pixels.
  static constexpr int kThumbSize = 31;

  VirtualControl(const VirtualControl&) = delete;
  VirtualControl& operator=(const VirtualControl&) = delete;

  // Defines the control. Stores the twelve values in param_index, Group,
  // Caption, Left, Top, Width, Height, Min, Max, CntType, Param, NRPN and
  // the float copies mLeft..mHeight; sets Visible, xValue 0 (not limited to
  // Min) and led_type 1. By kind: knob knob_index 0 and Range = max - min;
  // kind 9 knob_index 2; slider thumb_size 31, slider_zone = height, Range =
  // trunc((max - min) / 61.0), thumb moved to min. Leaves no_caption, the
  // sequencer fields and the 16-bit and envelope marks alone. The picture
  // (ImageX) is made when the control is first drawn, so that controls that
  // are never shown cost no pixel memory.
  // example: InitializeMe(140, 14, "OSC 1 RATE", 130, 24, 85, 65, 0, 127, 3, 0, 140)
  void InitializeMe(int index, int group, const QString& caption, int left, int top, int width,
                    int height, int min, int max, int kind, int value_text_kind, int nrpn);

  // Defines a value without a control, never drawn: param_index, Group,
  // Caption, Min, Max stored, xValue 0, Visible false. NRPN, kind,
  // value-text kind and the geometry keep what they held.
  void Reserved(int index, int group, const QString& caption, int min, int max);

  // Stores a value (limited to Min..Max) and its text given by the caller,
  // with the knob frame and the slider thumb that go with it; paints
  // nothing.
  void ValueChanging(int value, const QString& text);

  // Knob film frame 0..60 for a value, in single precision: the value's
  // share of the range on 290 degrees at 4.8 degrees per frame. Range 0
  // gives frame 0.
  int GetValueK(int value) const;
  // Slider value for a pointer height y (not limited).
  int GetValueV(int y) const;
  // Offset 0..Max-Min for a pointer at (x, y) around the knob centre
  // (c, c): the angle clockwise from straight down, less a 35-degree dead
  // zone, on a 290-degree sweep; single precision.
  int KnobAngle(int x, int y, int c) const;
  // Slider thumb position for a value: trunc((Max - value) / Range + 1.0)
  // in double precision. With Range 0 (a range narrower than 61 values) the
  // quotient has no finite value; the thumb then stays at 1.
  void MoveSlider(int value);

  // Whether the control has made its picture.
  bool HasPicture() const { return !image.isNull(); }

  // The pictures the control paints from (the knob film among them): set by
  // what makes it, before it is first drawn, and outliving it.
  PictureBook* pictures = nullptr;

  // --- Geometry as given to InitializeMe, for scaling. -------------------
  float given_left = 0.0f;
  float given_top = 0.0f;
  float given_width = 0.0f;
  float given_height = 0.0f;

  // --- Shown value and editing state. ----------------------------------
  int current_value = 0;        // the value shown
  QString value_text;      // the value text shown
  int candidate_value = 0;       // candidate value of the gesture under way
  int press_value = 0;        // value at the press that started a drag
  int call_type = 0;      // last interaction: 1 commit, 2 enter, 3 leave, 99 menu
  int press_x = 0;
  int press_y = 0;
  bool drag_on = false;
  bool drag_moved = false;  // the drag's pointer has left the press point
  bool down_on = false;

  // --- Drawing state. ----------------------------------------------------
  int knob_index = 0;     // knob film frame 0..60
  int value_range = 0;         // knob: Max - Min; slider: trunc((Max - Min) / 61.0)
  int thumb_position = 0;
  int slider_zone = 0;
  int thumb_size = 0;
  int led_type = 0;
  int parent_left = 0;    // added to Left/Top when the panel background is copied
  int parent_top = 0;
  QImage image;         // the control's own picture, Width x Height

 protected:
  VirtualControl() = default;
  ~VirtualControl() = default;

  // `value` held first to at most max, then to at least min: with
  // min > max, min wins.
  static int Held(int value, int min, int max);

  // The commit step of SendChange: holds candidate_value to Min..Max and answers
  // whether it differs from the shown value; when it does, call_type
  // becomes 1.
  bool TakeCandidate();

  // The press that the value field, the knob, the slider and kind 9 share:
  // the press point kept; a value field pressed above row `field_rows`
  // waits for its release (down_on), a knob starts a drag that the host
  // delivers, a slider or kind 9 one it does not deliver (drag_on, press_value
  // the shown value). Answers false for any other kind, which the control
  // handles itself; else true, with *tracked what the press answers.
  bool PressCommonKinds(int x, int y, int field_rows, bool* tracked);
  // A drag step to (x, y); nothing while the pointer has stayed within two
  // pixels of the press point. A slider takes the value under y; a knob the
  // value of the drag mode (0 circular, 1 linear vertical, 2 linear
  // vertical and horizontal, others nothing) at `pixels` of travel a step.
  // A circular drag holding an end of the range does not cross to the
  // other half at rows from `crossing_rows` down. Answers whether candidate_value
  // holds a new candidate to commit.
  bool DragCandidate(int64_t mode, int x, int y, int pixels, int crossing_rows);
  // One wheel notch (only the sign of delta counts) moves the candidate by
  // `step` from the shown value (delta > 0 up), saturating; answers whether
  // there is a candidate to commit (delta not 0).
  bool WheelCandidate(int delta, int64_t step);
  // Whether a release at row y ends a press on a value field that opens its
  // menu (the press was taken, y above `rows`).
  bool OpensFieldMenu(int y, int rows) const;
  // The end of every gesture: drag_on and down_on cleared.
  void EndGesture();

  // Left..Height from mLeft..mHeight (truncated) and a new blank picture
  // of that size (none when a side is 0 or less).
  void ScaleGeometry();
  // Draws `render` as if the control stood at (left, top) and copies
  // ImageX there; Left and Top are restored afterwards.
  template <typename Render>
  void PaintAt(QPainter& g, int left, int top, Render render);
  void CopyPictureTo(QPainter& g, int left, int top) const;

  // ValueChanged of `self`: a value that differs, once held to the range,
  // from the shown one is stored with its text (ValueChanging) and the body
  // repainted (self.PaintCnt).
  template <typename Self>
  static void ShowChangedValue(Self& self, int value, const QString& text);

  // Paints the value field (DrawLabel) and the knob (DrawKnob) of
  // `self`; answers whether its kind is one of them, or it has no picture
  // yet, so nothing is left to paint.
  template <typename Self>
  static bool PaintCommonKinds(Self& self);

  // Drawing shared by the looks. The value field: its frame, its right end
  // and the value text in capitals, centred; the knob: the film frame of
  // knob_index and the value text under it. The painter's background is the
  // caller's; `font` carries the text's face and size.
  void DrawFieldOver(QPainter& p, const QFont& font) const;
  void DrawKnobOver(QPainter& p, const QFont& font) const;
  // x at which `text` in the painter's font is centred on `width` pixels,
  // truncated toward zero; negative when the text is wider.
  static int CentredX(const QPainter& p, float width, const QString& text);
};

template <typename Render>
void VirtualControl::PaintAt(QPainter& g, int left, int top, Render render) {
  const int saved_left = left_px;
  const int saved_top = top_px;
  left_px = left;
  top_px = top;
  render();
  CopyPictureTo(g, left, top);
  left_px = saved_left;
  top_px = saved_top;
}

template <typename Self>
void VirtualControl::ShowChangedValue(Self& self, int value, const QString& text) {
  if (Held(value, self.min_value, self.max_value) == self.current_value) return;
  self.ValueChanging(value, text);
  self.PaintCnt();
}

template <typename Self>
bool VirtualControl::PaintCommonKinds(Self& self) {
  if (self.image.isNull()) return true;
  switch (self.control_type) {
    case kKindValueBox:
      self.DrawLabel();
      return true;
    case kKindKnob:
      self.DrawKnob();
      return true;
    default:
      return false;
  }
}

}  // namespace carvelle
