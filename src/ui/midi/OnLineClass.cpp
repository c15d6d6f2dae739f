#include "ui/midi/OnLineClass.h"

#include <QPainter>

#include "midi/MIDI_Module.h"
#include "ui/widgets/ControlDrawing.h"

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
  return MIDI_Module::ProgramTransport().instrument_online() ? QStringLiteral("ON-LINE") : QStringLiteral("OFF-LINE");
}

void OnLineClass::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Bold size 8; a wide system font steps down until the text fits the
  // indicator, so neither end of "OFF-LINE" is cut off.
  const QString text = Text();
  QFont font = carvelle::SystemFont(8, true);
  for (int size = 7; size >= 5 && carvelle::TextWidth(font, text) > width(); --size) {
    font = carvelle::SystemFont(size, true);
  }
  painter.setFont(font);
  painter.setPen(carvelle::Rgb(0xF0F0F0));
  carvelle::DrawTextAt(painter, carvelle::CentredTextX(width(), carvelle::TextWidth(font, text)), height() - 2, text);
}
