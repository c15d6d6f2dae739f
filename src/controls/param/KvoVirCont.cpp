#include "controls/param/KvoVirCont.h"

#include <cmath>

void KvoVirCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
                              int width, int height, int min, int max, int kind,
                              int value_text_kind, int nrpn) {
  Visible = true;
  Group = group;
  NRPN = nrpn;
  Width = width;
  Height = height;
  Left = left;
  Top = top;
  xIndex = index;
  Caption = caption;
  Min = min;
  Max = max;
  CntType = kind;
  Param = value_text_kind;
  xValue = 0;
  LedType = 1;
  mLeft = static_cast<float>(left);
  mTop = static_cast<float>(top);
  mWidth = static_cast<float>(width);
  mHeight = static_cast<float>(height);
  switch (kind) {
    case kKindKnob:
      KnobIndex = 0;
      Range = max - min;
      break;
    case kKindDragOnly:
      KnobIndex = 2;
      break;
    case kKindSlider:
      THUMBSize = kThumbSize;
      SliderZone = Height;
      // Truncating division by 61.0, as the slider's step arithmetic expects.
      Range = static_cast<int>(std::trunc((max - min) / 61.0));
      MoveSlider(min);
      break;
    default:
      break;
  }
}

void KvoVirCont::Reserved(int index, int group, const QString& caption, int min, int max) {
  xIndex = index;
  Caption = caption;
  Visible = false;
  Group = group;
  Min = min;
  Max = max;
  xValue = 0;
}

void KvoVirCont::MoveSlider(int value) {
  if (Range == 0) {
    ThumbPosition = 1;
    return;
  }
  ThumbPosition = static_cast<int>(std::trunc(static_cast<double>(Max - value) / Range + 1.0));
}
