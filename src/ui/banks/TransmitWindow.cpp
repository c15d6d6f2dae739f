#include "ui/banks/TransmitWindow.h"

#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "services/BankTransmit.h"
#include "ui/widgets/SingleWindow.h"

TransmitWindow& TransmitWindow::Get() {
  return carvelle::SingleWindow<TransmitWindow>::Get([] { return new TransmitWindow(); });
}

TransmitWindow::TransmitWindow(QWidget* parent)
    : SessionDialog(parent),
      heading_label_(new QLabel(QStringLiteral(":"), this)),
      pbar_(new QProgressBar(this)),
      status_label_(new QLabel(QStringLiteral(":"), this)),
      tm_(new QSlider(Qt::Horizontal, this)),
      but_tm_(new QPushButton(QStringLiteral("100 mS"), this)),
      push_close_(new QPushButton(QStringLiteral("Close"), this)),
      start_com_(new QPushButton(QStringLiteral("Start"), this)) {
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

  pbar_->setGeometry(15, 32, 395, 20);
  pbar_->setRange(0, 128);
  pbar_->setValue(0);
  pbar_->setTextVisible(false);

  status_label_->setFont(QFont(QStringLiteral("Helvetica"), 12));
  status_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  status_label_->setGeometry(15, 53, 395, 17);

  tm_->setRange(carvelle::TransmitSession::kSliderMin, carvelle::TransmitSession::kSliderMax);
  tm_->setSingleStep(1);
  tm_->setPageStep(20);
  tm_->setValue(100);
  tm_->setTracking(false);  // the value arrives when the slider is released
  tm_->setGeometry(12, 82, 100, 16);

  but_tm_->setGeometry(124, 76, 60, 22);
  but_tm_->setFocusPolicy(Qt::NoFocus);
  push_close_->setGeometry(216, 78, 86, 20);
  start_com_->setGeometry(313, 78, 86, 20);
  start_com_->setDefault(true);

  auto& session = carvelle::Transmitter();
  connect(start_com_, &QPushButton::clicked, this, [&session] { session.StartComAction(); });
  connect(push_close_, &QPushButton::clicked, this, [&session] { session.PushCloseAction(); });
  connect(tm_, &QSlider::valueChanged, this,
          [&session](int value) { session.TmValueChanged(value); });
}

void TransmitWindow::SetTitle(const QString& title) { heading_label_->setText(title); }

void TransmitWindow::SetProgress(int value) { pbar_->setValue(value); }

void TransmitWindow::SetStatus(const QString& text) { status_label_->setText(text); }

void TransmitWindow::SetSpoolPeriod(int ms) {
  const QSignalBlocker block(tm_);
  tm_->setValue(ms);
  but_tm_->setText(QString::number(ms) + QStringLiteral(" mS"));
}

void TransmitWindow::SetStartEnabled(bool enabled) { start_com_->setEnabled(enabled); }

void TransmitWindow::CloseAsked() { carvelle::Transmitter().PushCloseAction(); }
