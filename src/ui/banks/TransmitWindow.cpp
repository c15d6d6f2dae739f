/*
 * Builds a fixed-size modal dialog with a heading, a progress bar, a status line and a pacing
 * slider, and ties it to one TransmitSession. Clicks and slider changes call the session, while
 * the Set methods travel the other way and change only what the widgets show. The window keeps no
 * transfer state of its own.
 */
#include "ui/banks/TransmitWindow.h"

#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "services/BankTransmit.h"
#include "ui/widgets/KeptWindows.h"

TransmitWindow& TransmitWindow::Get(carvelle::KeptWindows& windows,
                                    carvelle::TransmitSession& transmit) {
  // The constructor is private, so the lambda that calls it has to be made here. The session is
  // bound when the window is made, and later calls do not change it.
  return windows.Get<TransmitWindow>([&transmit] { return new TransmitWindow(transmit); });
}

TransmitWindow::TransmitWindow(carvelle::TransmitSession& transmit, QWidget* parent)
    : SessionDialog(parent),
      transmit_(transmit),
      heading_label_(new QLabel(QStringLiteral(":"), this)),
      progress_bar_(new QProgressBar(this)),
      status_label_(new QLabel(QStringLiteral(":"), this)),
      interval_slider_(new QSlider(Qt::Horizontal, this)),
      pacing_button_(new QPushButton(QStringLiteral("100 mS"), this)),
      close_button_(new QPushButton(QStringLiteral("Close"), this)),
      start_button_(new QPushButton(QStringLiteral("Start"), this)) {
  setWindowTitle(QStringLiteral("Transmit"));
  setObjectName(QStringLiteral("M_TRN"));
  setFixedSize(425, 107);
  setModal(true);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  QFont title_font = heading_label_->font();
  title_font.setBold(true);
  title_font.setPointSize(12);
  heading_label_->setFont(title_font);
  heading_label_->setAlignment(Qt::AlignCenter);
  heading_label_->setGeometry(15, 0, 395, 25);

  progress_bar_->setGeometry(15, 32, 395, 20);
  // The bar is full at 128, so a value of 64 fills half of it. QProgressBar ignores a value
  // outside the range.
  progress_bar_->setRange(0, 128);
  progress_bar_->setValue(0);
  progress_bar_->setTextVisible(false);

  status_label_->setFont(QFont(QStringLiteral("Helvetica"), 12));
  status_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_label_->setGeometry(15, 53, 395, 17);

  interval_slider_->setRange(carvelle::TransmitSession::kSliderMin,
                             carvelle::TransmitSession::kSliderMax);
  interval_slider_->setSingleStep(1);
  interval_slider_->setPageStep(20);
  // Set before the slider is connected, so this first value does not reach the session. It matches
  // the "100 mS" on the pacing button.
  interval_slider_->setValue(100);
  interval_slider_->setTracking(false);  // the value arrives when the slider is released
  interval_slider_->setGeometry(12, 82, 100, 16);

  pacing_button_->setGeometry(124, 76, 60, 22);
  pacing_button_->setFocusPolicy(Qt::NoFocus);
  close_button_->setGeometry(216, 78, 86, 20);
  start_button_->setGeometry(313, 78, 86, 20);
  start_button_->setDefault(true);

  carvelle::TransmitSession& session = transmit_;
  connect(start_button_, &QPushButton::clicked, this, [&session] { session.StartComAction(); });
  connect(close_button_, &QPushButton::clicked, this, [&session] { session.PushCloseAction(); });
  connect(interval_slider_, &QSlider::valueChanged, this,
          [&session](int value) { session.TmValueChanged(value); });
}

void TransmitWindow::SetTitle(const QString& title) { heading_label_->setText(title); }

void TransmitWindow::SetProgress(int value) { progress_bar_->setValue(value); }

void TransmitWindow::SetStatus(const QString& text) { status_label_->setText(text); }

void TransmitWindow::SetSpoolPeriod(int ms) {
  // Without the blocker setValue would emit valueChanged, and the session would get its own
  // announced value back through TmValueChanged.
  const QSignalBlocker block(interval_slider_);
  interval_slider_->setValue(ms);
  // The text is made from ms and not from the slider, which stops at the ends of its range.
  pacing_button_->setText(QString::number(ms) + QStringLiteral(" mS"));
}

void TransmitWindow::SetStartEnabled(bool enabled) { start_button_->setEnabled(enabled); }

void TransmitWindow::CloseAsked() { transmit_.PushCloseAction(); }
