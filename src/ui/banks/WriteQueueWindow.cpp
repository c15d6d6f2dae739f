#include "ui/banks/WriteQueueWindow.h"

#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include "ui/widgets/SingleWindow.h"

WriteQueueWindow& WriteQueueWindow::Get() {
  return carvelle::SingleWindow<WriteQueueWindow>::Get([] { return new WriteQueueWindow(); });
}

WriteQueueWindow::WriteQueueWindow(QWidget* parent)
    : SessionDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      label_a_(new QLabel(QStringLiteral("-"), this)),
      label_b_(new QLabel(QStringLiteral("-"), this)),
      push_more_(new QPushButton(QStringLiteral("&More"), this)),
      push_can_(new QPushButton(QStringLiteral("&Cancel"), this)),
      push_ok_(new QPushButton(QStringLiteral("&OK"), this)),
      int_tm_(new QLabel(QStringLiteral("Interval "), this)),
      tm_(new QSlider(Qt::Horizontal, this)),
      but_tm_(new QPushButton(QStringLiteral("100 mS"), this)),
      lb_(new QListWidget(this)),
      but_done_(new QPushButton(QStringLiteral("DONE"), this)) {
  setObjectName(QStringLiteral("WinPrgSend"));
  setWindowTitle(QStringLiteral("Send"));
  setModal(true);
  setFixedSize(kWidth, kCollapsedHeight);

  QFont twelve = font();
  twelve.setPointSize(12);
  QFont eleven = font();
  eleven.setPointSize(11);
  for (QLabel* label : {label_a_, label_b_, int_tm_}) {
    label->setFont(twelve);
    label->setAlignment(Qt::AlignCenter);
  }
  label_a_->setWordWrap(true);
  label_b_->setWordWrap(true);
  label_a_->setGeometry(0, 5, 436, 17);
  label_b_->setGeometry(0, 32, 436, 18);
  for (QPushButton* button : {push_more_, push_can_, push_ok_}) button->setFont(eleven);
  push_more_->setGeometry(13, 62, 75, 20);
  push_can_->setGeometry(274, 62, 75, 20);
  push_ok_->setGeometry(361, 62, 75, 20);
  push_ok_->setDefault(true);
  int_tm_->setGeometry(36, 116, 74, 18);
  tm_->setRange(carvelle::ProgramWriteQueue::kSliderMin, carvelle::ProgramWriteQueue::kSliderMax);
  tm_->setValue(carvelle::ProgramWriteQueue::kSliderStart);
  tm_->setSingleStep(1);
  tm_->setPageStep(20);
  tm_->setGeometry(122, 121, 100, 16);
  but_tm_->setGeometry(234, 115, 80, 22);
  but_tm_->setFocusPolicy(Qt::NoFocus);
  lb_->setGeometry(20, 149, 409, 189);
  lb_->setSelectionMode(QAbstractItemView::SingleSelection);
  but_done_->setGeometry(178, 350, 80, 22);
  tm_->hide();
  but_tm_->hide();
  lb_->hide();

  auto& queue = carvelle::WriteQueue();
  connect(push_ok_, &QPushButton::clicked, this, [&queue] { queue.TransmitStartPrg(); });
  connect(push_can_, &QPushButton::clicked, this, [&queue] { queue.PushCANAction(); });
  connect(push_more_, &QPushButton::clicked, this, [&queue] { queue.PushMOREAction(); });
  connect(but_done_, &QPushButton::clicked, this, [&queue] { queue.TransmitStopPrg(); });
  connect(tm_, &QSlider::valueChanged, this, [&queue](int value) { queue.TmValueChanged(value); });
}

void WriteQueueWindow::SetLabelA(const QString& text) { label_a_->setText(text); }

void WriteQueueWindow::SetLabelB(const QString& text) { label_b_->setText(text); }

void WriteQueueWindow::ClearList() { lb_->clear(); }

void WriteQueueWindow::AddListRow(const QString& text) { lb_->addItem(text); }

void WriteQueueWindow::SetDoneVisible(bool visible) { but_done_->setVisible(visible); }

void WriteQueueWindow::SetOkVisible(bool visible) { push_ok_->setVisible(visible); }

void WriteQueueWindow::SetSpoolPeriod(int ms) {
  const QSignalBlocker block(tm_);
  tm_->setValue(ms);
  but_tm_->setText(QString::number(ms) + QStringLiteral(" mS"));
}

void WriteQueueWindow::SetExpanded(bool expanded) {
  tm_->setVisible(expanded);
  but_tm_->setVisible(expanded);
  lb_->setVisible(expanded);
  setFixedSize(kWidth, expanded ? kExpandedHeight : kCollapsedHeight);
}

void WriteQueueWindow::CloseAsked() { carvelle::WriteQueue().PushCANAction(); }

void WriteQueueWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  carvelle::WriteQueue().PushCANAction();
}
