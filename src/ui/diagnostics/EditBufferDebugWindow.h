#pragma once

#include <QTimer>
#include <QWidget>

#include "model/ProgramRecord.h"

class QPushButton;
class QTableWidget;
namespace carvelle {
class KeptWindows;
struct MidiState;
}

// The developer's sequencer byte list: bytes 439..2048 of a program, one
// row each with the parameter table's caption, range and NRPN number, and
// two buttons that ask the instrument for its edit buffer, once
// ("Request") or once a second until switched off ("Sense"). One window at
// a time (EditBufferDebugWindow::Get), created hidden.
class EditBufferDebugWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 750;
  static constexpr int kHeight = 369;
  static constexpr int kFirstByte = 439;
  static constexpr int kLastByte = 2048;  // the first byte of layer B, listed too
  static constexpr int kSenseMs = 1000;

  // Made over `midi` (which must outlive it), which its requests go out
  // through, when none exists; the list's captions and ranges come from
  // `parameters`, the parameter table, which must outlive it too.
  static EditBufferDebugWindow& Get(carvelle::KeptWindows& windows,
                                    const ProgramParameters::ParameterTable& parameters,
                                    carvelle::MidiState& midi);
  static EditBufferDebugWindow* Existing(carvelle::KeptWindows& windows);

  // Rebuilds the list from `program`.
  void DispSq(const ProgramRecord& program);
  void SenseTick();

  QTableWidget* ListDS() const { return list_ds_; }
  QPushButton* BevelButton1() const { return bevel_button1_; }  // "Request"
  QPushButton* BevelButton2() const { return bevel_button2_; }  // "Sense"
  QTimer& SenseTimer() { return sense_timer_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  EditBufferDebugWindow(const ProgramParameters::ParameterTable& parameters,
                        carvelle::MidiState& midi, QWidget* parent = nullptr);
  // Asks the instrument for its edit buffer.
  void RequestEditBuffer();
  void Sense();

  const ProgramParameters::ParameterTable& parameters_;
  carvelle::MidiState& midi_;
  QTableWidget* list_ds_;
  QPushButton* bevel_button1_;
  QPushButton* bevel_button2_;
  QTimer sense_timer_;
};
