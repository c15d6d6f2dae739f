#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "model/ProgramParameters.h"
#include "model/Question.h"
#include "services/PadMotion.h"

namespace ProgramParameters {
struct DrawnControls;
}
namespace carvelle {
class EditBuffer;
class PictureBook;
}

class PlainLedCheck;
class CommandButton;
class PadPresetList;
class QTimer;

namespace carvelle {
class PadSurface;
}

// The XY pad: a 170 x 170 square whose horizontal position plays one
// parameter in each layer (A-X, B-X) and whose vertical position another
// pair (A-Y, B-Y), through each parameter's ordinary change path. Below it
// the presets button, the four axis buttons (click: the generator row
// menu; wheel: one row per step), "Layer A-B Sync" and "Timed reset", which
// lets at most one position through every 100 ms.
//
// Hosts embed one each (the X-Y Pad window, the genetics and morpher
// panels); every pad has its own presets and position; its sync box shows
// the pads' layer sync switch.
class PadControl : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDesignWidth = 184;
  static constexpr int kDesignHeight = 381;
  static constexpr int kTimedResetMs = 100;

  // Its presets' parameter menu and the axes' descriptions read
  // `parameters`, the parameter table, which must outlive the control, as
  // must `questions`, which its menus open through, `controls`, the
  // parameter controls its moves change, `edit`, the edit buffer whose
  // undo history and layer sync it uses, and `pictures`, the book it paints
  // from.
  PadControl(carvelle::PictureBook& pictures, ProgramParameters::DrawnControls& controls,
             const ProgramParameters::ParameterTable& parameters, carvelle::EditBuffer& edit,
             const carvelle::Questions& questions, QWidget* parent);
  ~PadControl() override;

  // Selects preset `index` and shows it; a negative index does nothing.
  void SetPreset(int index);
  void SetMousePad(const QString& name, int xa, int xb, int ya, int yb);
  // Restores a preset from a record: the first restore appends it after
  // the factory presets, later ones replace that slot; either way it is
  // selected. A short, all-zero or foreign block changes nothing.
  void LoadPad(const QByteArray& block);
  // The selected preset as a 100-byte record.
  QByteArray SavePad() const;
  // The sync box shows `on` (raises nothing).
  void SetValue(bool on);

  // Axis assignment: the row into the selected preset and onto the button.
  void SetPadXA(int row);
  void SetPadXB(int row);
  void SetPadYA(int row);
  void SetPadYB(int row);
  // "NONE", or the row's short group name, ": " and its name.
  QString RowDescription(int row) const;

  // Computes and sends the four values of pad position (x, y).
  void PadDrag(int x, int y);
  // One tick of the timed reset: the last position applied.
  void TimeParAction();

  PadPresetList& PadPC() const { return *presets_; }
  CommandButton* Presets() const { return presets_button_; }
  // Axis buttons in the order A-X, B-X, A-Y, B-Y.
  CommandButton* AxisButton(int axis) const { return axis_[static_cast<size_t>(axis)]; }
  PlainLedCheck* LayerSyncCheck() const { return layer_sync_; }
  PlainLedCheck* ResetB() const { return reset_b_; }
  QWidget* Surface() const;
  QTimer* TimePar() const { return time_par_; }

  int pad_x = 0;
  int pad_y = 0;
  int drag_x = 0;
  int drag_y = 0;
  bool pad_pressed = false;

  // Pad input, as the surface forwards it (pad coordinates).
  void PadMouseDown();
  void PadMouseDrag(int x, int y);
  void PadMouseUp(int x, int y);
  void PadPaint(QPainter& g) const;

 signals:
  // The mouse was released after a press on the pad (pad coordinates).
  void EventPadMouseUp(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AxisClicked(int axis);
  void AxisWheel(int axis, int delta_y);
  void PresetsClicked();
  void PresetsWheel(int delta_y);
  void SetAxis(int axis, int row);
  // Applies the pending position once and stops the timed reset.
  void FinishTimedReset();

  carvelle::PictureBook& pictures_;
  ProgramParameters::DrawnControls& controls_;
  const ProgramParameters::ParameterTable& parameters_;
  carvelle::EditBuffer& edit_;
  std::unique_ptr<PadPresetList> presets_;
  const carvelle::Questions& questions_;
  carvelle::PadMotion::Tracker tracker_;
  carvelle::PadSurface* surface_;
  CommandButton* presets_button_;
  std::array<CommandButton*, carvelle::PadMotion::kAxes> axis_{};
  PlainLedCheck* layer_sync_;
  PlainLedCheck* reset_b_;
  QTimer* time_par_;
};
