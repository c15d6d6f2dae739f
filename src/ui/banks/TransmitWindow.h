#pragma once

#include "ui/widgets/SessionDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
namespace carvelle {
class KeptWindows;
class TransmitSession;
}  // namespace carvelle

// The bank transmit window: the modal progress dialog of every bank write
// into the instrument. It only shows what its transmit session announces
// (connected by carvelle::ConnectTransmitWindow) and forwards Start, Close
// and the slider there. Created once (TransmitWindow::Get), hidden when a
// transfer ends, alive until quit.
class TransmitWindow : public carvelle::SessionDialog {
  Q_OBJECT

 public:
  // The one window, made on first use over `transmit`, which must outlive
  // it.
  static TransmitWindow& Get(carvelle::KeptWindows& windows, carvelle::TransmitSession& transmit);

  // What the session announces.
  void SetTitle(const QString& title);
  void SetProgress(int value);
  void SetStatus(const QString& text);
  void SetSpoolPeriod(int ms);
  void SetStartEnabled(bool enabled);

  QLabel* HeadingLabel() const { return heading_label_; }
  QProgressBar* ProgressBar() const { return progress_bar_; }
  QLabel* StatusLabel() const { return status_label_; }
  QSlider* IntervalSlider() const { return interval_slider_; }
  QPushButton* PacingButton() const { return pacing_button_; }
  QPushButton* CloseButton() const { return close_button_; }
  QPushButton* StartButton() const { return start_button_; }

 protected:
  // Escape and the window's close box act as the Close button.
  void CloseAsked() override;

 private:
  explicit TransmitWindow(carvelle::TransmitSession& transmit, QWidget* parent = nullptr);

  carvelle::TransmitSession& transmit_;

  QLabel* heading_label_;
  QProgressBar* progress_bar_;
  QLabel* status_label_;
  QSlider* interval_slider_;
  QPushButton* pacing_button_;
  QPushButton* close_button_;
  QPushButton* start_button_;
};
