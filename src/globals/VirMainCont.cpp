#include "globals/VirMainCont.h"

#include <cmath>

void VirMainCont::InitializeMe(int index, int group, const QString& caption, int left, int top,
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
    case 3:
      KnobIndex = 0;
      Range = max - min;
      break;
    case 9:
      KnobIndex = 2;
      break;
    case 4:
      THUMBSize = 31;
      SliderZone = height;
      Range = static_cast<int>(std::trunc((max - min) / 61.0));
      // Thumb at min; a range narrower than 61 values has no finite step.
      ThumbPosition = Range == 0 ? 1 : static_cast<int>(std::trunc(static_cast<double>(max - min) / Range + 1.0));
      break;
    default:
      break;
  }
}

void VirMainCont::Reserved(int index, int group, const QString& caption, int min, int max) {
  xIndex = index;
  Group = group;
  Caption = caption;
  Min = min;
  Max = max;
  xValue = 0;
  Visible = false;
}
