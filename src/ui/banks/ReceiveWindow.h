#pragma once

#include <QDialog>

#include "services/BankReceive.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// The bank receive window: a modal dialog that shows what the session's
// receive session announces (connected by carvelle::ConnectReceiveWindow)
// and forwards Start, Close, the delay slider and its activation there.
// Created once (ReceiveWindow::Get), hidden when a receive ends, alive until
// quit.
class ReceiveWindow : public QDialog {
  Q_OBJECT

 public:
  // The window of `receiver`, made on first use.
  static ReceiveWindow& Get(carvelle::KeptWindows& windows, carvelle::ReceiveSession& receiver);
  // Opens the window for a receive code (carvelle::ReceiveSession::ShowMe).
  static void ShowMe(carvelle::KeptWindows& windows, carvelle::ReceiveSession& receiver, int code);

  // What the session announces.
  void SetHeading(const QString& text);
  void SetProgressMaximum(int maximum);
  void SetProgress(int value);
  void SetStatus(const QString& text);
  // Moves the slider; a changed value reaches the session as a user's move.
  void SetSlider(int value);
  void SetDelayLabel(const QString& text);
  void ShowWindow();
  void CloseWindow();

  QLabel* HeadingLabel() const { return heading_label_; }
  QProgressBar* ProgressBar() const { return progress_bar_; }
  QLabel* StatusLabel() const { return status_label_; }
  QSlider* SpeedSlider() const { return hscroll1_; }
  QLabel* SpeedLabel() const { return sspanel1_; }
  QPushButton* CloseButton() const { return close_button_; }
  QPushButton* StartButton() const { return start_button_; }

 public slots:
  // Escape and the close box act as the Close button.
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  explicit ReceiveWindow(carvelle::ReceiveSession& receiver, QWidget* parent = nullptr);

  carvelle::ReceiveSession& receiver_;

  QLabel* heading_label_;
  QProgressBar* progress_bar_;
  QLabel* status_label_;
  QSlider* hscroll1_;
  QLabel* sspanel1_;
  QPushButton* close_button_;
  QPushButton* start_button_;
  bool closing_ = false;
};
