#pragma once

#include <QString>
#include <cmath>

#include "model/ParamDef.h"

// Definition of a drawn control, shared by the program parameters'
// KvoVirCont and the global settings' VirMainCont, which carry the same
// definition fields under the same names.
namespace carvelle::ControlDefinition {

inline constexpr int kKindKnob = carvelle::ParamDef::kKindKnob;
inline constexpr int kKindSlider = carvelle::ParamDef::kKindSlider;
inline constexpr int kKindDragOnly = carvelle::ParamDef::kKindDragOnly;
inline constexpr int kThumbSize = 31;    // slider thumb, pixels

// Thumb place of a slider showing `value`; a range narrower than 61 values
// has no finite step and keeps the thumb at 1.
inline int SliderThumb(int max, int value, int range) {
  if (range == 0) return 1;
  return static_cast<int>(std::trunc(static_cast<double>(max - value) / range + 1.0));
}

// Stores the twelve definition values and the float copies, sets Visible,
// xValue 0 and LedType 1, and the per-kind state: a knob gets KnobIndex 0
// and Range = max - min, kind 9 KnobIndex 2, a slider THUMBSize 31,
// SliderZone = height, Range = trunc((max - min) / 61.0) and its thumb at
// min. Pictures are made when the control is first drawn.
template <typename Control>
void Define(Control& c, int index, int group, const QString& caption, int left, int top, int width,
            int height, int min, int max, int kind, int value_text_kind, int nrpn) {
  c.Visible = true;
  c.Group = group;
  c.NRPN = nrpn;
  c.Width = width;
  c.Height = height;
  c.Left = left;
  c.Top = top;
  c.xIndex = index;
  c.Caption = caption;
  c.Min = min;
  c.Max = max;
  c.CntType = kind;
  c.Param = value_text_kind;
  c.xValue = 0;
  c.LedType = 1;
  c.mLeft = static_cast<float>(left);
  c.mTop = static_cast<float>(top);
  c.mWidth = static_cast<float>(width);
  c.mHeight = static_cast<float>(height);
  switch (kind) {
    case kKindKnob:
      c.KnobIndex = 0;
      c.Range = max - min;
      break;
    case kKindDragOnly:
      c.KnobIndex = 2;
      break;
    case kKindSlider:
      c.THUMBSize = kThumbSize;
      c.SliderZone = height;
      // Truncating division by 61.0, as the slider's step arithmetic expects.
      c.Range = static_cast<int>(std::trunc((max - min) / 61.0));
      c.ThumbPosition = SliderThumb(max, min, c.Range);
      break;
    default:
      break;
  }
}

// A placeholder that is never drawn: xIndex, Group, Caption, Min, Max
// stored, xValue 0, Visible false.
template <typename Control>
void Reserve(Control& c, int index, int group, const QString& caption, int min, int max) {
  c.xIndex = index;
  c.Group = group;
  c.Caption = caption;
  c.Min = min;
  c.Max = max;
  c.xValue = 0;
  c.Visible = false;
}

}  // namespace carvelle::ControlDefinition
