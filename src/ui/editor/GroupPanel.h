#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "io/EditorPreferences.h"
#include "model/Command.h"
#include "model/ProgramParameters.h"
#include "ui/widgets/CanvasControl.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/OledDisplay.h"

namespace CurrentSamples {
class SampleList;
}
namespace EditorMemory {
struct SequencerModel;
}
namespace ProgramParameters {
struct DrawnControls;
}
namespace carvelle {
class PictureBook;
}
class ParameterWidget;
class PanelSwitch;
class PanelButton;
class KeyZonePicture;
class SampleCatalog;

// One parameter-group panel of one layer of the voice editor: kind 1..24
// (GroupType), layer 0 A or 1 B (group_layer). Each layer container holds
// 24 of them, panel i showing kind i.
//
// The panel composes everything it shows into its own picture BUFF through
// the painter bgh: the static ground, title and labels (DrawGround), then
// the parameter controls it is given (carvelle::ParameterControls), which are no widgets and draw
// themselves into bgh at their own Left, Top. paintEvent copies BUFF (a
// paint before BUFF exists draws the same straight to the widget).
// The mouse goes to the control under the pointer in coordinates relative
// to that control.
//
// The panels are created by their layer container, built once by
// InitializeGroups and then only shown, hidden, moved and refreshed. A
// page shows a few of the panels, and until a panel has a picture it keeps
// only its model; what it would have drawn meanwhile is drawn from that
// model when the picture is made. A panel shown before its window is (for
// the window's first frame) makes no picture yet: its paints draw ground
// and controls from the model straight to the screen, by the same code and
// in the same order as the picture would get them, until anything is to be
// drawn into it (a value, a press, a show again, Picture()). A start that
// is only looked at keeps no pictures. Not copyable.
//
// Where the source files are: GroupPanel.cpp the common model, painting
// and input; GroupPanelLayouts.cpp the Init... routines and ground
// painters; GroupPanelEnvelopes.cpp, GroupPanelLfo.cpp, GroupPanelSequencer.cpp,
// GroupPanelInstruments.cpp and GroupPanelDisplay.cpp the kind-specific routines of the
// envelope, LFO, sequencer, instrument and display panels.
class GroupPanel : public carvelle::CanvasControl {
  Q_OBJECT

 public:
  // The panel paints its ground, titles and drawn controls from
  // `pictures`; it draws and edits the parameter controls of `controls`;
  // its size and the display's place come from `parameters`, the parameter
  // table; drags and wheel steps on its controls follow `preferences`; the
  // sequencer panel draws its miniature from `sequencer`'s drawing model;
  // the instrument panels name their samples from `samples`; the panel
  // shows and edits the program of `edit`, the edit buffer. All seven must
  // outlive the panel.
  GroupPanel(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
             const ProgramParameters::ParameterTable& parameters,
             const EditorPreferences::Preferences& preferences,
             const EditorMemory::SequencerModel& sequencer,
             const CurrentSamples::SampleList& samples, carvelle::EditBuffer& edit,
             QWidget* parent = nullptr, int index = -1);
  // The edit buffer the panel shows.
  carvelle::EditBuffer& edit() const { return edit_; }
  ~GroupPanel() override;

  // The control of parameter n (0..4095) it draws; nullptr for another n
  // or while the table is not built.
  ParameterWidget* ParameterControl(int n) const;

  // --- Model. ------------------------------------------------------------
  int group_type = 0;     // kind 1..24; equal to the panel's index in its container
  int group_layer = 0;   // 0 A, 1 B; parameter numbers are layer * 2048 + layer-A number
  std::vector<int> control_numbers;  // parameter numbers shown, in hit-test and refresh order
  int last_control =
      -1;  // last index of control_numbers in use; -1 for none (and the layer-B display)
  int current_control = 0;  // parameter number of the control of the last successful hit
  // The panel is shown. Hides QWidget::isVisible() on purpose: painting and
  // some redraws follow this flag, set only by ShowMe and HideMe.
  bool panel_shown = false;
  int left_px = 0;         // position last given to SetPosition
  int top_px = 0;
  int width_px = 0;        // size set by SetSize
  int height_px = 0;
  QImage panel_picture;           // the whole panel, 32 bits per pixel; null until made
  // Painter open on BUFF for as long as BUFF exists; every drawing of the
  // panel goes through it. Null while BUFF is null, except during a first
  // paint from the model, when it is open on the widget.
  std::unique_ptr<QPainter> bgh;
  int mouse_x = 0;           // last pointer position seen without a button held
  int mouse_y = 0;
  bool pressed_on_envelope = false;  // the press under way started on the envelope graph
  float zone_scale = 1.0f;           // scale of the key-zone picture of the display panel
  // The instrument display's last sample choice (group, category, sample),
  // drawn again into a picture made after it.
  std::optional<std::array<int, 3>> instrument_lcd;
  int cursor_x = 0;  // x of the sequencer step cursor

  // Sub-objects; each exists only on the kinds whose build makes it.
  std::unique_ptr<EnvelopeGraph> envelope_graph;  // kinds 4..7
  std::unique_ptr<OledDisplay> oled;              // kind 24
  // The drawn controls of the sequencer and display panels. Shared
  // pointers so that this header needs only their declarations; each is
  // owned by this panel alone.
  std::shared_ptr<KeyZonePicture> key_zones;  // kind 24, layer A
  std::shared_ptr<PanelSwitch> sample_control;  // kind 24, layer A
  std::shared_ptr<PanelSwitch> poly_switch;         // kind 17
  std::shared_ptr<PanelButton> sequencer_button_a;  // kind 17; kind 24 of layer B
  std::shared_ptr<PanelButton> sequencer_button_b;  // kind 24 of layer B

  // --- Building, refreshing, geometry. -----------------------------------
  // Builds the panel's model for layer 0 or 1 by the routine of GroupType
  // (its parameter list and drawn controls; no picture); kind 19 and kinds
  // outside 1..24 build nothing. last_control follows control_numbers (-1 for the layer-B
  // display panel).
  void InitializeGroups(int layer);
  // The panel's picture, made now when the panel has none yet: its ground
  // and what its model shows besides the parameter controls (which the
  // next refresh draws); on a shown panel, with every control, as its
  // first show would have drawn it.
  const QImage& Picture();
  // The panel is shown and has no picture yet: paints draw it from its model.
  bool PaintsFromModel() const { return from_model_; }
  // Every control of the panel from the edit buffer, then one repaint.
  void ShowEditBuffer();
  // Shows parameter n (0..4095) with value v without sending; draws it
  // into BUFF and, with `redraw`, repaints its rectangle. Works while the
  // panel is hidden.
  void SetShownValue(int n, int v, bool redraw);
  // Parameter n's control already holds its new value (it follows
  // ParameterSignals::ParameterChanged): draws it as SetShownValue does.
  void DrawParameter(int n, bool redraw);
  // Draws control n into BUFF; with `refresh` repaints its rectangle.
  void DrawBackG(int n, bool refresh);
  // Sizes the panel for its kind (ProgramParameters::group_widths/group_heights); the
  // picture, of that size (2 x 2 when a side is below 1), is made afresh
  // at the next show.
  void SetSize();
  // Moves the panel inside its container; only changed edges move.
  void SetPosition(int left, int top);
  // Visible and, unless it was shown already, refreshed from the edit
  // buffer; resp. invisible. Without a picture, the picture is made first,
  // except while the window is not shown yet: then it is left to the
  // panel's first paint (see PaintsFromModel).
  void ShowMe();
  void HideMe();
  // Ask for a repaint of all or part of the panel.
  void Redraw(bool erase);
  void RedrawRect(int x, int y, int width, int height, bool erase);

  // Layer-sync lamp of the layer-A display panel, at (30, 304).
  void SyncSetValue(bool refresh_now);
  // Strictly inside 30 < x < 130 and 304 < y < 328.
  bool LayerSyncIsMe(int x, int y) const;
  // Switches layer sync (ProgramParameters::SetParSync), which redraws the lamp.
  void ToggleLayerSync();
  // The copy corner: panel wider than 60, x < 20, y < 20, and a kind whose
  // group can be copied (not 19 or 24).
  bool IsLeftCorner(int x, int y) const;

  // --- Input. --------------------------------------------------------------
  // Parameter number of the first visible control of control_numbers[0..last_control]
  // strictly containing (x, y), or -1.
  int FindControl(int x, int y) const;
  // The panel's handlers, panel coordinates; public so that tests and
  // hosts can drive them without a window system. A press answers whether
  // its drags and its release should follow.
  bool MouseDown(int x, int y, bool contextual);
  void MouseDrag(int x, int y);
  void MouseUp(int x, int y);
  void MouseMove(int x, int y);
  // `delta_y` > 0 when the wheel turned toward the user. Acts at (x, y).
  bool MouseWheel(int x, int y, int delta_x, int delta_y);
  // Whether a wheel turn at (x, y) goes to a control (MouseWheel changes a
  // value there), so that nothing around the panel should take it too.
  bool WheelTurnsControlAt(int x, int y) const;


  // --- Layouts (GroupPanelLayouts.cpp). ------------------------------------
  // Each Init... routine lists the kind's parameters and makes its drawn
  // controls; DrawGround draws the kind's ground, title and labels into a
  // fresh picture.
  void InitInst1();
  void InitInst2();
  void InitOsc();
  void InitFlt();
  void InitAmp();
  void InitEnv3();
  void InitEnv4();
  void InitFx1();
  void InitFx2();
  void InitLfo1();
  void InitLfo2();
  void InitLfo3();
  void InitLfo4();
  void InitGlid();
  void InitClk();
  void InitArp();
  void InitSeq();
  void InitMix();
  void InitMisc();
  void InitUni();
  void InitCnt();
  void InitMods();
  // One ground band 172 high from the top-left 50 x 172 tiles of
  // ImgGroupPx with its dark frame; always at x 0, `x` and `height` are
  // not read.
  void DrawTiles(QPainter& g, int x, int y, int width, int height);
  // The 341-high ground of the sequencer panel: two rows of tiles, one frame.
  void DrawSequencerTiles(QPainter& g, int x, int y, int width, int height);
  // A dark caption plate with rounded ends centred on left..left + width.
  void PrintCapBkgLt(QPainter& g, const QString& caption, int left, int top, int width);
  // The same plate on the top edge, centred on the panel's width + shift.
  void PrintCapBkg(QPainter& g, const QString& caption, int shift);
  // Left end of a plate's text: (width - text_width) / 2 + left, truncated
  // toward zero. The plate runs from that - 10 to that + text_width + 12.
  static int CaptionPlateX(double text_width, int left, int width);
  // x of the title picture of `kind` on a panel `width` wide; fractional
  // where the centring divides an odd number. Kinds without a title: 0.
  static double TitleX(int kind, int width);

  // --- Kind-specific routines. -------------------------------------------------
  // Envelope panels (4..7).
  void SetEnvelopesFLT();
  void SetEnvelopesVCA();
  void SetEnvelopesENV3();
  void SetEnvelopesENV4();
  // Moves envelope point 0 attack, 1 decay, 2 sustain, 3 release.
  void EnvelopeSetValue(int point, int v);
  void EnvelopePaint();
  // LFO panels (10..13). Shows the free or synced rate knob of the LFO
  // whose clock-sync parameter is `sync_parameter`.
  void SetLfo(int sync_parameter, bool redraw);
  void EraseBack(int x, int y, int width, int height, bool redraw);
  // Sequencer panel (17).
  void ShowSequencerValues();
  void TogglePolySequencer();
  // The on/off button: 1 when `state` is not 0.
  void SetPolySequencerButton(int state);
  void PaintSeqPlay();
  // The play-step cursor: a 2 x 2 dot at (30 + 6 x step, 60) on the
  // miniature's top row; cursor_x is the x of the dot last drawn.
  void RunnerPulse(int step);
  void StopRunner();
  void ShowRunnerAt(int x);
  void RunnerOff(int x);
  // x of the cursor dot of a step: 30 + 6 x step.
  static int CursorX(int step);
  // The sequencer button's caption for a sequence whose last step is
  // `len` (-1..63): "1 STEP" for 0, otherwise len + 1 and " STEPS".
  static QString StepsCaption(int len);
  // Instrument panels (1, 2).
  void ShowInstrument1Values();
  void ShowInstrument2Values();
  // The instrument display shows a sample choice; a picture made later
  // shows it too.
  void DrawInstrumentLcd(int group, int category, int sample);
  // DrawInstrumentLcd with the edit buffer's choice for this panel's
  // instrument (kind 1 or 2) and layer; other kinds show nothing.
  void ShowSampleChoice();
  bool IsInstrumentDisplay(int x, int y) const;
  // Refreshes of what the instrument panels draw apart from their
  // controls (names ending in 1: instrument 1).
  void ShowInstrumentLoop1(bool redraw);
  void ShowInstrumentLoop2(bool redraw);
  void ShowInstrumentStretch1(bool redraw);
  void ShowInstrumentStretch2(bool redraw);
  void ShowInstrumentFixedVelocity1(bool redraw);
  void ShowInstrumentFixedVelocity2(bool redraw);
  void ShowInstrumentCrossfade1(bool redraw);
  void ShowInstrumentCrossfade2(bool redraw);
  void ShowInstrumentRange1(bool redraw);
  void ShowInstrumentRange2(bool redraw);
  void EraseBackPar(int n, bool paint);
  // The instrument display's three lines for a sample choice: group and
  // category, then the sample's two name lines from `samples` (empty
  // outside the list).
  static QStringList InstrumentLcdLines(const SampleCatalog& samples, int group, int category,
                                        int sample);
  // Display panel (24).
  void InitDisplay();
  // The display panel's ground: two rows of tiles and dark bands on top,
  // bottom and left. Only `top` and `width` are read; it is 344 high.
  void DrawDisplayTiles(QPainter& g, int left, int top, int width, int height);
  void SetLcd(const QString& name, const QString& category, const QString& number);
  void SetProgramText(const QString& text);
  void RenderLCD();
  void SampleDisplayClick();
  // The key zone of layer A's display, keys left..right.
  void ZoneSSetValue(int left_key, int right_key);
  void ZoneSClick();
  // Layer A's display shows the edited layer.
  void SampleControlSetValue(int layer);
  void SampleControlClick();

  // Presses and releases on the drawn controls of the sequencer panel and
  // the display panels (the press steps after the envelope graph). A press
  // answers what the handler returns, or nothing when the point is on none
  // of them and the press goes on to the parameter controls.
  std::optional<bool> PressDrawnControls(int x, int y);
  void ReleaseDrawnControls(int x, int y);
  // Makes the sequencer panel's on/off switch and "EDIT" button.
  void MakeSeqControls();

 signals:
  // The windows the panel asks for; the main window opens them. A press on
  // an instrument display asks for the sample browser of (layer,
  // instrument 1 or 2), the program display for the rename dialog on the
  // edit buffer ("ED" the program's name and category, "LR" layer B's
  // name), the key zones for the split-point window at that place on the
  // screen.
  void SampleBrowserRequested(int layer, int instrument);
  void RenameRequested(const QString& code);
  void SplitWindowRequested(int left, int top);
  // A drawn button's command (the sequencer windows), for the main window.
  void CommandRequested(carvelle::Command command);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void EventOpen() override;
  bool EventMouseDown(int x, int y) override;
  void EventMouseDrag(int x, int y) override;
  void EventMouseUp(int x, int y) override;
  void EventMouseMove(int x, int y) override;
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y) override;

 private:
  // A press on a drawn button: marks it down and draws it pressed; true
  // when it was hit.
  bool PressButton(PanelButton& button, int x, int y);
  // A release: runs the button's command when on it, and draws a pressed
  // button up again.
  void ReleaseButton(PanelButton& button, int x, int y);
  void PaintCursor(int x, unsigned rgb);
  // Makes BUFF for the kind's size, draws the ground and what the model
  // shows that no refresh from the edit buffer redraws.
  void MakePicture();
  // MakePicture's drawing, into whatever bgh is open on.
  void DrawPicture();
  // On a panel that paints from its model: makes the picture as its show
  // would have (MakePicture, then the refresh) and ends painting from the
  // model. Run before anything draws into the picture.
  void NeedPicture();
  void MakeShownPicture();
  // What the show that left the picture to later would have drawn into it
  // (MakePicture's drawing, then the refresh), into whatever bgh is open on.
  void DrawAsShown();
  // A paint of a panel that paints from its model: the picture's drawing
  // straight to the widget. The picture is made only when something is to
  // be drawn into it (a value, a program, a show again): a panel that is
  // only looked at keeps none. False, having drawn nothing, where the
  // screen's pixels are not the picture's (a scaled screen).
  bool PaintFromModel(const QRect& area);
  // The ground, title and labels of the kind, into the fresh picture.
  void DrawGround();
  // The grounds of the controller, modulation and display panels (the
  // display's with its drawn controls).
  void DrawControllerGround();
  void DrawModulationGround();
  void DrawLcdGround();
  // Ends and drops bgh, if open.
  void DropPainter();
  // ProgramParameters::group_widths/group_heights of the kind (of kind 0 outside the table).
  QSize KindSize() const;
  // A new BUFF of width x height (2 x 2 when a side is below 1) with bgh
  // open on it.
  void NewBuffer(int width, int height);
  // The generic refresh of control_numbers[0..last_control] from single bytes.
  void SetGroupFromBytes();
  // Appends b + i for each i in lo..hi whose layer-A entry has group GroupType.
  void ScanGroup(int lo, int hi);
  // Appends b + each listed number.
  void AppendList(std::initializer_list<int> numbers);
  // Common ground of a layout: one ground band, the title picture of
  // `title_kind` at (TitleX, 3).
  void BeginLayout(int title_kind);
  // The envelope frame and graph of kinds 4..7 for attack parameter p1.
  void MakeEnvelope(int p1);
  // The layer base, 0 or 2048.
  int LayerBase() const;
  // "LAYER A" or "LAYER B", the caption that names the panel's layer.
  QString LayerCaption() const;

  // Shown without a picture: paints draw from the model (PaintsFromModel).
  bool from_model_ = false;
  // Painted from its model at least once: the next show makes the picture.
  bool painted_from_model_ = false;
  // isVisible when the show that left the picture to the first paint came:
  // what MakePicture would have seen.
  bool shown_before_ = false;
  // Repaint requests are dropped (while painting from the model).
  bool quiet_ = false;
  carvelle::PictureBook& pictures_;
  ProgramParameters::DrawnControls& controls_;
  const ProgramParameters::ParameterTable& parameters_;
  const EditorPreferences::Preferences& preferences_;
  const EditorMemory::SequencerModel& sequencer_;
  const CurrentSamples::SampleList& samples_;
  carvelle::EditBuffer& edit_;
};
