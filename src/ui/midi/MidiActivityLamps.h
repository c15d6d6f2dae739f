#pragma once

#include <QTimer>
#include <QWidget>

#include "midi/Transport.h"

// The three MIDI activity lamps of the main window's top frame: instrument
// in (x 0), controller keyboard in (x 16) and out (x 32), each 7 by 7 at
// y 2. A trigger lights its lamp and (re)starts its 500 ms timer; the
// timer's action puts it out. A lamp is repainted only when it changes, so
// dense traffic costs one flag test per message. Connect ShowActivity to
// the transport's ActivityChanged.
class MidiActivityLamps : public QWidget {
  Q_OBJECT

 public:
  explicit MidiActivityLamps(QWidget* parent = nullptr);

  // Lights the lamp of `activity`.
  void ShowActivity(carvelle::MidiActivity activity);
  void TriggerIn();
  void TriggerOut();
  void TriggerKbd();
  void InTimerAction();
  void OutTimerAction();
  void KeyboardTimerAction();

  bool in_active = false;
  bool out_active = false;
  bool keyboard_active = false;
  QTimer in_timer;
  QTimer out_timer;
  QTimer keyboard_timer;

  // Repaints asked for so far (a lamp changing state asks for one).
  int RepaintRequests() const { return repaint_requests_; }

  // The lamp rectangles inside the widget.
  static QRect LampRect(int x) { return QRect(x, 2, 7, 7); }

  QSize sizeHint() const override { return QSize(44, 12); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Light(bool& lamp, QTimer& timer, int x);
  void Dark(bool& lamp, QTimer& timer, int x);

  int repaint_requests_ = 0;
};
