#pragma once

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

#include "ui/widgets/WindowShowing.h"

namespace carvelle {

class PictureBook;

// The windows the program keeps one of per class (the bank manager, the
// transfer dialogs, the tool and debug windows): each a guarded pointer that
// empties itself when its window is deleted. main() makes one beside the
// Session and hands it to the ApplicationShell, which hands it to the main
// window and on to every window that opens another; each ui test gets one
// from its runner (carvelle_test::CurrentWindows()). The windows still kept
// are deleted when it goes, the last made first. Not copyable.
//
// Each accessor of a kept class passes what makes the window (its
// constructors may stay private to it) and what its first opening does.
class KeptWindows {
 public:
  // `pictures` is what the windows paint from; it outlives them.
  explicit KeptWindows(PictureBook& pictures) : pictures_(pictures) {}
  ~KeptWindows() { DestroyAll(); }
  KeptWindows(const KeptWindows&) = delete;
  KeptWindows& operator=(const KeptWindows&) = delete;

  // The window of class T, or nullptr when none exists.
  template <class T>
  T* Existing() const {
    for (const auto& [key, window] : slots_) {
      if (key == &kKey<T>) return static_cast<T*>(window.data());
    }
    return nullptr;
  }

  // The window of class T. When none exists `make()` builds it, it is kept,
  // and then `first(window)` runs, so that what runs there finds it in
  // Existing().
  template <class T, class Make, class First>
  T& Get(Make make, First first) {
    if (Existing<T>() == nullptr) {
      T* window = make();  // may keep windows of its own: slots are found anew
      Slot(&kKey<T>) = window;
      first(*window);
    }
    return *Existing<T>();
  }
  template <class T, class Make>
  T& Get(Make make) {
    return Get<T>(make, [](T&) {});
  }

  // The window (made by `make()` when none exists), shown and raised.
  template <class T, class Make>
  T& ShowRaised(Make make) {
    T& window = Get<T>(make);
    window.show();
    window.raise();
    return window;
  }

  // The window (made by `make()` when none exists), shown, raised and
  // activated.
  template <class T, class Make>
  T& Open(Make make) {
    T& window = Get<T>(make);
    BringToFront(window);
    return window;
  }

  // Lets go of `window` when it is the one of class T kept (it is closing
  // for good); the next Get makes a new one.
  template <class T>
  void Forget(const T* window) {
    if (Existing<T>() == window) Slot(&kKey<T>).clear();
  }

  // Deletes the window of class T, when there is one.
  template <class T>
  void Destroy() {
    Delete(Slot(&kKey<T>));
  }

  // Deletes every window kept, the last made first.
  void DestroyAll();

  // The pictures the windows paint from, handed to each window made.
  PictureBook& pictures() const { return pictures_; }

 private:
  // One address per class, the key of its window.
  template <class T>
  static constexpr char kKey = 0;

  // The slot of `key`, added empty when there is none.
  QPointer<QObject>& Slot(const void* key);
  // Empties `slot`, then deletes its window (through QObject's public
  // destructor: a window's own may be private), so that what the window's
  // destructor calls finds no window kept.
  static void Delete(QPointer<QObject>& slot);

  // In the order the slots were added.
  PictureBook& pictures_;
  std::vector<std::pair<const void*, QPointer<QObject>>> slots_;
};

}  // namespace carvelle
