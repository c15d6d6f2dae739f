#pragma once

#include <QString>

#include <functional>

// The one modal question of the program, reachable from the core. The
// window that asks it registers itself as the handler; the core never sees
// the window.
namespace ZZZZZ {

// Asks `text` with the chosen buttons and returns when one was pressed; the
// caller then reads Declaration_Module::OKSelect (0 Cancel, 1 OK, 2 NO).
// REQUIRES: at least one button shown.
// With no handler registered (no window system) the box answers nothing and
// OKSelect keeps its previous value.
void MOKBox(const QString& text, bool show_cancel, bool show_ok, bool show_no);

// The window side: shows the box and returns the index of the pressed
// button. Pass nullptr to remove the handler.
using MOKBoxHandler =
    std::function<int(const QString& text, bool show_cancel, bool show_ok, bool show_no)>;
void SetMOKBoxHandler(MOKBoxHandler handler);

}  // namespace ZZZZZ
