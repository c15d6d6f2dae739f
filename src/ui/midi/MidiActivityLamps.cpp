/*
 * Shows MIDI traffic as three small round lamps that go dark half a second after the last message
 * of their kind. ShowActivity or a Trigger method reaches Light, which sets the lamp's flag and
 * starts its timer; the timeout reaches Dark, which clears it. Both ask for a repaint of that
 * lamp's rectangle, and paintEvent draws from the flags alone.
 */
#include "ui/midi/MidiActivityLamps.h"

#include <QPainter>

namespace {

constexpr int kInX = 0;
constexpr int kKbdX = 16;
constexpr int kOutX = 32;
constexpr int kLitMs = 500;
const QColor kLitIn(0xD9, 0xAD, 0x48);
const QColor kLitOut(0xBA, 0xDC, 0x45);
const QColor kDark(0x46, 0x35, 0x0F);

}  // namespace

MidiActivityLamps::MidiActivityLamps(QWidget* parent) : QWidget(parent) {
  setFixedSize(44, 12);
  setAttribute(Qt::WA_TranslucentBackground);
  setToolTip(QString());
  for (QTimer* timer : {&in_timer, &out_timer, &keyboard_timer}) {
    timer->setInterval(kLitMs);
    timer->setSingleShot(true);
  }
  connect(&in_timer, &QTimer::timeout, this, &MidiActivityLamps::InTimerAction);
  connect(&out_timer, &QTimer::timeout, this, &MidiActivityLamps::OutTimerAction);
  connect(&keyboard_timer, &QTimer::timeout, this, &MidiActivityLamps::KeyboardTimerAction);
}

// The timer restarts even when the lamp is already lit: triggers at 0 and 400 ms keep it lit until
// 900 ms, with a single repaint request for lighting it.
void MidiActivityLamps::Light(bool& lamp, QTimer& timer, int x) {
  if (!lamp) {
    lamp = true;
    ++repaint_requests_;
    update(LampRect(x));
  }
  timer.start();
}

// Stopping the timer matters when a timer action is called directly: a pending timeout would
// otherwise ask for another repaint.
void MidiActivityLamps::Dark(bool& lamp, QTimer& timer, int x) {
  timer.stop();
  lamp = false;
  ++repaint_requests_;
  update(LampRect(x));
}

void MidiActivityLamps::ShowActivity(carvelle::MidiActivity activity) {
  switch (activity) {
    case carvelle::MidiActivity::kIn:
      TriggerIn();
      break;
    case carvelle::MidiActivity::kOut:
      TriggerOut();
      break;
    case carvelle::MidiActivity::kKeyboard:
      TriggerKbd();
      break;
  }
}

void MidiActivityLamps::TriggerIn() { Light(in_active, in_timer, kInX); }
void MidiActivityLamps::TriggerOut() { Light(out_active, out_timer, kOutX); }
void MidiActivityLamps::TriggerKbd() { Light(keyboard_active, keyboard_timer, kKbdX); }
void MidiActivityLamps::InTimerAction() { Dark(in_active, in_timer, kInX); }
void MidiActivityLamps::OutTimerAction() { Dark(out_active, out_timer, kOutX); }
void MidiActivityLamps::KeyboardTimerAction() { Dark(keyboard_active, keyboard_timer, kKbdX); }

void MidiActivityLamps::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const struct {
    int x;
    bool lit;
    QColor colour;
  } lamps[] = {
      {kInX, in_active, kLitIn}, {kKbdX, keyboard_active, kLitIn}, {kOutX, out_active, kLitOut}};
  // The keyboard lamp shares the input lamp's lit colour, and an unlit lamp is drawn in the common
  // dark colour.
  for (const auto& lamp : lamps) {
    painter.setBrush(lamp.lit ? lamp.colour : kDark);
    painter.drawEllipse(LampRect(lamp.x));
  }
}
