#pragma once

namespace carvelle {

// The view a module reports to: the window that registered, or while none
// has (tests, a run that never opened the window) a view that shows nothing.
template <class View>
class ViewSlot {
 public:
  void Set(View* view) { view_ = view; }

  // The registered view, else the one instance of `NoView`, a View whose
  // calls do nothing.
  template <class NoView>
  View& Or() const {
    static NoView none;
    return view_ != nullptr ? *view_ : none;
  }

 private:
  View* view_ = nullptr;
};

}  // namespace carvelle
