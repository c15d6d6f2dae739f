#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The views that show the edit buffer, as the core sees them. Windows
// implement these interfaces and register while they exist; the core calls
// them and never includes a window's header. Every call is made on the GUI
// thread; a view must not send anything to the instrument from these calls
// (the edit buffer's changes may have an origin outside the editor while
// they run, carvelle::ChangeOrigin).
namespace carvelle {

// One parameter-group panel of one layer of the voice editor. Unless said
// otherwise it reads the values it shows from the edit buffer, never from
// the arguments, and sends nothing. The default implementations do
// nothing, so a panel implements what it shows.
class GroupPanelView {
 public:
  virtual ~GroupPanelView() = default;

  // Shows parameter n (panel's layer numbering, 0..4095) with value v.
  virtual void ParSetValue(int n, int v, bool redraw);
  // Parameter n's control already shows its new value (it follows
  // ParameterSignals::ParameterChanged): the panel draws the control.
  virtual void DrawParameter(int n, bool redraw);
  // Moves envelope point 0 attack, 1 decay, 2 sustain, 3 release.
  virtual void EnvelopeSetValue(int point, int v);
  // Shows the free or synced rate knob of the LFO whose clock-sync
  // parameter is `sync_parameter`.
  virtual void SetLfo(int sync_parameter, bool redraw);
  // The display panel's key zone, keys left..right.
  virtual void ZoneSSetValue(int left_key, int right_key);
  // The instrument display of an instrument panel.
  virtual void DrawInstrumentLcd(int group, int category, int sample);
  // Instrument panel refreshes (names ending in 1: instrument 1).
  virtual void ISetMinMax1(bool redraw);
  virtual void ISetMinMax2(bool redraw);
  virtual void ISetSampleLoopState1(bool redraw);
  virtual void ISetSampleLoopState2(bool redraw);
  virtual void ISetStretch1(bool redraw);
  virtual void ISetStretch2(bool redraw);
  virtual void ISetFixVel1(bool redraw);
  virtual void ISetFixVel2(bool redraw);
  virtual void ISetXFade1(bool redraw);
  virtual void ISetXFade2(bool redraw);
  // The sequencer panel's on/off button: 1 when `state` is not 0.
  virtual void SeqPolyButSet(int state);
  // The display panel's layer switch.
  virtual void SControlSetValue(int layer);
  // The display panel's layer-sync lamp, from ProgramParameters::layers_linked;
  // `refresh_now` asks for an immediate repaint.
  virtual void SyncSetValue(bool refresh_now);
};

// The main window's voice editor (its redraw of both layers follows
// ParameterSignals::ProgramReplaced).
class EditorView {
 public:
  virtual ~EditorView() = default;
  // The panel of group 1..24 of layer 0 (A) or 1 (B); nullptr when there
  // is none. The pointer is used at once, never kept.
  virtual GroupPanelView* ParGroupA(int layer, int group) = 0;
};

// The registry. A view registers itself when it opens and removes itself
// (by registering nullptr) before it is destroyed; a registered pointer
// must stay valid until then.
namespace ProgramViews {

void SetEditor(EditorView* view);
EditorView* Editor();
// The panel of `group` in `layer` (0 A, other B), or nullptr.
GroupPanelView* Panel(int layer, int group);

}  // namespace ProgramViews
}  // namespace carvelle
