/*
 * Sets up a control from one parameter table row, drawable or reserved.
 */
#include "ui/widgets/param/ParameterWidget.h"

void ParameterWidget::Define(const carvelle::ParamDef& d) {
  if (d.initialized) {
    InitializeMe(d.param_index, d.group_index, d.caption_text, d.left_px, d.top_px, d.width_px,
                 d.height_px, d.min_value, d.max_value, d.control_type, d.text_kind, d.nrpn_number);
  } else {
    Reserved(d.param_index, d.group_index, d.caption_text, d.min_value, d.max_value);
  }
  // Assigns only the ParamDef base, and last, so the row's values override whatever the setup call
  // stored there.
  static_cast<carvelle::ParamDef&>(*this) = d;
}
