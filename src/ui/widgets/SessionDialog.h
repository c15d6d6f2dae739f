#pragma once

#include <QDialog>

#include "ui/widgets/WindowShowing.h"

namespace carvelle {

// The modal progress dialog of a session (a transfer, a write queue) that
// shows what the session announces (connected in the composition root).
// ShowModal waits for the dialog's close, unless tests turned the wait off;
// the session ends it by CloseWindow. A close the user asks for (Escape,
// the close box) goes to the session instead (CloseAsked), which ends it in
// its own time.
class SessionDialog : public QDialog {
 public:
  // Whether ShowModal waits until the window closes (the running program)
  // or returns at once (tests drive the window themselves). Default: waits.
  void SetWaitForClose(bool wait) { wait_.Set(wait); }

  void ShowModal() {
    closing_ = false;
    wait_.Show(*this);
  }

  void CloseWindow() {
    closing_ = true;
    this->done(QDialog::Accepted);
  }

  void reject() override {
    if (closing_) {
      QDialog::reject();
      return;
    }
    CloseAsked();
  }

 protected:
  explicit SessionDialog(QWidget* parent, Qt::WindowFlags flags = {}) : QDialog(parent, flags) {}

  // The user asked the dialog to close while the session runs.
  virtual void CloseAsked() = 0;

 private:
  ModalWait wait_;  // waits until tests turn it off
  bool closing_ = false;
};

}  // namespace carvelle
