// The value side of a parameter control: showing a value and the
// operations that push the current value through the edit path again.
#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ProgramParameters.h"
#include "model/ValueTexts.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// The parameter table the edit path of `control` reads: the one of its edit
// buffer; none without one.
ProgramParameters::ParameterTable* EditedTable(const ParameterWidget& control) {
  return control.edit_buffer != nullptr ? &control.edit_buffer->parameters() : nullptr;
}

// Hands `value` of `control` to the edit path of its edit buffer (none:
// nothing happens).
void SendThrough(const ParameterWidget& control, int value, bool send) {
  if (control.edit_buffer == nullptr) return;
  ParameterEdit::SendParamChange(*control.edit_buffer, 1, control.param_index, control.text_kind,
                                 control.nrpn_number, value, send);
}

// The table's definition of the parameter `control` shows, when it is one
// of the parameter controls: caption, visibility and range changes go to
// both, so the edit path and the undo texts see them.
carvelle::ParamDef* TableEntry(const ParameterWidget& control) {
  const int n = control.param_index;
  if (n < 0 || n >= carvelle::kParameterCount) return nullptr;
  if (control.siblings == nullptr ||
      control.siblings->controls[static_cast<size_t>(n)].get() != &control) {
    return nullptr;
  }
  ProgramParameters::ParameterTable* table = EditedTable(control);
  return table != nullptr ? &table->param_defs[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

void ParameterWidget::SetValueSilently(int value) {
  const int v = Held(value, min_value, max_value);
  DynamicCaptions(v);
  current_value = v;
  // The text of the value shown, not of the one asked for: a knob held at
  // its end must not read a number beyond it.
  const ProgramParameters::ParameterTable* table = EditedTable(*this);
  value_text = table != nullptr ? ProgramParameters::ValueText(*table, text_kind, v) : QString();
  if (control_type == kKindKnob) knob_index = GetValueK(v);
  if (control_type == kKindSlider) MoveSlider(v);
  if (control_type != kKindDataOnly) Paint();
}

void ParameterWidget::SetValueAndSend(int value) { SendThrough(*this, value, true); }

void ParameterWidget::SetCaption(const QString& caption) {
  caption_text = caption;
  if (carvelle::ParamDef* def = TableEntry(*this)) def->caption_text = caption;
  SendThrough(*this, current_value, false);
}

void ParameterWidget::SetVisible(bool flag) {
  visible = flag;
  if (carvelle::ParamDef* def = TableEntry(*this)) def->visible = flag;
  SendThrough(*this, current_value, false);
}

void ParameterWidget::SetMinMAx(int min, int max) {
  min_value = min;
  max_value = max;
  value_range = max - min;
  if (carvelle::ParamDef* def = TableEntry(*this)) {
    def->min_value = min;
    def->max_value = max;
  }
  SetValueSilently(current_value);
}
