#pragma once

#include <QString>

namespace carvelle {

// The definition of one program parameter, as the parameter table holds it:
// what the model needs (range, NRPN number, 16-bit and envelope marks,
// group, caption) and where its control stands on its group panel. Plain
// data: the drawn control (ParameterWidget) takes its definition from here and
// keeps its own drawing state.
struct ParamDef {
  // Control kinds (CntType). They select the look and the input of the
  // control that shows the parameter.
  static constexpr int kKindDataOnly = -1;      // never drawn, data only
  static constexpr int kKindValueBox = 0;       // value text on a label; click opens its menu
  static constexpr int kKindLedToggle = 1;      // toggles when hit in its left 25 pixels
  static constexpr int kKindKnob = 3;           // knob: press and drag
  static constexpr int kKindSlider = 4;         // vertical position sets the value
  static constexpr int kKindToggle = 5;         // toggles on a press, draws nothing
  static constexpr int kKindDragOnly = 9;       // a press starts a drag that changes nothing
  static constexpr int kKindTwoButtons = 11;    // two small buttons, three states
  static constexpr int kKindPlainBox = 12;      // value box without input
  static constexpr int kKindABMode = 65;        // "Split A|B" / "Stack A+B" selector
  static constexpr int kKindSwitch = 101;       // centred on/off switch
  static constexpr int kKindSideButtons = 102;  // two buttons left and right of the centre
  static constexpr int kKindSmallLed = 103;     // toggles on a press, one small LED
  static constexpr int kKindStrip5 = 305;       // LED strips: 5, 3, 4, 5 rows, 2x7, 4 rows
  static constexpr int kKindStrip3 = 306;
  static constexpr int kKindStrip4 = 307;
  static constexpr int kKindStripShape = 308;
  static constexpr int kKindStripDivide = 309;
  static constexpr int kKindStripOscShape = 310;
  static constexpr int kKindTwoStates = 313;    // two states, split at half height

  // Defines a parameter with a control: the twelve values, Visible set.
  // Leaves no_caption, the sequencer fields and the marks alone.
  void InitializeMe(int index, int group, const QString& caption, int left, int top, int width,
                    int height, int min, int max, int kind, int value_text_kind, int nrpn) {
    param_index = index;
    group_index = group;
    caption_text = caption;
    left_px = left;
    top_px = top;
    width_px = width;
    height_px = height;
    min_value = min;
    max_value = max;
    control_type = kind;
    text_kind = value_text_kind;
    nrpn_number = nrpn;
    visible = true;
    initialized = true;
  }

  // Defines a parameter without a control: index, group, caption and range;
  // Visible false. NRPN, kind, value-text kind and geometry keep what they
  // held.
  void Reserved(int index, int group, const QString& caption, int min, int max) {
    param_index = index;
    group_index = group;
    caption_text = caption;
    min_value = min;
    max_value = max;
    visible = false;
  }

  int param_index = 0;        // parameter number 0..4095
  int group_index = 0;         // editor group (ProgramParameters::group_names etc.)
  QString caption_text;       // label drawn with the control
  int left_px = 0;          // place and size on the group panel, pixels
  int top_px = 0;
  int width_px = 0;
  int height_px = 0;
  int min_value = 0;           // value range, both ends included
  int max_value = 0;
  int control_type = 0;       // control kind, kKind* above
  int text_kind = 0;          // value-text kind (ProgramParameters::ValueText)
  int nrpn_number = 0;          // number under which the value travels on MIDI
  bool visible = false;  // drawn and answering the mouse
  bool no_caption = false;    // paints no caption of its own
  bool initialized = false;  // defined through InitializeMe (has a control's geometry)
  int seq_mode = 0;      // sequencer bytes, layer A only: 0 note, 1 velocity
  int sequencer_track = 0;  //   track index 0..5
  int seq_index = 0;     //   step index 0..63
  bool is_msb = false;   // holds the whole value of a 16-bit pair (high byte n, low n + 1)
  bool is_lsb = false;   // the low byte of such a pair; never stored or sent by itself
  bool is_envelope = false;  // attack, decay, sustain or release of an envelope
  bool is_lfo_sync = false;
};

}  // namespace carvelle
