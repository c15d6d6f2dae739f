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

// The program's Yes/No questions (the platform's question box with the
// buttons Yes and No): true for Yes. With no handler registered the answer
// is No, so nothing is replaced or sent without a yes.
bool AskYesNo(const QString& text);
using YesNoHandler = std::function<bool(const QString& text)>;
void SetYesNoHandler(YesNoHandler handler);

}  // namespace ZZZZZ
