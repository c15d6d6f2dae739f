/*
 * Shows the state of a bank receive in a small fixed-size dialog and passes the user's actions to
 * the receive session; no transfer logic lives here. Start, Close, slider moves and window
 * activation go out to receiver_, while texts, progress and show or close calls come in through
 * the setters. The closing_ flag ties ShowWindow, CloseWindow and reject together, so that a close
 * ordered through CloseWindow is not reported back to the session.
 */
#include "ui/banks/ReceiveWindow.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "ui/widgets/KeptWindows.h"

ReceiveWindow& ReceiveWindow::Get(carvelle::KeptWindows& windows,
                                  carvelle::ReceiveSession& receiver) {
  return windows.Get<ReceiveWindow>([&receiver] { return new ReceiveWindow(receiver); });
}

// Get is called only for its side effect: the window has to exist before the session acts on the
// code. Nothing is shown here; that is left to ShowWindow.
void ReceiveWindow::ShowMe(carvelle::KeptWindows& windows, carvelle::ReceiveSession& receiver,
                           int code) {
  (void)Get(windows, receiver);
  receiver.ShowMe(code);
}

ReceiveWindow::ReceiveWindow(carvelle::ReceiveSession& receiver, QWidget* parent)
    : QDialog(parent),
      receiver_(receiver),
      heading_label_(new QLabel(QStringLiteral(":"), this)),
      progress_bar_(new QProgressBar(this)),
      status_label_(new QLabel(QStringLiteral(":"), this)),
      hscroll1_(new QSlider(Qt::Horizontal, this)),
      sspanel1_(new QLabel(QStringLiteral(":"), this)),
      close_button_(new QPushButton(QStringLiteral("Close"), this)),
      start_button_(new QPushButton(QStringLiteral("Start"), this)) {
  setWindowTitle(QStringLiteral("Receive"));
  setObjectName(QStringLiteral("M_REC"));
  setFixedSize(423, 106);
  setModal(true);
  setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint);

  QFont heading_font = heading_label_->font();
  heading_font.setBold(true);
  heading_font.setPointSize(12);
  heading_label_->setFont(heading_font);
  heading_label_->setAlignment(Qt::AlignCenter);
  heading_label_->setGeometry(8, 2, 405, 20);

  progress_bar_->setGeometry(13, 28, 395, 20);
  progress_bar_->setRange(0, 128);
  progress_bar_->setValue(0);
  progress_bar_->setTextVisible(false);

  const QFont small(QStringLiteral("Helvetica"), 12);
  status_label_->setFont(small);
  // The texts' boxes are as high as their font's line.
  status_label_->setGeometry(16, 48, 390, 24);

  hscroll1_->setRange(carvelle::ReceiveSession::kSliderMin, carvelle::ReceiveSession::kSliderMax);
  hscroll1_->setSingleStep(1);
  hscroll1_->setPageStep(1);
  hscroll1_->setTracking(true);
  hscroll1_->setGeometry(6, 81, 100, 16);
  sspanel1_->setFont(small);
  sspanel1_->setGeometry(111, 76, 100, 24);

  close_button_->setGeometry(217, 78, 86, 20);
  start_button_->setGeometry(315, 78, 86, 20);
  start_button_->setDefault(true);

  // The lambdas bind to the session object itself through this reference, so they stay valid after
  // the constructor returns.
  auto& session = receiver_;
  connect(start_button_, &QPushButton::clicked, this, [&session] { session.StartComAction(); });
  connect(close_button_, &QPushButton::clicked, this, [&session] { session.Close(); });
  // Connected after setRange, so a value shifted by the range does not reach the session during
  // construction.
  connect(hscroll1_, &QSlider::valueChanged, this,
          [&session](int value) { session.SpeedSliderChanged(value); });
}

void ReceiveWindow::SetHeading(const QString& text) { heading_label_->setText(text); }
void ReceiveWindow::SetProgressMaximum(int maximum) { progress_bar_->setMaximum(maximum); }
void ReceiveWindow::SetProgress(int value) { progress_bar_->setValue(value); }
void ReceiveWindow::SetStatus(const QString& text) { status_label_->setText(text); }
void ReceiveWindow::SetSlider(int value) { hscroll1_->setValue(value); }
void ReceiveWindow::SetDelayLabel(const QString& text) { sspanel1_->setText(text); }

void ReceiveWindow::ShowWindow() {
  closing_ = false;
  open();
  raise();
  activateWindow();
}

void ReceiveWindow::CloseWindow() {
  closing_ = true;
  done(QDialog::Accepted);
}

// A close by the user goes to the session first, and its Close may already lead to CloseWindow and
// hide the dialog. The isVisible test then skips a second close; a dialog still standing is closed
// here.
void ReceiveWindow::reject() {
  if (!closing_) receiver_.Close();
  if (isVisible()) {
    closing_ = true;
    QDialog::reject();
  }
}

bool ReceiveWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) receiver_.EventActivate();
  return QDialog::event(event);
}

void ReceiveWindow::mousePressEvent(QMouseEvent* event) {
  // A press on the background is claimed and does nothing.
  event->accept();
}
