/*
 * Paints ON-LINE or OFF-LINE centred in the widget, reading N_o_t_e_s::ON_LINE at each paint. The
 * text therefore catches up with the flag only at a repaint. StartOnlineTimer schedules one after
 * the given time, and calling it again while the timer runs starts the wait over.
 */
#include "midi/ui/OnLineClass.h"

#include <QFontMetrics>
#include <QPainter>

#include "midi/N_o_t_e_s.h"

OnLineClass::OnLineClass(QWidget* parent) : QWidget(parent) {
  TimerONLINE.setSingleShot(true);
  TimerONLINE.setInterval(500);
  connect(&TimerONLINE, &QTimer::timeout, this, &OnLineClass::Status);
}

void OnLineClass::StartOnlineTimer(int period_ms) {
  TimerONLINE.setInterval(period_ms);
  TimerONLINE.start();
}

void OnLineClass::Status() { update(); }

QString OnLineClass::Text() {
  return N_o_t_e_s::ON_LINE ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE");
}

void OnLineClass::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QFont font = painter.font();
  font.setPointSize(8);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0xF0, 0xF0, 0xF0));
  const QString text = Text();
  const int x = (width() - QFontMetrics(font).horizontalAdvance(text)) / 2;
  painter.drawText(x, height() - 2, text);
}
