// Mouse and wheel input of the parameter controls. The host panel forwards
// its events in coordinates relative to the control; every gesture ends in
// SendChange, the one place where a value leaves the control.
#include <cmath>

#include "io/EditorPreferences.h"
#include "model/EditBuffer.h"
#include "model/ParameterEdit.h"
#include "model/ValueMenus.h"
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
  if (edit_buffer == nullptr) return;
  carvelle::EditBuffer& changes = *edit_buffer;
  changes.undo_history().AddParam(changes.parameters(), param_index);
  ParameterEdit::SendParamChange(changes, 1, param_index, text_kind, nrpn_number, candidate_value,
                                 true);
  // The edit path has already re-labelled through SetValueSilently; this second
  // pass comes to the same result.
  DynamicCaptions(candidate_value);
}

bool ParameterWidget::MouseDown(int x, int y) {
  bool tracked = false;
  if (PressCommonKinds(x, y, kFieldPressRows, &tracked)) return tracked;
  switch (control_type) {
    case kKindToggle:
    case kKindSmallLed:
      candidate_value = Toggled(current_value);
      SendChange();
      return false;
    case kKindLedToggle:
      if (x <= ParameterWidgetLayout::kLedToggleLastHitColumn) {
        candidate_value = Toggled(current_value);
        SendChange();
      }
      return false;
    case kKindSwitch: {
      if (ParameterWidgetLayout::SwitchHit(x, width_px)) {
        if (param_index == 408) {
          // "16 VOICES" steps through its three states.
          candidate_value = current_value == 0 ? 1 : (current_value == 1 ? 2 : 0);
        } else {
          candidate_value = Toggled(current_value);
        }
        SendChange();
      }
      return false;
    }
    case kKindABMode:
      if (x <= ParameterWidgetLayout::kABModeStackX) {
        candidate_value = (current_value == 0 || current_value == 2) ? 1 : 0;  // "Split A|B"
      } else {
        candidate_value = (current_value == 0 || current_value == 1) ? 2 : 0;  // "Stack A+B"
      }
      SendChange();
      return false;
    case kKindSideButtons: {
      const int button = ParameterWidgetLayout::SideButtonHit(x, width_px);
      if (button == 0) {
        candidate_value = (current_value == 0 || current_value == 2) ? 1 : 0;
        SendChange();
      } else if (button == 1) {
        candidate_value = (current_value == 0 || current_value == 1) ? 2 : 0;
        SendChange();
      }
      return false;
    }
    case kKindTwoButtons: {
      const int button = ParameterWidgetLayout::TwoButtonsHit(x, y);
      if (button == 0) {
        if (current_value == 0 || current_value == 2) candidate_value = 1;
        if (current_value == 1) candidate_value = 0;
        SendChange();
        return false;
      }
      if (button == 1) {
        candidate_value = (current_value == 0 || current_value == 1)
                              ? 2
                              : (current_value == 2 ? 0 : candidate_value);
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
      candidate_value = y < height_px / 2.0 ? 0 : 1;
      SendChange();
      return false;
    default:
      return false;
  }
}

void ParameterWidget::MouseDrag(int x, int y, const EditorPreferences::Preferences& preferences) {
  // The drag mode is read at every drag, so a change in the preferences is
  // in force at once.
  if (DragCandidate(preferences.preference_values[1], x, y, PixelsPerStep(max_value),
                    kKnobCrossingRows)) {
    SendChange();
  }
}

void ParameterWidget::MouseUp(int /*x*/, int y) {
  if (OpensFieldMenu(y, kFieldReleaseRows) && edit_buffer != nullptr) {
    call_type = 99;
    // The menu offers only values inside the range. A dismissed menu
    // changes nothing, so it records no undo step either.
    carvelle::EditBuffer& changes = *edit_buffer;
    const int chosen =
        ProgramParameters::MenuParameter(changes.questions(), changes.parameters(), text_kind, 0,
                                         current_value, min_value, max_value);
    if (chosen >= 0) {
      changes.undo_history().AddParam(changes.parameters(), param_index);
      ParameterEdit::SendParamChange(changes, 1, param_index, text_kind, nrpn_number, chosen, true);
    }
  }
  EndGesture();
}

bool ParameterWidget::MouseWheel(int delta, const EditorPreferences::Preferences& preferences) {
  // Signed: -1 makes scrolling up raise values; 0 leaves the wheel inert.
  if (WheelCandidate(delta, preferences.preference_values[0])) SendChange();
  return false;
}

void ParameterWidget::MouseEnter() { call_type = 2; }
void ParameterWidget::MouseExit() { call_type = 3; }

namespace {

// Row under y in rows of h pixels (single precision).
int RowAt(int y, float h) { return static_cast<int>(static_cast<float>(y) / h); }

}  // namespace

void ParameterWidget::SwitchStripLedGesture(int y, int rows) {
  int value = RowAt(y, static_cast<float>(height_px) / static_cast<float>(rows));
  if (value < min_value) value = min_value;
  if (value > max_value) value = max_value;
  candidate_value = value;
  SendChange();
}

void ParameterWidget::SwitchStripLedGesture14(int x, int y) {
  // Left column 0..6, right column 7..13 (limited to Max).
  int value = RowAt(y, static_cast<float>(height_px / 7.0));
  if (x > width_px / 2.0) value += 7;
  if (value < min_value) value = min_value;
  if (value > max_value) value = max_value;
  candidate_value = value;
  SendChange();
}

void ParameterWidget::SwitchStripLedoShape(int y) {
  // Rows are shapes 1..4; a click on the lit one switches the shape off.
  int value = RowAt(y, static_cast<float>(height_px / 4.0)) + 1;
  if (value == current_value) value = 0;
  if (value < min_value) value = min_value;
  if (value > max_value) value = max_value;
  candidate_value = value;
  SendChange();
}
