// The value side of a parameter control: showing a value, the knob frame
// and slider arithmetic, and the operations that push the current value
// through the edit path again.
#include <cmath>

#include "controls/param/KvoVirCont.h"
#include "controls/param/KnobArithmetic.h"
#include "controls/param/ParameterControls.h"
#include "model/ModuleNew.h"
#include "model/newUpdateModule.h"
#include "model/ValueTexts.h"
#include "model/VerU_Module.h"

namespace {

int Limited(int value, int min, int max) {
  // First to at most max, then to at least min: with min > max, min wins.
  if (value > max) value = max;
  if (value < min) value = min;
  return value;
}

// The table's definition of the parameter `control` shows, when it is one
// of the parameter controls: caption, visibility and range changes go to
// both, so the edit path and the undo texts see them.
carvelle::ParamDef* TableEntry(const KvoVirCont& control) {
  const int n = control.xIndex;
  if (n < 0 || n >= carvelle::kParameterCount) return nullptr;
  if (VerU_Module::ParV[static_cast<size_t>(n)].get() != &control) return nullptr;
  return &VerU_Module::ParD[static_cast<size_t>(n)];
}

}  // namespace

void KvoVirCont::setValueNS(int value) {
  const int v = Limited(value, Min, Max);
  Dynamic_Captions(v);
  xValue = v;
  // The text of the value shown, not of the one asked for: a knob held at
  // its end must not read a number beyond it.
  xCaption = VerU_Module::SndValDes(Param, v);
  if (CntType == kKindKnob) KnobIndex = GetValueK(v);
  if (CntType == kKindSlider) MoveSlider(v);
  if (CntType != kKindDataOnly) Paint();
}

void KvoVirCont::setValueWS(int value) {
  newUpdateModule::UNDO_PARAM.Add_Param(xIndex);
  ModuleNew::SendParamChange(1, xIndex, Param, NRPN, value, true);
}

void KvoVirCont::SetCaption(const QString& caption) {
  Caption = caption;
  if (carvelle::ParamDef* def = TableEntry(*this)) def->Caption = caption;
  ModuleNew::SendParamChange(1, xIndex, Param, NRPN, xValue, false);
}

void KvoVirCont::SetVisible(bool flag) {
  Visible = flag;
  if (carvelle::ParamDef* def = TableEntry(*this)) def->Visible = flag;
  ModuleNew::SendParamChange(1, xIndex, Param, NRPN, xValue, false);
}

void KvoVirCont::set_MinMAx(int min, int max) {
  Min = min;
  Max = max;
  Range = max - min;
  if (carvelle::ParamDef* def = TableEntry(*this)) {
    def->Min = min;
    def->Max = max;
  }
  setValueNS(xValue);
}

void KvoVirCont::ScaleMe() {
  Left = static_cast<int>(mLeft);
  Top = static_cast<int>(mTop);
  Width = static_cast<int>(mWidth);
  Height = static_cast<int>(mHeight);
  // A blank picture: what kind 65 and the strips draw when their picture is
  // first made is not drawn again here.
  if (Width > 0 && Height > 0) {
    ImageX = QImage(Width, Height, QImage::Format_ARGB32_Premultiplied);
    ImageX.fill(Qt::transparent);
  } else {
    ImageX = QImage();
  }
  Paint();
}

void KvoVirCont::ValueChanged(int value, const QString& text) {
  const int v = Limited(value, Min, Max);
  if (v == xValue) return;
  xValue = v;
  if (CntType == kKindKnob) KnobIndex = GetValueK(v);
  if (CntType == kKindSlider) MoveSlider(v);
  xCaption = text;
  PaintCnt();
}

void KvoVirCont::ValueChanging(int value, const QString& text) {
  const int v = Limited(value, Min, Max);
  xValue = v;
  if (CntType == kKindKnob) KnobIndex = GetValueK(v);
  if (CntType == kKindSlider) MoveSlider(v);
  xCaption = text;
}

int KvoVirCont::GetValueK(int value) const {
  // 0..127 gives frame 1 from value 3 on, 30 at 64, 60 only at 127.
  return carvelle::KnobArithmetic::Frame(value, Min, Range);
}

int KvoVirCont::GetValueV(int y) const {
  return Max - static_cast<int>(std::trunc(y - THUMBSize / 2.0)) * Range;
}
