/*
 * Tracks the held keys of the running program and turns key presses into the text the shortcuts
 * look up. eventFilter hands presses and releases to Take, which finds a Mac key code and passes
 * it to Set; code_of_scan_ pairs a release with its press. The HandToShortcuts functions stand
 * apart from that path: they take a single event and accept it when a shortcut used it.
 */
#include "ui/widgets/KeyStateWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "services/Shortcuts.h"

namespace carvelle {

namespace {

struct SpecialKey {
  int qt_key;
  int code;
};

// Keys outside the typing block, as the Mac numbers them.
constexpr SpecialKey kSpecialKeys[] = {
    {Qt::Key_Return, kMacKeyReturn}, {Qt::Key_Enter, 76},      {Qt::Key_Tab, kMacKeyTab},
    {Qt::Key_Backtab, kMacKeyTab},   {Qt::Key_Backspace, kMacKeyDelete},
    {Qt::Key_Escape, kMacKeyEscape}, {Qt::Key_Control, kMacKeyCommand},
    {Qt::Key_Shift, kMacKeyShift},   {Qt::Key_CapsLock, kMacKeyCapsLock},
    {Qt::Key_Alt, kMacKeyOption},    {Qt::Key_Meta, kMacKeyControl},
    {Qt::Key_F5, 96},  {Qt::Key_F6, 97},  {Qt::Key_F7, 98},   {Qt::Key_F3, 99},
    {Qt::Key_F8, 100}, {Qt::Key_F9, 101}, {Qt::Key_F11, 103}, {Qt::Key_F10, 109},
    {Qt::Key_F12, 111}, {Qt::Key_Home, 115}, {Qt::Key_PageUp, 116}, {Qt::Key_Delete, 117},
    {Qt::Key_F4, 118}, {Qt::Key_End, 119}, {Qt::Key_F2, 120}, {Qt::Key_PageDown, 121},
    {Qt::Key_F1, 122}, {Qt::Key_Left, 123}, {Qt::Key_Right, 124}, {Qt::Key_Down, 125},
    {Qt::Key_Up, 126},
};

}  // namespace

int MacKeyCodeOfQtKey(int key) {
  for (const SpecialKey& special : kSpecialKeys) {
    if (special.qt_key == key) return special.code;
  }
  // Qt names the keys of the typing block by their Latin-1 character.
  if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return MacKeyCodeOfCharacter(static_cast<char>(key));
  return -1;
}

QString KeyTextOf(const QKeyEvent& event) {
  const QString text = event.text();
  const bool control_character = !text.isEmpty() && text.at(0).unicode() < 0x20;
  // Ctrl+C arrives as text 0x03 with key 67, so it becomes 67 - 65 + 97 = 99, 'c', or 'C' with
  // Shift. Text that is already printable is returned as it came, even with Ctrl held.
  if (!(event.modifiers() & Qt::ControlModifier) || !(text.isEmpty() || control_character)) return text;
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QChar letter(static_cast<char16_t>(key - Qt::Key_A + 'a'));
    return (event.modifiers() & Qt::ShiftModifier) ? QString(letter.toUpper()) : QString(letter);
  }
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return QString(QChar(static_cast<char16_t>(key)));
  return text;
}

namespace {

// Hands `text` as the event's key to the shortcuts; accepts the event when
// one used it.
bool HandKeyText(MidiState& midi, QKeyEvent& event, const QString& text, bool with_undo) {
  const bool command = (event.modifiers() & Qt::ControlModifier) != 0;
  if (!Shortcuts::IsShortcut(midi, text, with_undo, command)) return false;
  event.accept();
  return true;
}

}  // namespace

bool HandToShortcuts(MidiState& midi, QKeyEvent& event, bool with_undo) {
  return HandKeyText(midi, event, KeyTextOf(event), with_undo);
}

bool HandTextToShortcuts(MidiState& midi, QKeyEvent& event, bool with_undo) {
  return !event.text().isEmpty() && HandKeyText(midi, event, event.text(), with_undo);
}

KeyStateWatcher& KeyStateWatcher::Install(MidiState& midi) {
  // The application owns the one watcher; the first call makes it.
  KeyStateWatcher* watcher =
      QCoreApplication::instance()->findChild<KeyStateWatcher*>(QString(), Qt::FindDirectChildrenOnly);
  // The constructor makes the application its parent, so the next Install finds this watcher again
  // and the application deletes it. The application object must exist before the first call.
  if (watcher == nullptr) watcher = new KeyStateWatcher();
  midi.key_state = watcher;
  return *watcher;
}

KeyStateWatcher::KeyStateWatcher() : QObject(QCoreApplication::instance()) {
  QCoreApplication::instance()->installEventFilter(this);
}

void KeyStateWatcher::Take(const QKeyEvent& event, bool down) {
  if (event.isAutoRepeat()) return;
  const quint32 scan = event.nativeScanCode();
  int code = MacKeyCodeOfQtKey(event.key());
  if (scan != 0) {
    if (down) {
      // A key without a code is not stored, so its release falls back to the code of its own
      // event.
      if (code >= 0) code_of_scan_.insert(scan, code);
    } else if (code_of_scan_.contains(scan)) {
      // Shift may have changed since the press and given the release another Qt key; the stored
      // code clears the key that was set.
      code = code_of_scan_.take(scan);
    }
  }
  Set(code, down);
}

bool KeyStateWatcher::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      Take(*static_cast<QKeyEvent*>(event), true);
      break;
    case QEvent::KeyRelease:
      Take(*static_cast<QKeyEvent*>(event), false);
      break;
    case QEvent::ApplicationStateChange:
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
        ReleaseAll();
        // The stored codes go with the held keys, or a later release could pick up one from a
        // press already cleared.
        code_of_scan_.clear();
      }
      break;
    default:
      break;
  }
  // The base answers false, so watched events still reach their targets.
  return QObject::eventFilter(watched, event);
}

}  // namespace carvelle
