#pragma once

#include <QImage>
#include <QString>

class QPainter;

#include "model/ParamDef.h"

// One global setting of the instrument (master tuning, MIDI channel, pedal
// modes ...), as the global settings panel shows and edits it: its
// definition, its shown value and its drawing state. It is no widget: the
// panel copies its picture and forwards the mouse to it.
//
// Owned by Global_Module::MprV (index = the setting's place in the
// instrument's global-parameters dump); created at start-up, never copied.
// Every field starts at 0, false, empty or a null picture.
class VirMainCont : public carvelle::ParamDef {
 public:
  VirMainCont() = default;
  VirMainCont(const VirMainCont&) = delete;
  VirMainCont& operator=(const VirMainCont&) = delete;

  // Defines the control of one setting: stores the twelve values in xIndex,
  // Group, Caption, Left, Top, Width, Height, Min, Max, CntType, Param,
  // NRPN and the float copies; sets Visible, xValue 0 and LedType 1; a knob
  // (kind 3) gets KnobIndex 0 and Range = max - min, kind 9 KnobIndex 2, a
  // slider (kind 4) THUMBSize 31, SliderZone = height and Range =
  // trunc((max - min) / 61.0). The picture is made when the control is
  // first drawn.
  void InitializeMe(int index, int group, const QString& caption, int left, int top, int width,
                    int height, int min, int max, int kind, int value_text_kind, int nrpn);

  // A placeholder that is never drawn: xIndex, Group, Caption, Min, Max
  // stored, xValue 0, Visible false.
  void Reserved(int index, int group, const QString& caption, int min, int max);

  // Shows `value`: held to Min..Max in xValue, described by the text of the
  // value as passed (so a received 30 on a 0..24 knob shows the knob at 24
  // and reads "18"), drawn. With `send` also applied through the panel and
  // sent (Global_Module::SendGlobalChange).
  void setValue(int value, bool send);
  // Commits the candidate chValue (held to the range): when it differs from
  // the shown value it goes through Global_Module::SendGlobalChange, which
  // has the panel show it and sends it; an equal value sends nothing.
  void Send_Change();

  // Knob frame 0..60 for a value (single precision: "Coarse" 12 gives 30).
  int GetValueK(int value) const;
  // Slider value for a vertical position (kind 4; no setting uses it).
  int GetValueV(int y) const;
  // Value offset 0..Max-Min for the pointer at (x, y) around (c, c).
  int KnobImg_Turn(int x, int y, int c) const;
  // Slider thumb for a value (kind 4; no setting uses it).
  void MoveSlider(int value);

  // Rendering into ImageX, only while the control is visible and has a
  // picture: the body by kind (value field, LED switch, knob), then the
  // knob's caption.
  void Paint();
  void PaintCnt();
  void Draw_Knob();
  void Draw_Label();
  // Rebuilds the integer geometry and the picture from mLeft..mHeight, then
  // Paint.
  void ScaleMe();
  // Stores a value and its text given by the caller (held to the range);
  // ValueChanged re-renders the body when the value changed,
  // ValueChanging renders nothing.
  void ValueChanged(int value, const QString& text);
  void ValueChanging(int value, const QString& text);
  // A new caption, applied again through the panel without sending.
  void SetCaption(const QString& caption);

  // Copies ImageX into `g` at (Left, Top) when visible.
  void GetImage(QPainter& g) const;
  // Renders the control as if it stood at (left, top) and copies it there.
  void GetImageLT(QPainter& g, int left, int top);
  // Draws Caption into `g`, white, left end at x (or centred on mWidth),
  // baseline at y.
  void PunchCap(QPainter& g, int x, int y, bool centred) const;

  // The mouse, in the control's own coordinates. MouseDown answers whether
  // the drag and the release of this press are to come to this control.
  bool MouseDown(int x, int y);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  // One wheel step by the wheel preference; always answers false.
  bool MouseWheel(int delta);
  void MouseEnter() { CallType = 2; }
  void MouseExit() { CallType = 3; }

  // Pixels of travel per step of a linear knob drag: 1 from Max 15 up, 15
  // below.
  int PixelsPerStep() const { return Max >= 15 ? 1 : 15; }

  // The definition fields (xIndex = index in Global_Module::MprV and
  // MAIN_PAR, Group 77, Caption, Left/Top/Width/Height on the panel, Min,
  // Max, CntType 0 value field with menu, 1 LED switch, 3 knob, Param the
  // value-text kind of Global_Module::MainValDes, NRPN, Visible, NoCap) are
  // carvelle::ParamDef's.
  float mLeft = 0.0f;
  float mTop = 0.0f;
  float mWidth = 0.0f;
  float mHeight = 0.0f;

  int xValue = 0;
  QString xCaption;
  int chValue = 0;
  int bValue = 0;
  int CallType = 0;
  int X_onMouseDown = 0;
  int Y_onMouseDown = 0;
  bool DragOn = false;
  bool DownOn = false;

  int KnobIndex = 0;
  int Range = 0;
  int ThumbPosition = 0;
  int SliderZone = 0;
  int THUMBSize = 0;
  int LedType = 0;
  int ParentLeft = 0;
  int ParentTop = 0;
  QImage ImageX;
  QImage LedRdImageON;
  QImage LedRdImageOFF;
  QImage LedRdImageDN;
  QImage KnobFilmShadow;
  int xCC = 0;
  int FlaG = 0;

 private:
  void PaintCap();
  // The panel background under the control (tiled from ParGBack, as the
  // panel tiles it) into the picture at (0, 0).
  void CopyBackground(QPainter& p) const;
  void Toggle();
};
