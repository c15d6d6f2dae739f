#pragma once

#include <QString>

namespace carvelle {

// The bank transmit window as the transmit engine sees it: a title, a
// progress bar of 128 steps, a status line, the spool-period slider with its
// caption, the Start button and two one-shot timers (the program timer and
// the end timer). The window implements it and forwards its buttons, slider
// and timer ticks to carvelle::Transmitter(). Every call comes from the GUI
// thread.
class TransmitView {
 public:
  virtual ~TransmitView() = default;

  virtual void SetTitle(const QString& title) = 0;
  // value: 0..128.
  virtual void SetProgress(int value) = 0;
  virtual void SetStatus(const QString& text) = 0;
  // The slider's value and the caption `ms` + " mS".
  virtual void SetSpoolPeriod(int ms) = 0;
  virtual void SetStartEnabled(bool enabled) = 0;
  // Arms the program timer, or the end timer, to fire once after `ms`; an
  // armed timer is re-armed.
  virtual void ArmFireTimer(int ms) = 0;
  virtual void ArmCloseTimer(int ms) = 0;
  virtual void StopTimers() = 0;
  // Shows the window modally. The running program returns when the window
  // has closed; a test view returns at once.
  virtual void ShowModal() = 0;
  virtual void CloseWindow() = 0;
};

}  // namespace carvelle
