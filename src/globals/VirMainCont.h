#pragma once

#include <QImage>
#include <QString>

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
};
