/*
 * Draws the instrument's connection state and repaints it when a one-shot timer runs out. The
 * state is read from the transport while painting and not stored here.
 */
#include "ui/midi/OnlineIndicator.h"

#include <QPainter>

#include "midi/Transport.h"
#include "ui/widgets/ControlDrawing.h"

OnlineIndicator::OnlineIndicator(const carvelle::Transport& transport, QWidget* parent)
    : QWidget(parent), transport_(transport) {
  online_timer.setSingleShot(true);
  online_timer.setInterval(500);
  connect(&online_timer, &QTimer::timeout, this, &OnlineIndicator::Status);
}

// Starting a running QTimer restarts it, so a second check pushes the repaint back.
void OnlineIndicator::StartOnlineTimer(int period_ms) {
  online_timer.setInterval(period_ms);
  online_timer.start();
}

void OnlineIndicator::Status() { update(); }

QString OnlineIndicator::Text() const {
  return transport_.instrument_online() ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE");
}

void OnlineIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Bold size 8; a wide system font steps down until the text fits the
  // indicator, so neither end of "OFF-LINE" is cut off.
  const QString text = Text();
  QFont font = carvelle::SystemFont(8, true);
  // Sizes 7, 6 and 5 are tried in turn; at 5 the text is drawn even if it is still too wide.
  for (int size = 7; size >= 5 && carvelle::TextWidth(font, text) > width(); --size) {
    font = carvelle::SystemFont(size, true);
  }
  painter.setFont(font);
  painter.setPen(carvelle::Rgb(0xF0F0F0));
  carvelle::DrawTextAt(painter, carvelle::CentredTextX(width(), carvelle::TextWidth(font, text)), height() - 2, text);
}
