/*
 * Brings windows to the front and shows dialogs, either blocking in exec or returning at once from
 * open.
 */
#include "ui/widgets/SingleWindow.h"

#include <QDialog>
#include <QWidget>
#include <vector>

#include "format/ModuleState.h"

namespace carvelle {

namespace {

std::vector<ModalWait*>& AllWaits() {
  // Built on first use, so the list exists even for a caller that runs during static
  // initialisation.
  static std::vector<ModalWait*> all;
  return all;
}

const ModuleState kState([] {
  for (ModalWait* wait : AllWaits()) wait->Set(true);
});

}  // namespace

void BringToFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

ModalWait::ModalWait() { AllWaits().push_back(this); }

ModalWait::~ModalWait() { std::erase(AllWaits(), this); }

void ModalWait::Show(QDialog& dialog) const {
  if (wait_) {
    dialog.exec();
  } else {
    dialog.open();
  }
}

}  // namespace carvelle
