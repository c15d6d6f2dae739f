#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QPushButton;
namespace carvelle {
class KeptWindows;
struct IoState;
}

// The preferences dialog: how the mouse wheel and knob dragging change
// parameter values. A choice is in force at once (the controls read
// the preferences' preference_values at every use) and reaches the
// preferences file at quit. One window at a time; closing discards it. It
// shows and changes the preferences of `io`, which must outlive it.
class PreferencesDialog : public QWidget {
  Q_OBJECT

 public:
  explicit PreferencesDialog(carvelle::IoState& io, QWidget* parent = nullptr);

  // Shows the window, creating it when none is open, and brings it forward.
  static PreferencesDialog* Open(carvelle::KeptWindows& windows, carvelle::IoState& io);

  QComboBox* Combo(int index) const { return boxes_[index]; }
  QPushButton* OkButton() const { return ok_; }

  // Selects the rows that the options hold now; the selection is taken as
  // a choice, so a wheel step of 0 becomes -1. Runs at every activation.
  void EventActivate();

 protected:
  bool event(QEvent* event) override;
  // Escape closes the window, as OK and the close button do.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Stores the choice of box `index` (option `index`).
  void ComboChanged(int index);

  carvelle::IoState& io_;
  std::array<QComboBox*, 2> boxes_;
  QPushButton* ok_;
};
