/*
 * Shows windows and dialogs; of the calls used, only exec() holds the caller until the dialog
 * closes.
 */
#include "ui/widgets/WindowShowing.h"

#include <QDialog>
#include <QWidget>

namespace carvelle {

void BringToFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

void ModalWait::Show(QDialog& dialog) const {
  if (wait_) {
    dialog.exec();
  } else {
    dialog.open();
  }
}

}  // namespace carvelle
