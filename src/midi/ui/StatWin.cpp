/*
 * Shows a short message in a frameless strip that stays on top for one second. Get hands out one
 * shared window, and ShowText sets its text and restarts the timer, so messages in quick
 * succession reuse the window and each gets its full second.
 */
#include "midi/ui/StatWin.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

QPointer<StatWin>& StatWin::Instance() {
  static QPointer<StatWin> instance;
  return instance;
}

StatWin* StatWin::Get() {
  QPointer<StatWin>& instance = Instance();
  // WA_DeleteOnClose destroys the window when the timer closes it; the QPointer then reads null
  // and a new window is made. Fetch it through Get each time instead of keeping the pointer.
  if (instance.isNull()) instance = new StatWin();
  return instance.data();
}

StatWin::StatWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(275, 20);
  Stat = new QLabel(QStringLiteral("Label:"), this);
  Stat->setGeometry(15, 1, 240, 20);
  Stat->setAlignment(Qt::AlignCenter);
  QFont font = Stat->font();
  font.setBold(true);
  font.setPointSize(12);
  Stat->setFont(font);
  Stat->setStyleSheet(QStringLiteral("color: #AAD2F0; background: transparent;"));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
  Timer1.setSingleShot(true);
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, &StatWin::Timer1_Action);
  Timer1.start();
}

void StatWin::ShowText(const QString& text) {
  Stat->setText(text);
  Timer1.start();
  show();
}

void StatWin::Timer1_Action() { close(); }

void StatWin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0x29, 0x29, 0x29));
}
