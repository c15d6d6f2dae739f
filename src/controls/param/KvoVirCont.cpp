/*
 * Passes a control's definition to the shared ControlDefinition templates and places the slider
 * thumb.
 */
#include "controls/param/KvoVirCont.h"

#include "controls/param/ControlDefinition.h"

void KvoVirCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                             int width, int height, int min, int max, int kind,
                             int value_text_kind, int nrpn) {
  carvelle::ControlDefinition::Define(*this, index, group, caption, left, top, width, height, min, max, kind,
                            value_text_kind, nrpn);
}

void KvoVirCont::Reserved(int index, int group, const QString& caption, int min, int max) {
  carvelle::ControlDefinition::Reserve(*this, index, group, caption, min, max);
}

void KvoVirCont::Define(const carvelle::ParamDef& d) {
  if (d.Initialized) {
    InitializeMe(d.xIndex, d.Group, d.Caption, d.Left, d.Top, d.Width, d.Height, d.Min, d.Max,
                 d.CntType, d.Param, d.NRPN);
  } else {
    Reserved(d.xIndex, d.Group, d.Caption, d.Min, d.Max);
  }
  // Assigns the ParamDef part only, so xValue and Range set above survive; it also fills what
  // Reserved leaves alone, such as NRPN.
  static_cast<carvelle::ParamDef&>(*this) = d;
}

// With Max 127 and Range 2, value 27 gives 100 / 2 + 1 = 51, and value 127 gives 1.
void KvoVirCont::MoveSlider(int value) { ThumbPosition = carvelle::ControlDefinition::SliderThumb(Max, value, Range); }
