#include "ui/widgets/param/ParameterWidget.h"

void ParameterWidget::Define(const carvelle::ParamDef& d) {
  if (d.Initialized) {
    InitializeMe(d.xIndex, d.Group, d.Caption, d.Left, d.Top, d.Width, d.Height, d.Min, d.Max,
                 d.CntType, d.Param, d.NRPN);
  } else {
    Reserved(d.xIndex, d.Group, d.Caption, d.Min, d.Max);
  }
  static_cast<carvelle::ParamDef&>(*this) = d;
}
