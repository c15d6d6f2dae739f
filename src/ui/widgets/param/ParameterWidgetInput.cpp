// Mouse and wheel input of the parameter controls. The host panel forwards
// its events in coordinates relative to the control; every gesture ends in
// SendChange, the one place where a value leaves the control.
#include <cmath>

#include "io/EditorPreferences.h"
#include "model/ParameterEdit.h"
#include "model/SessionHistory.h"
#include "model/ValueMenus.h"
#include "services/LayerState.h"
#include "ui/widgets/param/ParameterWidget.h"
#include "ui/widgets/param/ParameterWidgetLayout.h"

namespace {

// A value field opens its menu when pressed in its top 21 rows and
// released in its top 18.
constexpr int kFieldPressRows = 21;
constexpr int kFieldReleaseRows = 18;
// Below this row, a circular drag does not cross from one end of the range
// to the other: the two ends meet in the gap at the bottom of the knob.
constexpr int kKnobCrossingRows = 23;

int Toggled(int value) { return value == 0 ? 1 : 0; }

// Pixels of mouse travel per value step of a linear knob drag, by the
// knob's highest value (not its range).
int PixelsPerStep(int max) {
  if (max <= 14) return 15;
  if (max <= 256) return 2;
  return 1;
}

}  // namespace

void ParameterWidget::SendChange() {
  if (!TakeCandidate()) return;
  SessionHistory::State().undo_history.AddParam(xIndex);
  ParameterEdit::SendParamChange(1, xIndex, Param, NRPN, chValue, true);
  // The edit path has already re-labelled through setValueNS; this second
  // pass comes to the same result.
  DynamicCaptions(chValue);
}

bool ParameterWidget::MouseDown(int x, int y) {
  bool tracked = false;
  if (PressCommonKinds(x, y, kFieldPressRows, &tracked)) return tracked;
  switch (CntType) {
    case kKindToggle:
    case kKindSmallLed:
      chValue = Toggled(xValue);
      SendChange();
      return false;
    case kKindLedToggle:
      if (x <= ParameterWidgetLayout::kLedToggleLastHitColumn) {
        chValue = Toggled(xValue);
        SendChange();
      }
      return false;
    case kKindSwitch: {
      if (ParameterWidgetLayout::SwitchHit(x, Width)) {
        if (xIndex == 408) {
          // "16 VOICES" steps through its three states.
          chValue = xValue == 0 ? 1 : (xValue == 1 ? 2 : 0);
        } else {
          chValue = Toggled(xValue);
        }
        SendChange();
      }
      return false;
    }
    case kKindABMode:
      if (x <= ParameterWidgetLayout::kABModeStackX) {
        chValue = (xValue == 0 || xValue == 2) ? 1 : 0;  // "Split A|B"
      } else {
        chValue = (xValue == 0 || xValue == 1) ? 2 : 0;  // "Stack A+B"
      }
      SendChange();
      return false;
    case kKindSideButtons: {
      const int button = ParameterWidgetLayout::SideButtonHit(x, Width);
      if (button == 0) {
        chValue = (xValue == 0 || xValue == 2) ? 1 : 0;
        SendChange();
      } else if (button == 1) {
        chValue = (xValue == 0 || xValue == 1) ? 2 : 0;
        SendChange();
      }
      return false;
    }
    case kKindTwoButtons: {
      const int button = ParameterWidgetLayout::TwoButtonsHit(x, y);
      if (button == 0) {
        if (xValue == 0 || xValue == 2) chValue = 1;
        if (xValue == 1) chValue = 0;
        SendChange();
        return false;
      }
      if (button == 1) {
        chValue = (xValue == 0 || xValue == 1) ? 2 : (xValue == 2 ? 0 : chValue);
        SendChange();
      }
      return false;
    }
    case kKindStrip5:
    case kKindStripShape:
      SwitchStripLedGesture(y, 5);
      return false;
    case kKindStrip3:
      SwitchStripLedGesture(y, 3);
      return false;
    case kKindStrip4:
      SwitchStripLedGesture(y, 4);
      return false;
    case kKindStripDivide:
      SwitchStripLedGesture14(x, y);
      return false;
    case kKindStripOscShape:
      SwitchStripLedoShape(y);
      return false;
    case kKindTwoStates:
      chValue = y < Height / 2.0 ? 0 : 1;
      SendChange();
      return false;
    default:
      return false;
  }
}

void ParameterWidget::MouseDrag(int x, int y) {
  // The drag mode is read at every drag, so a change in the preferences is
  // in force at once.
  if (DragCandidate(carvelle::CurrentIo().preferences.preference_values[1], x, y,
                    PixelsPerStep(Max), kKnobCrossingRows)) {
    SendChange();
  }
}

void ParameterWidget::MouseUp(int /*x*/, int y) {
  if (OpensFieldMenu(y, kFieldReleaseRows)) {
    CallType = 99;
    // The menu offers only values inside the range. A dismissed menu
    // changes nothing, so it records no undo step either.
    const int chosen = ProgramParameters::MenuParameter(Param, 0, xValue, Min, Max);
    if (chosen >= 0) {
      SessionHistory::State().undo_history.AddParam(xIndex);
      ParameterEdit::SendParamChange(1, xIndex, Param, NRPN, chosen, true);
    }
  }
  EndGesture();
}

bool ParameterWidget::MouseWheel(int delta) {
  // Signed: -1 makes scrolling up raise values; 0 leaves the wheel inert.
  if (WheelCandidate(delta, carvelle::CurrentIo().preferences.preference_values[0])) SendChange();
  return false;
}

void ParameterWidget::MouseEnter() { CallType = 2; }
void ParameterWidget::MouseExit() { CallType = 3; }

namespace {

// Row under y in rows of h pixels (single precision).
int RowAt(int y, float h) { return static_cast<int>(static_cast<float>(y) / h); }

}  // namespace

void ParameterWidget::SwitchStripLedGesture(int y, int rows) {
  int value = RowAt(y, static_cast<float>(Height) / static_cast<float>(rows));
  if (value < Min) value = Min;
  if (value > Max) value = Max;
  chValue = value;
  SendChange();
}

void ParameterWidget::SwitchStripLedGesture14(int x, int y) {
  // Left column 0..6, right column 7..13 (limited to Max).
  int value = RowAt(y, static_cast<float>(Height / 7.0));
  if (x > Width / 2.0) value += 7;
  if (value < Min) value = Min;
  if (value > Max) value = Max;
  chValue = value;
  SendChange();
}

void ParameterWidget::SwitchStripLedoShape(int y) {
  // Rows are shapes 1..4; a click on the lit one switches the shape off.
  int value = RowAt(y, static_cast<float>(Height / 4.0)) + 1;
  if (value == xValue) value = 0;
  if (value < Min) value = Min;
  if (value > Max) value = Max;
  chValue = value;
  SendChange();
}
