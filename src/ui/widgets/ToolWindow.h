#pragma once

#include <QWidget>

#include "midi/MidiState.h"

class QCloseEvent;

namespace carvelle {

// The close of a window that lives for the whole run: while `quitting` the
// close goes through (answers true); otherwise the window only hides.
bool CloseOrHide(QWidget& window, QCloseEvent& event, bool quitting);

// A tool window of the program: the user's close only hides it, a resize
// refits its parts (ResizeMe), a key it does not use goes to the keyboard's
// shortcuts (Undo and Redo included), and it paints the sequencer's ground.
// A window overrides what it does otherwise.
class ToolWindow : public QWidget {
 public:
  // The keyboard's shortcuts play through `midi`.
  explicit ToolWindow(MidiState& midi);

  // From now on a close goes through: the window is about to be deleted
  // (the program quits). Until then its close only hides it.
  void CloseForGood() { closing_for_good_ = true; }

  // Refits the window's parts to its size; nothing by default.
  virtual void ResizeMe() {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  MidiState& midi_;
  bool closing_for_good_ = false;
};

}  // namespace carvelle
