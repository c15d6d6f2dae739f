#pragma once

#include "services/ProgramWriteQueue.h"
#include "ui/widgets/SessionDialog.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// The program write queue's window: a small box without a title bar that
// shows the confirmation text, OK, Cancel and More; the expanded view adds
// the interval slider, the list of lines sent and DONE. It shows what its
// write queue announces (connected by carvelle::ConnectWriteQueueWindow)
// and forwards its events there. Created once (WriteQueueWindow::Get),
// hidden when the queue ends, alive until quit.
class WriteQueueWindow : public carvelle::SessionDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 449;
  static constexpr int kCollapsedHeight = 90;
  static constexpr int kExpandedHeight = 400;

  // The one window, made on first use over `queue`, which must outlive it.
  static WriteQueueWindow& Get(carvelle::KeptWindows& windows, carvelle::ProgramWriteQueue& queue);

  // What the queue announces.
  void SetFirstLine(const QString& text);
  void SetSecondLine(const QString& text);
  void ClearList();
  void AddListRow(const QString& text);
  void SetDoneVisible(bool visible);
  void SetOkVisible(bool visible);
  void SetSpoolPeriod(int ms);
  void SetExpanded(bool expanded);

  QLabel* FirstLine() const { return first_line_; }
  QLabel* SecondLine() const { return second_line_; }
  QPushButton* MoreButton() const { return more_button_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* OkButton() const { return ok_button_; }
  QSlider* IntervalSlider() const { return interval_slider_; }
  QPushButton* PacingButton() const { return pacing_button_; }
  QListWidget* QueueList() const { return queue_list_; }
  QPushButton* DoneButton() const { return done_button_; }

 protected:
  // Escape acts as Cancel.
  void CloseAsked() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  explicit WriteQueueWindow(carvelle::ProgramWriteQueue& queue, QWidget* parent = nullptr);

  carvelle::ProgramWriteQueue& queue_;

  QLabel* first_line_;
  QLabel* second_line_;
  QPushButton* more_button_;
  QPushButton* cancel_button_;
  QPushButton* ok_button_;
  QLabel* interval_label_;
  QSlider* interval_slider_;
  QPushButton* pacing_button_;
  QListWidget* queue_list_;
  QPushButton* done_button_;
};
