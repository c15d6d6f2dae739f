#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include "io/EditorPreferences.h"
#include "ui/widgets/param/VirtualControl.h"

namespace carvelle {
class EditBuffer;
}

class QPainter;
namespace ProgramParameters {
struct DrawnControls;
}

// One parameter of a program, as the voice editor shows and edits it: its
// definition (number, group, caption, place on the group panel, range,
// control kind, value-text kind, NRPN number), its shown value, and the
// state its drawing and mouse handling keep.
//
// It is no widget: the group canvas that shows it draws its picture and
// forwards the mouse to it, in coordinates relative to (Left, Top).
//
// One object per program parameter is made from the parameter table's
// definition (ProgramParameters::param_defs) and owned in the drawn controls
// of carvelle::ParameterControls (index = parameter number,
// ui/widgets/param/ParameterControls.h); the sequencer and template knob
// groups own further objects. Objects are identities, reached by pointer,
// and are not copied.
//
// The definition, the shown value, the gesture state and the drawing state
// are carvelle::VirtualControl's (shared with the global settings'
// controls), under the names the rest of the program uses everywhere.
//
// ParameterWidget.cpp holds the definition from the table; drawing and input
// live in their own source files of this folder.
class ParameterWidget : public carvelle::VirtualControl {
 public:
  // Control kinds (CntType): carvelle::ParamDef::kKind*.

  ParameterWidget() = default;

  // The parameter controls this one is shown with: the effect knobs it
  // re-labels and, when it is one of them, the set whose table entry
  // follows its caption, visibility and range. Set by what makes it (the
  // parameter controls, a knob group); nullptr for a control on its own,
  // which re-labels nothing. The set must outlive the control.
  ProgramParameters::DrawnControls* siblings = nullptr;

  // The edit buffer whose program the control edits and whose parameter
  // table names its values: set by what builds the control (the parameter
  // controls at a table build, the knob group canvas). None: the control
  // shows no value text and sends nothing.
  carvelle::EditBuffer* edit_buffer = nullptr;

  // Takes a parameter's definition from the table: InitializeMe or Reserved
  // as the table row was made (the drawing state follows), then the whole
  // definition as the table holds it.
  void Define(const carvelle::ParamDef& d);

  // --- Value operations (ParameterWidgetValue.cpp). ---------------------------
  // Shows a value without sending and without an undo step: limits it to
  // Min..Max, re-labels the effect knobs when this is an effect type or
  // clock-sync switch, stores it, sets its value text and knob frame and
  // repaints (not kind -1).
  void SetValueSilently(int value);
  // Sets a value from outside the editor and sends it: hands the value, not
  // limited, to the edit path, which stores, sends and shows it. Records no
  // undo step: the caller records one for its whole gesture, however many
  // parameters it moves. Callers pass a value within Min..Max.
  void SetValueAndSend(int value);
  // New caption, or visibility; then the current value goes through the
  // edit path again, unsent, which repaints the control and its panel.
  void SetCaption(const QString& caption);
  void SetVisible(bool flag);
  // New range (Range = max - min), then the value shown again within it.
  void SetMinMAx(int min, int max);
  // Geometry from mLeft..mHeight (truncated), a new blank picture, Paint.
  // What kind 65 and the strips draw when their picture is first made is
  // not drawn again here.
  void ScaleMe() {
    ScaleGeometry();
    Paint();
  }
  // Shows `value` (limited to Min..Max) with the given text; repaints the
  // body only, and only when the value differs from the shown one.
  void ValueChanged(int value, const QString& text) { ShowChangedValue(*this, value, text); }

  // --- Drawing (ParameterWidgetPaint.cpp). -------------------------------------
  // The picture is made when the control is first drawn by a host (or by
  // ScaleMe), so controls that are never shown cost no pixels. Until then
  // the painting operations do nothing.
  void Paint();
  void PaintCnt();
  // Copies the picture into the host's graphics at (Left, Top), resp.
  // (0, 0), when visible; makes and paints the picture first when the
  // control has none yet.
  void GetImage(QPainter& g);
  void GetImageAtOrigin(QPainter& g);
  // What a panel draws its controls with: draws the control into the
  // panel's picture `g` at (Left, Top) when visible. A control whose whole
  // look is drawn anew at every paint, over a ground that covers it, is
  // drawn straight there and keeps no picture of its own; the others (the
  // A-B mode control, the LED strips) as GetImage. The pixels are those
  // GetImage gives.
  void DrawOnPanel(QPainter& g);
  // Paints the control as if it stood at (left, top) and copies it there;
  // Left and Top are restored afterwards. Visible is not tested.
  void GetImageLT(QPainter& g, int left, int top);

  // --- LED strips (ParameterWidgetStrips.cpp). ---------------------------------
  // Draws the kind's strip picture, once, when the picture is made.
  void DrawStripLED();
  void LightArpMode();
  void LightArpOctave();
  void LightGlideMode();
  void LightLfoShape();
  void LightClockDivide();
  void LightClockDivideShifted();
  void LightOscShape();
  void LightSegmentMode();
  // Top-left corner of the 12 x 12 LED of `value` in a strip of `kind`
  // (305..310, 313); kind 310 value 0 lights none and gives (-1, -1).
  static QPoint StripLedPlace(int kind, int value);

  // --- Effect-dependent captions (ParameterWidgetEffects.cpp). -----------------
  // Re-labels the effect knobs when this control is an effect type or
  // clock-sync switch (183, 188, 193, 198 and their layer-B twins).
  void DynamicCaptions(int value);
  // Effect 1 / effect 2 of a layer (below 1 = A, else B) after its type or
  // its clock-sync value changed: captions of PARAM 1..3 and which of
  // PARAM 1 and SYNC RATE is shown.
  void SetEffect1Type(int layer, int type);
  void SetEffect2Type(int layer, int type);
  void SetEffect1Sync(int layer, int sync);
  void SetEffect2Sync(int layer, int sync);

  // --- Input and sending (ParameterWidgetInput.cpp). ---------------------------
  // Press, drag and release in coordinates relative to (Left, Top). A press
  // answers true when the host should deliver the drags and the release. A
  // drag follows the knob dragging of the host's `preferences`, read at
  // every drag so that a change is in force at once.
  bool MouseDown(int x, int y);
  void MouseDrag(int x, int y, const EditorPreferences::Preferences& preferences);
  void MouseUp(int x, int y);
  // A wheel notch: delta > 0 when the wheel turned toward the user
  // (scrolling down; a Qt host passes -angleDelta().y()), < 0 away from
  // the user; only the sign counts. Steps the value by the wheel option
  // (the host's preferences' preference_values[0]), so with the option 1
  // scrolling down raises values. Answers false.
  bool MouseWheel(int delta, const EditorPreferences::Preferences& preferences);
  void MouseEnter();
  void MouseExit();
  // LED strip clicks: the row under y picks the value.
  void SwitchStripLedGesture(int y, int rows);
  void SwitchStripLedGesture14(int x, int y);
  void SwitchStripLedoShape(int y);
  // Commits candidate_value (limited to Min..Max): when it differs from the shown
  // value, records an undo step, hands it to the edit path and re-labels
  // the effect knobs.
  void SendChange();

 private:
  // Makes the picture and draws what a new control shows before its first
  // paint (kind 65's texts, a strip's picture).
  void MakePicture();
  void PaintCaption();
  void CopyBackground(QPainter& p) const;
  // The body of a kind drawn whole at every paint, the ground under it
  // first, and the caption, on `p` with the control's corner at (0, 0).
  // The A-B mode control and the LED strips are not drawn here: they keep
  // what their picture holds.
  void DrawBody(QPainter& p) const;
  void DrawCaption(QPainter& p) const;
  // Whether the control's look is drawn whole by DrawBody and DrawCaption
  // over a ground that covers all of it (or it has no look at all).
  bool DrawnWhole() const;
  // Where the panel ground picture reaches, looked up by the first
  // DrawnWhole.
  mutable QRect panel_ground_;
};
