#pragma once

#include "format/SessionState.h"

namespace carvelle {

// The view a module reports to: the window that registered, or while none
// has (tests, a run that never opened the window) a view that shows nothing.
template <class View>
class ViewSlot {
 public:
  void Set(View* view) { view_ = view; }

  // The registered view, else the session's `NoView`, a View whose calls
  // do nothing.
  template <class NoView>
  View& Or() const {
    return view_ != nullptr ? *view_ : SessionState::Of<NoView>();
  }

 private:
  View* view_ = nullptr;
};

}  // namespace carvelle
