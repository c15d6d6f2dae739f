#pragma once

#include "ui/widgets/SessionDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

// The bank transmit window: the modal progress dialog of every bank write
// into the instrument. It only shows what carvelle::Transmitter() announces
// (connected by carvelle::ConnectTransmitWindow) and forwards Start, Close
// and the slider there. Created once (TransmitWindow::Get), hidden when a
// transfer ends, alive until quit.
class TransmitWindow : public carvelle::SessionDialog<TransmitWindow> {
  Q_OBJECT

 public:
  // The one window; created on first use.
  static TransmitWindow& Get();

  // What the session announces.
  void SetTitle(const QString& title);
  void SetProgress(int value);
  void SetStatus(const QString& text);
  void SetSpoolPeriod(int ms);
  void SetStartEnabled(bool enabled);

  QLabel* HeadingLabel() const { return heading_label_; }
  QProgressBar* ProgressBar() const { return pbar_; }
  QLabel* StatusLabel() const { return status_label_; }
  QSlider* TM() const { return tm_; }
  QPushButton* ButTM() const { return but_tm_; }
  QPushButton* PushClose() const { return push_close_; }
  QPushButton* StartCom() const { return start_com_; }

 protected:
  // Escape and the window's close box act as the Close button.
  void CloseAsked() override;

 private:
  explicit TransmitWindow(QWidget* parent = nullptr);

  QLabel* heading_label_;
  QProgressBar* pbar_;
  QLabel* status_label_;
  QSlider* tm_;
  QPushButton* but_tm_;
  QPushButton* push_close_;
  QPushButton* start_com_;
};
