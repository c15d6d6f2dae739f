#pragma once

#include <QTimer>

#include "services/WinPrgSendQueue.h"
#include "ui/banks/PacedTimer.h"
#include "ui/widgets/SessionDialog.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSlider;

// The program write queue's window: a small box without a title bar that
// shows the confirmation text, OK, Cancel and More; the expanded view adds
// the interval slider, the list of lines sent and DONE. It shows what
// carvelle::WriteQueue() tells it and forwards its events there. Created
// once (WinPrgSend::Get), hidden when the queue ends, alive until quit.
class WinPrgSend : public carvelle::SessionDialog<carvelle::WriteQueueView> {
  Q_OBJECT

 public:
  static constexpr int kWidth = 449;
  static constexpr int kCollapsedHeight = 90;
  static constexpr int kExpandedHeight = 400;

  static WinPrgSend& Get();

  // carvelle::WriteQueueView
  void SetLabelA(const QString& text) override;
  void SetLabelB(const QString& text) override;
  void ClearList() override;
  void AddListRow(const QString& text) override;
  void SetDoneVisible(bool visible) override;
  void SetOkVisible(bool visible) override;
  void SetSpoolPeriod(int ms) override;
  void SetExpanded(bool expanded) override;
  void ArmTimer(int ms) override;
  void StopTimer() override;

  QLabel* LabelA() const { return label_a_; }
  QLabel* LabelB() const { return label_b_; }
  QPushButton* PushMORE() const { return push_more_; }
  QPushButton* PushCAN() const { return push_can_; }
  QPushButton* PushOK() const { return push_ok_; }
  QSlider* TM() const { return tm_; }
  QPushButton* ButTM() const { return but_tm_; }
  QListWidget* LB() const { return lb_; }
  QPushButton* ButDone() const { return but_done_; }
  QTimer& TimerSpool() { return timer_spool_.Timer(); }

 protected:
  // Escape acts as Cancel.
  void CloseAsked() override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  explicit WinPrgSend(QWidget* parent = nullptr);

  QLabel* label_a_;
  QLabel* label_b_;
  QPushButton* push_more_;
  QPushButton* push_can_;
  QPushButton* push_ok_;
  QLabel* int_tm_;
  QSlider* tm_;
  QPushButton* but_tm_;
  QListWidget* lb_;
  QPushButton* but_done_;
  PacedTimer timer_spool_;
};
