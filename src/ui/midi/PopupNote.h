#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "midi/MidiState.h"

namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// A small floating pop-up with one line of text (the octave or the note
// velocity of the computer-keyboard play). It closes itself one second
// after it was created or after its timer was last restarted; the next use
// creates a new one, centred over the main window. Activated, it takes the
// keyboard focus and hands its key presses to the keyboard's shortcuts
// (without undo), so playing goes on while it shows.
class PopupNote : public QWidget {
  Q_OBJECT

 public:
  // The open pop-up, or a new one (not yet shown) when none is open; the
  // keys it is handed play through `midi`.
  static PopupNote* Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi);

  // Sets the text, restarts the one-second timer and shows the pop-up.
  void ShowText(const QString& text);
  // The timer's action: closes and destroys the pop-up.
  void HideTimerAction();

  QLabel* text_label;
  QTimer hide_timer;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  explicit PopupNote(carvelle::MidiState& midi);

  carvelle::MidiState& midi_;
};
