#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include "midi/MidiState.h"
#include "model/KeyState.h"

class QKeyEvent;

namespace carvelle {

// The running program's key state: watches every key press and release of
// the application (auto-repeats ignored) and keeps the held keys by their
// Mac virtual key codes; Ctrl counts as Command, as Qt maps it. When the
// application stops being the active one, every key counts as released, so
// no note sounds on for a key whose release went to another program.
// Install() makes the one watcher and installs it as the key state of the
// MIDI state it is handed; it lives until quit. Not copyable.
class KeyStateWatcher : public QObject, public HeldKeys {
  Q_OBJECT

 public:
  static KeyStateWatcher& Install(MidiState& midi);

  KeyStateWatcher(const KeyStateWatcher&) = delete;
  KeyStateWatcher& operator=(const KeyStateWatcher&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeyStateWatcher();
  void Take(const QKeyEvent& event, bool down);

  // The code each pressed physical key was given, by its native scan code,
  // so that its release clears the same code whatever Shift did meanwhile.
  QHash<quint32, int> code_of_scan_;
};

// The Mac virtual key code of Qt key `key`, -1 for a key with none.
int MacKeyCodeOfQtKey(int key);

// The key text a key press gives the keyboard's shortcuts: the event's text,
// except that a letter or digit typed with Ctrl (whose text is a control
// character here) reads as the letter itself, upper case with Shift, as the
// Command key leaves it.
QString KeyTextOf(const QKeyEvent& event);

// Hands a window's key press to Shortcuts::IsShortcut (`with_undo`
// as the window's kind asks; the player's notes go out through `midi`) and
// accepts it when used. Answers whether it was used; otherwise the event is
// left for the window's base class.
bool HandToShortcuts(MidiState& midi, QKeyEvent& event, bool with_undo);
// The same with the event's own text as the key (nothing for a key without
// text): the windows whose shortcuts read the text as typed.
bool HandTextToShortcuts(MidiState& midi, QKeyEvent& event, bool with_undo);

}  // namespace carvelle
