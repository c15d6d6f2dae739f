#include "model/ZZZZZ_MOKBox.h"

#include <cassert>

#include "model/Declaration_Module_Shell.h"
#include "model/ModuleState.h"

namespace ZZZZZ {

namespace {

MOKBoxHandler handler;
YesNoHandler yes_no;

// The windows that answer questions register again when they are made; a
// handler left from a closed window could open a real modal box.
void ForgetHandlers() {
  handler = nullptr;
  yes_no = nullptr;
}

const carvelle::ModuleState kState(&ForgetHandlers);

}  // namespace

void MOKBox(const QString& text, bool show_cancel, bool show_ok, bool show_no) {
  assert(show_cancel || show_ok || show_no);
  if (!handler) return;
  Declaration_Module::OKSelect = handler(text, show_cancel, show_ok, show_no);
}

void SetMOKBoxHandler(MOKBoxHandler new_handler) { handler = std::move(new_handler); }

bool AskYesNo(const QString& text) { return yes_no ? yes_no(text) : false; }

void SetYesNoHandler(YesNoHandler new_handler) { yes_no = std::move(new_handler); }

}  // namespace ZZZZZ
