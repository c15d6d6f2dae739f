#pragma once

class QDialog;
class QWidget;

namespace carvelle {

// Shows, raises and activates `window`.
void BringToFront(QWidget& window);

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
