#pragma once

#include <QWidget>

#include "model/ProgramViews.h"

namespace carvelle {
class Transport;
}  // namespace carvelle

class SeqEditCon;

// The poly sequencer window: a frame around the piano-roll editor of one
// layer. At most one exists; showing the other layer closes it and opens a
// new one at the same bounds. While it exists it is the program's
// sequencer view (reloaded whenever the edit buffer is shown anew, range
// marks of the sequencer functions) and follows the MIDI clock through its
// editor's step ruler. Keys go to the shared shortcut handler.
class SeqGP : public QWidget, public carvelle::SequencerWindowView {
 public:
  static constexpr int kWidth = 920;
  static constexpr int kHeight = 700;
  static constexpr int kMaxWidth = 3200;

  // The open window, or nullptr.
  static SeqGP* Instance();
  // The open window; one is created (and shown) when none is open.
  static SeqGP& Get();

  // Places (from the bounds stored at the last close, if any), titles,
  // loads the layer, scrolls to its highest note and brings the window to
  // the front.
  void ShowMe(int layer);
  // The editor fills the window.
  void ResizeMe();

  SeqEditCon* SeqPE() const { return editor_; }
  int Layer_ID = 0;

  // carvelle::SequencerWindowView
  void Sequencer_SetValue_All() override;
  void MarkStepRange() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  SeqGP();
  ~SeqGP() override;
  // The step ruler follows the MIDI-clock cursor of the layer the editor
  // shows, while this is the open sequencer window.
  void FollowClockCursor(carvelle::Transport& transport);

  SeqEditCon* editor_;
};

namespace Seqen_Module {
// True exactly while a poly sequencer window exists.
extern bool SeqWin_ON;
}  // namespace Seqen_Module

namespace newUpdateModule {

// The window's bounds at its last close since start-up; all 0 before.
extern int SeqGP_Left;
extern int SeqGP_Top;
extern int SeqGP_Width;
extern int SeqGP_Height;

// Opens the poly sequencer window for a layer (0 A, 1 B), closing the one
// open for the other layer first.
void ShowSequencer(int layer);

// Closes the window if open and forgets the stored bounds (tests).
void ResetSequencerWindow();

}  // namespace newUpdateModule
