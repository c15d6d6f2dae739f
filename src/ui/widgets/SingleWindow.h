#pragma once

#include <QObject>
#include <QPointer>

#include "format/SessionState.h"

class QDialog;
class QWidget;

namespace carvelle {

// Shows, raises and activates `window`.
void BringToFront(QWidget& window);

// The one window of class T the session keeps: a guarded pointer that
// empties itself when the window is deleted. The session deletes the window
// when it ends or is renewed. Each accessor of T passes what makes the
// window (T's constructors may stay private to T) and what its first opening
// does.
template <class T>
class SingleWindow {
 public:
  // The window, or nullptr when none exists.
  static T* Existing() { return Slot().data(); }

  // The window. When none exists `make()` builds it, it is kept, and then
  // `first(window)` runs, so that what runs there finds it in Existing().
  template <class Make, class First>
  static T& Get(Make make, First first) {
    if (Slot().isNull()) {
      T* window = make();
      Slot() = window;
      first(*window);
    }
    return *Slot();
  }
  template <class Make>
  static T& Get(Make make) {
    return Get(make, [](T&) {});
  }

  // The window (made by `make()` when none exists), shown and raised.
  template <class Make>
  static T& ShowRaised(Make make) {
    T& window = Get(make);
    window.show();
    window.raise();
    return window;
  }

  // The window (made by `make()` when none exists), shown, raised and
  // activated.
  template <class Make>
  static T& Open(Make make) {
    T& window = Get(make);
    BringToFront(window);
    return window;
  }

  // Lets go of `window` when it is the one kept (it is closing for good).
  static void Forget(const T* window) {
    if (Slot().data() == window) Slot().clear();
  }

  // Deletes the window, when there is one.
  static void Destroy() { Kept::Delete(Slot()); }

 private:
  struct Kept {
    QPointer<T> window;
    ~Kept() { Delete(window); }
    // Through QObject's public destructor: T's own may be private. The slot
    // is empty before the window goes, for what its destructor calls.
    static void Delete(QPointer<T>& slot) {
      QObject* window = slot.data();
      slot.clear();
      delete window;
    }
  };

  static QPointer<T>& Slot() { return SessionState::Of<Kept>().window; }
};

// Whether a dialog shown modally waits for its close (exec) or returns at once
// (open). On when made; a session dialog keeps its own, so a dialog made anew
// (at start-up, after every renewal of the session) waits; tests turn it off.
class ModalWait {
 public:
  void Set(bool wait) { wait_ = wait; }
  void Show(QDialog& dialog) const;

 private:
  bool wait_ = true;
};

}  // namespace carvelle
