#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "io/EditorPreferences.h"
#include "ui/widgets/PressTracker.h"

namespace carvelle {
class PictureBook;
class EditBuffer;
}

class ParameterWidget;
class QPainter;
namespace ProgramParameters {
struct DrawnControls;
}

// A knob group: a canvas showing a small fixed set of parameter knobs of
// one layer of the edit buffer (tempo and clock divide, cutoff and
// resonance, the two effect mixes, five mixer levels, or one instrument's
// level, boost and pan), which the user turns with the mouse and the wheel.
//
// Each group owns its knob objects: building one group never moves or
// re-labels the knobs of another, even where two groups show the same
// parameter. A knob commits a change itself (undo step, edit buffer with
// layer sync, NRPN); the group then raises ParamChanged and its host reads
// the byte back and calls SetShownValue, which is when the knob shows it.
// The group itself never writes the edit buffer, the undo history or MIDI.
//
// A control of its host window; not copied.
class KnobGroupCanvas : public QWidget {
  Q_OBJECT

 public:
  // Group ids InitializeGateGroup knows.
  static constexpr int kClock = 15;       // BPM and DIVIDE
  static constexpr int kFilter = 70;      // CUTOFF and RESONANCE
  static constexpr int kEffects = 8;      // the two effect mixes
  static constexpr int kLevels = 1;       // VCA, instrument and oscillator levels
  static constexpr int kInstrument1 = 101;  // level, boost and pan of instrument 1
  static constexpr int kInstrument2 = 102;  // the same of instrument 2
  static constexpr int kEmpty = 29;       // no knobs

  // Drags and wheel steps on its knobs follow `preferences`; the parameter
  // controls of `controls` tell which knobs show a two-byte value; the
  // knobs show and edit the program of `edit`, the edit buffer. All three
  // must outlive the group.
  KnobGroupCanvas(carvelle::PictureBook& pictures, const ProgramParameters::DrawnControls& controls,
                  const EditorPreferences::Preferences& preferences, carvelle::EditBuffer& edit,
                  QWidget* parent = nullptr);
  ~KnobGroupCanvas() override;
  KnobGroupCanvas(const KnobGroupCanvas&) = delete;
  KnobGroupCanvas& operator=(const KnobGroupCanvas&) = delete;

  // Builds the knobs of `group` for `layer` (below 1: layer A; 1 or more:
  // layer B, parameter numbers + 2048), composes the picture with every
  // knob showing its edit-buffer value and shows the canvas. Group 29
  // leaves no knobs. Any other unknown id only renews the blank background
  // (size of the canvas now) and GroupType; the knob list stays as it was.
  void InitializeGateGroup(int group, int layer);

  // Sets the listed knob of parameter number `parameter` (0..4095) to
  // `value`, clamped to its range, and redraws it in place. Sends nothing.
  // A number this group does not list is ignored.
  void SetShownValue(int parameter, int value);

  // Repaint requests: the whole canvas, or one rectangle of it.
  void Redraw(bool erase_background);
  void RedrawRect(int left, int top, int width, int height, bool erase_background);

  // The knob of parameter `parameter` in the current list, or nullptr.
  // The pointer stays valid until the next build of a known group.
  ParameterWidget* Knob(int parameter) const;

  // The canvas events, in canvas coordinates; the Qt handlers call them.
  // EventMouseDown answers whether drags and a release follow;
  // EventMouseWheel always answers false. `delta_y` counts as
  // ParameterWidget::MouseWheel counts it (only its sign matters). The wheel acts
  // on the knob under the last mouse-move position, not the event's.
  bool EventMouseDown(int x, int y);
  void EventMouseDrag(int x, int y);
  void EventMouseUp(int x, int y);
  bool EventMouseWheel(int x, int y, int delta_x, int delta_y);
  void EventMouseMove(int x, int y);

  // The knob list: parameter numbers in list order (hit-test priority);
  // one element 0 until the first build of a known group.
  std::vector<int> control_numbers{0};
  int current_control = 0;  // parameter of the knob hit by the last press that hit one
  int last_control = 0;     // last index of control_numbers; -1 when the group has no knobs
  int group_type = 0;    // group id of the last build
  int group_layer = 0;  // layer argument of the last build
  int width_px = 0;       // canvas size at the last build
  int height_px = 0;
  QImage background_picture;    // the composed picture the paint event shows
  int mouse_x = 0;          // last mouse-move position
  int mouse_y = 0;
  int drag_value = 0;       // candidate value at the previous drag step

 signals:
  // After a press on a knob, a drag step that changed the candidate, a
  // release, and a wheel turn on a knob: the knob's parameter number and
  // the value it showed before the host refreshes it.
  void ParamChanged(int parameter, int value);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Parameter number of the first listed knob strictly containing (x, y),
  // or -1.
  int FindControl(int x, int y) const;
  // Every listed knob from the edit buffer, drawn.
  void ShowEditBuffer();
  void DrawPar(ParameterWidget& knob);
  // The background tiles over (0, top)..(width, height) of `g`.
  void DrawTiles(QPainter& g, int left, int top, int width, int height) const;

  std::vector<std::unique_ptr<ParameterWidget>> knobs_;  // in control_numbers order
  carvelle::PressTracker press_;
  const ProgramParameters::DrawnControls& controls_;
  const EditorPreferences::Preferences& preferences_;
  carvelle::EditBuffer& edit_;

 private:
  carvelle::PictureBook& pictures_;
};
