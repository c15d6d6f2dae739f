#pragma once

#include <QDialog>
#include <QTimer>

#include "services/BankReceive.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank receive window: a modal dialog that shows what
// carvelle::Receiver() tells it and forwards Start, Close, the delay slider,
// its activation and its two one-shot timers there. Created once
// (ReceiveWindow::Get), hidden when a receive ends; it lives until quit so its
// timers never die with it.
class ReceiveWindow : public QDialog, public carvelle::ReceiveView {
  Q_OBJECT

 public:
  static ReceiveWindow& Get();
  // Opens the window for a receive code (carvelle::ReceiveSession::ShowMe).
  static void ShowMe(int code);
  ~ReceiveWindow() override;

  // carvelle::ReceiveView
  void SetHeading(const QString& text) override;
  void SetProgressMaximum(int maximum) override;
  void SetProgress(int value) override;
  void SetStatus(const QString& text) override;
  void SetSlider(int value) override;
  void SetDelayLabel(const QString& text) override;
  void ArmPacingTimer(int ms) override;
  void ArmTimeout() override;
  void StopPacingTimer() override;
  void StopTimeout() override;
  void ShowWindow() override;
  void CloseWindow() override;

  QLabel* SType() const { return stype_; }
  QProgressBar* PBar() const { return pbar_; }
  QLabel* Stat() const { return stat_; }
  QSlider* HScroll1() const { return hscroll1_; }
  QLabel* SSPanel1() const { return sspanel1_; }
  QPushButton* PushButton1() const { return push_button1_; }
  QPushButton* StartCom() const { return start_com_; }
  QTimer& Timer1() { return timer1_; }
  QTimer& TimerREC() { return timer_rec_; }

 public slots:
  // Escape and the close box act as the Close button.
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  explicit ReceiveWindow(QWidget* parent = nullptr);

  QLabel* stype_;
  QProgressBar* pbar_;
  QLabel* stat_;
  QSlider* hscroll1_;
  QLabel* sspanel1_;
  QPushButton* push_button1_;
  QPushButton* start_com_;
  QTimer timer1_;
  QTimer timer_rec_;
  bool closing_ = false;
};
