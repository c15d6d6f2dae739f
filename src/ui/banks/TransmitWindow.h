#pragma once

#include <QTimer>

#include "services/TransmitView.h"
#include "ui/banks/PacedTimer.h"
#include "ui/widgets/SessionDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank transmit window: the modal progress dialog of every bank write
// into the instrument. It only shows what carvelle::Transmitter() tells it
// and forwards Start, Close, the slider and its two one-shot timers there.
// Created once (TransmitWindow::Get), registered as the session's view, hidden when
// a transfer ends; it lives until quit so its timers never die with it.
class TransmitWindow : public carvelle::SessionDialog<carvelle::TransmitView> {
  Q_OBJECT

 public:
  // The one window; created and registered on first use.
  static TransmitWindow& Get();

  // carvelle::TransmitView
  void SetTitle(const QString& title) override;
  void SetProgress(int value) override;
  void SetStatus(const QString& text) override;
  void SetSpoolPeriod(int ms) override;
  void SetStartEnabled(bool enabled) override;
  void ArmFireTimer(int ms) override;
  void ArmCloseTimer(int ms) override;
  void StopTimers() override;

  QLabel* SType() const { return stype_; }
  QProgressBar* PBar() const { return pbar_; }
  QLabel* Stat() const { return stat_; }
  QSlider* TM() const { return tm_; }
  QPushButton* ButTM() const { return but_tm_; }
  QPushButton* PushClose() const { return push_close_; }
  QPushButton* StartCom() const { return start_com_; }
  QTimer& TimerFireT() { return timer_fire_.Timer(); }
  QTimer& TimerCloseT() { return timer_close_; }

 protected:
  // Escape and the window's close box act as the Close button.
  void CloseAsked() override;

 private:
  explicit TransmitWindow(QWidget* parent = nullptr);

  QLabel* stype_;
  QProgressBar* pbar_;
  QLabel* stat_;
  QSlider* tm_;
  QPushButton* but_tm_;
  QPushButton* push_close_;
  QPushButton* start_com_;
  PacedTimer timer_fire_;
  QTimer timer_close_;
};
