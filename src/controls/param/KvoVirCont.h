#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include "controls/param/ControlDefinition.h"
#include "model/ParamDef.h"

class QPainter;

// One parameter of a program, as the voice editor shows and edits it: its
// definition (number, group, caption, place on the group panel, range,
// control kind, value-text kind, NRPN number), its shown value, and the
// state its drawing and mouse handling keep.
//
// It is no widget: the group canvas that shows it draws its picture and
// forwards the mouse to it, in coordinates relative to (Left, Top).
//
// One object per program parameter is made from the parameter table's
// definition (VerU_Module::ParD) and owned in VerU_Module::ParV (index =
// parameter number, controls/param/ParameterControls.h); the sequencer and
// template knob groups own further objects in VerU_Module::GateV.
// Objects are identities, reached by pointer, and are not copied.
//
// The definition fields are the table's (carvelle::ParamDef), under the
// names the rest of the program uses everywhere; every field starts at 0,
// false, empty or a null picture.
//
// KvoVirCont.cpp holds the definition (InitializeMe, Reserved) and the pure
// arithmetic the definition needs; drawing and input live in their own
// source files of this folder.
class KvoVirCont : public carvelle::ParamDef {
 public:
  // Control kinds (CntType): carvelle::ParamDef::kKind*.

  // Slider thumb height in pixels.
  static constexpr int kThumbSize = carvelle::ControlDefinition::kThumbSize;

  KvoVirCont() = default;
  KvoVirCont(const KvoVirCont&) = delete;
  KvoVirCont& operator=(const KvoVirCont&) = delete;

  // Defines the control of one parameter. Stores the twelve values in
  // xIndex, Group, Caption, Left, Top, Width, Height, Min, Max, CntType,
  // Param, NRPN and the float copies mLeft..mHeight; sets Visible, xValue 0
  // (not limited to Min) and LedType 1. By kind: knob KnobIndex 0 and
  // Range = max - min; kind 9 KnobIndex 2; slider THUMBSize 31, SliderZone =
  // height, Range = trunc((max - min) / 61.0), thumb moved to min.
  // Leaves NoCap, the sequencer fields and the 16-bit and envelope marks
  // alone. The picture (ImageX) is made by the drawing side when the control
  // is first drawn, so that the 4096 table entries cost no pixel memory.
  // example: InitializeMe(140, 14, "OSC 1 RATE", 130, 24, 85, 65, 0, 127, 3, 0, 140)
  void InitializeMe(int index, int group, const QString& caption, int left, int top, int width,
                    int height, int min, int max, int kind, int value_text_kind, int nrpn);

  // Defines a parameter without a control: xIndex, Caption, Group, Min, Max
  // stored, Visible false, xValue 0. NRPN, kind, value-text kind and the
  // geometry keep what they held.
  void Reserved(int index, int group, const QString& caption, int min, int max);

  // Takes a parameter's definition from the table: InitializeMe or Reserved
  // as the table row was made (the drawing state follows), then the whole
  // definition as the table holds it.
  void Define(const carvelle::ParamDef& d);

  // Slider thumb position for a value: trunc((Max - value) / Range + 1.0)
  // in double precision. With Range 0 (a range narrower than 61 values) the
  // quotient has no finite value; the thumb then stays at 1.
  void MoveSlider(int value);

  // --- Definition (carvelle::ParamDef), set by the parameter table; and
  // the geometry as given to InitializeMe, for scaling. -----------------
  float mLeft = 0.0f;
  float mTop = 0.0f;
  float mWidth = 0.0f;
  float mHeight = 0.0f;

  // --- Shown value and editing state. ----------------------------------
  int xValue = 0;        // the value shown
  QString xCaption;      // the value text shown
  int chValue = 0;       // candidate value of the gesture under way
  int bValue = 0;        // value at the press that started a drag
  int CallType = 0;      // last interaction: 1 commit, 2 enter, 3 leave, 99 menu
  int X_onMouseDown = 0;
  int Y_onMouseDown = 0;
  bool DragOn = false;
  bool DownOn = false;

  // --- Drawing state. ----------------------------------------------------
  int KnobIndex = 0;     // knob film frame 0..60
  int Range = 0;         // knob: Max - Min; slider: trunc((Max - Min) / 61.0)
  int ThumbPosition = 0;
  int SliderZone = 0;
  int THUMBSize = 0;
  int LedType = 0;
  int ParentLeft = 0;    // added to Left/Top when the panel background is copied
  int ParentTop = 0;
  QImage ImageX;         // the control's own picture, Width x Height
  QImage LedRdImageON;
  QImage LedRdImageOFF;
  QImage LedRdImageDN;
  QImage KnobFilmShadow;
  int xCC = 0;
  int FlaG = 0;

  // --- Value operations (KvoVirCont_Value.cpp). ---------------------------
  // Shows a value without sending and without an undo step: limits it to
  // Min..Max, re-labels the effect knobs when this is an effect type or
  // clock-sync switch, stores it, sets its value text and knob frame and
  // repaints (not kind -1).
  void setValueNS(int value);
  // Sets a value from outside the editor with undo and sending: records an
  // undo step, then hands the value, not limited, to the edit path, which
  // stores, sends and shows it. Callers pass a value within Min..Max.
  void setValueWS(int value);
  // New caption, or visibility; then the current value goes through the
  // edit path again, unsent, which repaints the control and its panel.
  void SetCaption(const QString& caption);
  void SetVisible(bool flag);
  // New range (Range = max - min), then the value shown again within it.
  void set_MinMAx(int min, int max);
  // Geometry from mLeft..mHeight (truncated), a new blank picture, Paint.
  void ScaleMe();
  // Shows `value` (limited to Min..Max) with the given text; repaints the
  // body only, and only when the value differs from the shown one.
  void ValueChanged(int value, const QString& text);
  // As ValueChanged, always storing, never painting.
  void ValueChanging(int value, const QString& text);
  // Knob film frame 0..60 for a value, in single precision: the value's
  // share of the range on 290 degrees at 4.8 degrees per frame. Range 0
  // gives frame 0.
  int GetValueK(int value) const;
  // Slider value for a pointer height y (not limited).
  int GetValueV(int y) const;

  // --- Drawing (KvoVirCont_Paint.cpp). -------------------------------------
  // The picture is made when the control is first drawn by a host (or by
  // ScaleMe), so controls that are never shown cost no pixels. Until then
  // the painting operations do nothing.
  void Paint();
  void PaintCnt();
  void Draw_Knob();
  void Draw_Label();
  void Draw_Split();
  // Copies the picture into the host's graphics at (Left, Top), resp.
  // (0, 0), when visible; makes and paints the picture first when the
  // control has none yet.
  void GetImage(QPainter& g);
  void Get_Image(QPainter& g);
  // Paints the control as if it stood at (left, top) and copies it there;
  // Left and Top are restored afterwards. Visible is not tested.
  void GetImageLT(QPainter& g, int left, int top);
  // Whether the control has made its picture.
  bool HasPicture() const { return !ImageX.isNull(); }

  // --- LED strips (KvoVirCont_Strips.cpp). ---------------------------------
  // Draws the kind's strip picture, once, when the picture is made.
  void DrawStripLED();
  void Make_ArpM();
  void Make_ArpO();
  void Make_GlideM();
  void Make_LFOSh();
  void Make_TmSig();
  void Make_TmSig1();
  void Make_oShape();
  void Make_SegMode();
  // Top-left corner of the 12 x 12 LED of `value` in a strip of `kind`
  // (305..310, 313); kind 310 value 0 lights none and gives (-1, -1).
  static QPoint StripLedPlace(int kind, int value);

  // --- Effect-dependent captions (KvoVirCont_Effects.cpp). -----------------
  // Re-labels the effect knobs when this control is an effect type or
  // clock-sync switch (183, 188, 193, 198 and their layer-B twins).
  void Dynamic_Captions(int value);
  // Effect 1 / effect 2 of a layer (below 1 = A, else B) after its type or
  // its clock-sync value changed: captions of PARAM 1..3 and which of
  // PARAM 1 and SYNC RATE is shown.
  void setFX_1(int layer, int type);
  void setFX_2(int layer, int type);
  void setFX_Sync1(int layer, int sync);
  void setFX_Sync2(int layer, int sync);

  // --- Input and sending (KvoVirCont_Input.cpp). ---------------------------
  // Press, drag and release in coordinates relative to (Left, Top). A press
  // answers true when the host should deliver the drags and the release.
  bool MouseDown(int x, int y);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  // A wheel notch: delta > 0 when the wheel turned toward the user
  // (scrolling down; a Qt host passes -angleDelta().y()), < 0 away from
  // the user; only the sign counts. Steps the value by the wheel option
  // (Preferences_Module::Pref_Control[0]), so with the option 1 scrolling
  // down raises values. Answers false.
  bool MouseWheel(int delta);
  void MouseEnter();
  void MouseExit();
  // Offset 0..Max-Min for a pointer at (x, y) around the knob centre
  // (c, c): the angle clockwise from straight down, less a 35-degree dead
  // zone, on a 290-degree sweep; single precision.
  int KnobImg_Turn(int x, int y, int c) const;
  // LED strip clicks: the row under y picks the value.
  void SwitchStripLedGesture(int y, int rows);
  void SwitchStripLedGesture_14(int x, int y);
  void SwitchStripLedoShape(int y);
  // Commits chValue (limited to Min..Max): when it differs from the shown
  // value, records an undo step, hands it to the edit path and re-labels
  // the effect knobs.
  void Send_Change();

 private:
  // Makes the picture and draws what a new control shows before its first
  // paint (kind 65's texts, a strip's picture).
  void MakePicture();
  void PaintCap();
  void CopyBackground(QPainter& p) const;
};
