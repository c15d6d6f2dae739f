/*
 * Builds a frameless box for confirming and watching a program transmission, and keeps no
 * transmission state itself. Clicks, slider moves, stray mouse presses and close requests go
 * straight to the write queue, and the setters carry the queue's state back to the widgets. A
 * button therefore changes nothing on screen by itself: More only tells the queue, and the box
 * grows when SetExpanded is called.
 */
#include "ui/banks/WriteQueueWindow.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "ui/widgets/KeptWindows.h"

WriteQueueWindow& WriteQueueWindow::Get(carvelle::KeptWindows& windows,
                                        carvelle::ProgramWriteQueue& queue) {
  return windows.Get<WriteQueueWindow>([&queue] { return new WriteQueueWindow(queue); });
}

WriteQueueWindow::WriteQueueWindow(carvelle::ProgramWriteQueue& queue, QWidget* parent)
    : SessionDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      queue_(queue),
      first_line_(new QLabel(QStringLiteral("-"), this)),
      second_line_(new QLabel(QStringLiteral("-"), this)),
      more_button_(new QPushButton(QStringLiteral("&More"), this)),
      cancel_button_(new QPushButton(QStringLiteral("&Cancel"), this)),
      ok_button_(new QPushButton(QStringLiteral("&OK"), this)),
      interval_label_(new QLabel(QStringLiteral("Interval "), this)),
      interval_slider_(new QSlider(Qt::Horizontal, this)),
      pacing_button_(new QPushButton(QStringLiteral("100 mS"), this)),
      queue_list_(new QListWidget(this)),
      done_button_(new QPushButton(QStringLiteral("DONE"), this)) {
  setObjectName(QStringLiteral("WinPrgSend"));
  setWindowTitle(QStringLiteral("Send"));
  setModal(true);
  // The size is fixed, so the box changes height through SetExpanded alone. At the starting 90
  // pixels the interval label (top at 116) and DONE (top at 350) lie below the lower edge, out of
  // sight without being hidden.
  setFixedSize(kWidth, kCollapsedHeight);

  QFont twelve = font();
  twelve.setPointSize(12);
  QFont eleven = font();
  eleven.setPointSize(11);
  for (QLabel* label : {first_line_, second_line_, interval_label_}) {
    label->setFont(twelve);
    label->setAlignment(Qt::AlignCenter);
  }
  first_line_->setWordWrap(true);
  second_line_->setWordWrap(true);
  first_line_->setGeometry(0, 5, 436, 17);
  second_line_->setGeometry(0, 32, 436, 18);
  for (QPushButton* button : {more_button_, cancel_button_, ok_button_}) button->setFont(eleven);
  more_button_->setGeometry(13, 62, 75, 20);
  cancel_button_->setGeometry(274, 62, 75, 20);
  ok_button_->setGeometry(361, 62, 75, 20);
  ok_button_->setDefault(true);
  interval_label_->setGeometry(36, 116, 74, 18);
  // The range comes before the value because a slider clamps to its current range, and a new one
  // ends at 99. Both precede the connect below, so the starting value is not reported to the
  // queue.
  interval_slider_->setRange(carvelle::ProgramWriteQueue::kSliderMin,
                             carvelle::ProgramWriteQueue::kSliderMax);
  interval_slider_->setValue(carvelle::ProgramWriteQueue::kSliderStart);
  interval_slider_->setSingleStep(1);
  interval_slider_->setPageStep(20);
  interval_slider_->setGeometry(122, 121, 100, 16);
  pacing_button_->setGeometry(234, 115, 80, 22);
  pacing_button_->setFocusPolicy(Qt::NoFocus);
  queue_list_->setGeometry(20, 149, 409, 189);
  queue_list_->setSelectionMode(QAbstractItemView::SingleSelection);
  done_button_->setGeometry(178, 350, 80, 22);
  interval_slider_->hide();
  pacing_button_->hide();
  queue_list_->hide();

  connect(ok_button_, &QPushButton::clicked, this, [&queue] { queue.TransmitStartPrg(); });
  connect(cancel_button_, &QPushButton::clicked, this, [&queue] { queue.CancelClicked(); });
  connect(more_button_, &QPushButton::clicked, this, [&queue] { queue.MoreClicked(); });
  connect(done_button_, &QPushButton::clicked, this, [&queue] { queue.TransmitStopPrg(); });
  connect(interval_slider_, &QSlider::valueChanged, this,
          [&queue](int value) { queue.TmValueChanged(value); });
}

void WriteQueueWindow::SetFirstLine(const QString& text) { first_line_->setText(text); }

void WriteQueueWindow::SetSecondLine(const QString& text) { second_line_->setText(text); }

void WriteQueueWindow::ClearList() { queue_list_->clear(); }

void WriteQueueWindow::AddListRow(const QString& text) { queue_list_->addItem(text); }

void WriteQueueWindow::SetDoneVisible(bool visible) { done_button_->setVisible(visible); }

void WriteQueueWindow::SetOkVisible(bool visible) { ok_button_->setVisible(visible); }

// The blocker keeps valueChanged from sending this value back to the queue's TmValueChanged. The
// slider clamps to its range, while the caption prints the number as given: 120 shows as "120 mS".
void WriteQueueWindow::SetSpoolPeriod(int ms) {
  const QSignalBlocker block(interval_slider_);
  interval_slider_->setValue(ms);
  pacing_button_->setText(QString::number(ms) + QStringLiteral(" mS"));
}

// Toggles the three controls the constructor hid and sets the height to 400 or 90 pixels. DONE is
// left alone, since SetDoneVisible governs it separately.
void WriteQueueWindow::SetExpanded(bool expanded) {
  interval_slider_->setVisible(expanded);
  pacing_button_->setVisible(expanded);
  queue_list_->setVisible(expanded);
  setFixedSize(kWidth, expanded ? kExpandedHeight : kCollapsedHeight);
}

void WriteQueueWindow::CloseAsked() { queue_.CancelClicked(); }

// Reached by a press that no child control takes, such as one on the bare background; it counts as
// Cancel.
void WriteQueueWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  queue_.CancelClicked();
}
