#pragma once

#include <QImage>
#include <QString>

// One parameter of a program, as the voice editor shows and edits it: its
// definition (number, group, caption, place on the group panel, range,
// control kind, value-text kind, NRPN number), its shown value, and the
// state its drawing and mouse handling keep.
//
// It is no widget: the group canvas that shows it draws its picture and
// forwards the mouse to it, in coordinates relative to (Left, Top).
//
// The parameter table creates one object per program parameter at start-up
// and owns it in VerU_Module::ParV (index = parameter number); the sequencer
// and template knob groups own further objects in VerU_Module::GateV.
// Objects are identities, reached by pointer, and are not copied.
//
// The field names are the ones the rest of the program uses everywhere;
// every field starts at 0, false, empty or a null picture.
//
// KvoVirCont.cpp holds the definition (InitializeMe, Reserved) and the pure
// arithmetic the definition needs; drawing and input live in their own
// source files of this folder.
class KvoVirCont {
 public:
  // Control kinds (CntType). They come from the parameter table and select
  // the look and the input of a control.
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

  // Slider thumb height in pixels.
  static constexpr int kThumbSize = 31;

  KvoVirCont() = default;
  KvoVirCont(const KvoVirCont&) = delete;
  KvoVirCont& operator=(const KvoVirCont&) = delete;

  // Defines the control of one parameter. Stores the twelve values in
  // xIndex, Group, Caption, Left, Top, Width, Height, Min, Max, CntType,
  // Param, NRPN and the float copies mLeft..mHeight; sets Visible, xValue 0
  // (not limited to Min) and LedType 1. By kind: knob KnobIndex 0 and
  // Range = max - min; kind 9 KnobIndex 2; slider THUMBSize 31, SliderZone =
  // height, Range = trunc((max - min) / 61.0), thumb moved to min.
  // Leaves NoCap, the sequencer fields and the 16-bit and envelope marks
  // alone. The picture (ImageX) is made by the drawing side when the control
  // is first drawn, so that the 4096 table entries cost no pixel memory.
  // example: InitializeMe(140, 14, "OSC 1 RATE", 130, 24, 85, 65, 0, 127, 3, 0, 140)
  void InitializeMe(int index, int group, const QString& caption, int left, int top, int width,
                    int height, int min, int max, int kind, int value_text_kind, int nrpn);

  // Defines a parameter without a control: xIndex, Caption, Group, Min, Max
  // stored, Visible false, xValue 0. NRPN, kind, value-text kind and the
  // geometry keep what they held.
  void Reserved(int index, int group, const QString& caption, int min, int max);

  // Slider thumb position for a value: trunc((Max - value) / Range + 1.0)
  // in double precision. With Range 0 (a range narrower than 61 values) the
  // quotient has no finite value; the thumb then stays at 1.
  void MoveSlider(int value);

  // --- Definition, set by the parameter table. -------------------------
  int xIndex = 0;        // parameter number 0..4095 (index in ParV or GateV)
  int Group = 0;         // editor group (VerU_Module::GrpName etc.)
  QString Caption;       // label drawn with the control
  int Left = 0;          // place and size on the group panel, pixels
  int Top = 0;
  int Width = 0;
  int Height = 0;
  float mLeft = 0.0f;    // the geometry as given to InitializeMe, for scaling
  float mTop = 0.0f;
  float mWidth = 0.0f;
  float mHeight = 0.0f;
  int Min = 0;           // value range, both ends included
  int Max = 0;
  int CntType = 0;       // control kind, kKind* above
  int Param = 0;         // value-text kind (VerU_Module::SndValDes)
  int NRPN = 0;          // number under which the value travels on MIDI
  bool Visible = false;  // drawn and answering the mouse
  bool NoCap = false;    // paints no caption of its own
  int seq_mode = 0;      // sequencer bytes, layer A only: 0 note, 1 velocity
  int seq_Note = 0;      //   track index 0..5
  int seq_index = 0;     //   step index 0..63
  bool is_MSB = false;   // holds the whole value of a 16-bit pair (high byte n, low n + 1)
  bool is_LSB = false;   // the low byte of such a pair; never stored or sent by itself
  bool is_ENV = false;   // attack, decay, sustain or release of an envelope
  bool is_LFOsync = false;

  // --- Shown value and editing state. ----------------------------------
  int xValue = 0;        // the value shown
  QString xCaption;      // the value text shown
  int chValue = 0;       // candidate value of the gesture under way
  int bValue = 0;        // value at the press that started a drag
  int CallType = 0;      // last interaction: 1 commit, 2 enter, 3 leave, 99 menu
  int X_onMouseDown = 0;
  int Y_onMouseDown = 0;
  bool DragOn = false;
  bool DownOn = false;

  // --- Drawing state. ----------------------------------------------------
  int KnobIndex = 0;     // knob film frame 0..60
  int Range = 0;         // knob: Max - Min; slider: trunc((Max - Min) / 61.0)
  int ThumbPosition = 0;
  int SliderZone = 0;
  int THUMBSize = 0;
  int LedType = 0;
  int ParentLeft = 0;    // added to Left/Top when the panel background is copied
  int ParentTop = 0;
  QImage ImageX;         // the control's own picture, Width x Height
  QImage LedRdImageON;
  QImage LedRdImageOFF;
  QImage LedRdImageDN;
  QImage KnobFilmShadow;
  int xCC = 0;
  int FlaG = 0;
};
