// The value side of a parameter control: showing a value and the
// operations that push the current value through the edit path again.
#include "model/ParameterEdit.h"
#include "model/ProgramParameters.h"
#include "model/ValueTexts.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// The table's definition of the parameter `control` shows, when it is one
// of the parameter controls: caption, visibility and range changes go to
// both, so the edit path and the undo texts see them.
carvelle::ParamDef* TableEntry(const ParameterWidget& control) {
  const int n = control.xIndex;
  if (n < 0 || n >= carvelle::kParameterCount) return nullptr;
  if (ProgramParameters::Drawn().ParV[static_cast<size_t>(n)].get() != &control) return nullptr;
  return &ProgramParameters::Table().param_defs[static_cast<size_t>(n)];
}

}  // namespace

void ParameterWidget::setValueNS(int value) {
  const int v = Held(value, Min, Max);
  DynamicCaptions(v);
  xValue = v;
  // The text of the value shown, not of the one asked for: a knob held at
  // its end must not read a number beyond it.
  xCaption = ProgramParameters::SndValDes(Param, v);
  if (CntType == kKindKnob) KnobIndex = GetValueK(v);
  if (CntType == kKindSlider) MoveSlider(v);
  if (CntType != kKindDataOnly) Paint();
}

void ParameterWidget::setValueWS(int value) {
  ParameterEdit::SendParamChange(1, xIndex, Param, NRPN, value, true);
}

void ParameterWidget::SetCaption(const QString& caption) {
  Caption = caption;
  if (carvelle::ParamDef* def = TableEntry(*this)) def->Caption = caption;
  ParameterEdit::SendParamChange(1, xIndex, Param, NRPN, xValue, false);
}

void ParameterWidget::SetVisible(bool flag) {
  Visible = flag;
  if (carvelle::ParamDef* def = TableEntry(*this)) def->Visible = flag;
  ParameterEdit::SendParamChange(1, xIndex, Param, NRPN, xValue, false);
}

void ParameterWidget::SetMinMAx(int min, int max) {
  Min = min;
  Max = max;
  Range = max - min;
  if (carvelle::ParamDef* def = TableEntry(*this)) {
    def->Min = min;
    def->Max = max;
  }
  setValueNS(xValue);
}
