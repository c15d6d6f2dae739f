#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>

#include "model/Command.h"
#include "model/PolySequencer.h"
#include "model/Question.h"
#include "model/SequencerEditorState.h"
#include "ui/sequencer/SequencerFunctionsDialog.h"

namespace carvelle {
class EditBuffer;
}

namespace carvelle {
struct MidiState;
class PictureBook;
class Transport;
}  // namespace carvelle

class PianoRollEditor;
class PolySequencerWindow;

// The program's poly sequencer window: at most one is open, for one layer;
// showing the other layer closes it and opens a new one at the same bounds.
// Keeps the bounds the window had at its last close and the editor's track
// and step selection from window to window. Deleting this deletes
// the open window. The window's play cursor follows the clock of the
// transport of `midi`, which must outlive this, as must `sequencer`, the
// sequencer model the windows edit through.
class SequencerWindows : public QObject {
 public:
  // The windows paint from `pictures`; their editors edit the program of
  // `edit`, the edit buffer; their menus open through `questions` and their
  // byte list is asked for on `commands`; all four must outlive this.
  SequencerWindows(carvelle::PictureBook& pictures, carvelle::MidiState& midi,
                   EditorMemory::SequencerModel& sequencer, carvelle::EditBuffer& edit,
                   const carvelle::Questions& questions, carvelle::Commands& commands)
      : pictures_(pictures),
        midi_(midi),
        sequencer_(sequencer),
        edit_(edit),
        questions_(questions),
        commands_(commands) {}
  ~SequencerWindows() override;

  // Opens the window for a layer (0 A, 1 B), closing the one open for the
  // other layer first, and brings it to the front.
  void Show(int layer);
  // The open window, or nullptr.
  PolySequencerWindow* Open() const { return window_; }
  // Closes the open window, if any.
  void Close();
  // The current track and velocity-lane selection the windows' editors share.
  SequencerEditorState::EditorSelection& Selection() { return selection_; }

 private:
  friend class PolySequencerWindow;

  carvelle::PictureBook& pictures_;
  carvelle::MidiState& midi_;
  EditorMemory::SequencerModel& sequencer_;
  carvelle::EditBuffer& edit_;
  const carvelle::Questions& questions_;
  carvelle::Commands& commands_;
  QPointer<PolySequencerWindow> window_;
  std::optional<QRect> last_bounds_;  // none before the first close
  SequencerEditorState::EditorSelection selection_;
};

// The poly sequencer window: a frame around the piano-roll editor of one
// layer, opened by its SequencerWindows. While it is the open one it is the
// program's sequencer view (reloaded whenever the edit buffer is shown anew,
// range marks of the sequencer functions) and follows the MIDI clock
// through its editor's step ruler. Keys go to the shared shortcut handler.
class PolySequencerWindow : public QWidget {
 public:
  static constexpr int kWidth = 920;
  static constexpr int kHeight = 700;
  static constexpr int kMaxWidth = 3200;

  // Places (from the bounds stored at the last close, if any), titles,
  // loads the layer, scrolls to its highest note and brings the window to
  // the front.
  void ShowMe(int layer);
  // The editor fills the window.
  void ResizeMe();

  PianoRollEditor* SeqPE() const { return editor_; }
  // The sequencer model the window edits through.
  EditorMemory::SequencerModel& Model() const { return sequencer_; }
  int view_layer = 0;

  // The "Sequencer Functions" dialog over this window for the layer, made
  // when none is open.
  SequencerFunctionsDialog& ShowFunctions(int layer);
  // The open functions dialog, or nullptr.
  SequencerFunctionsDialog* Functions() const { return functions_; }

  // Takes every value of the layer from the sequencer model again.
  void SequencerSetValueAll();
  // The note surface marks the functions' step range function_start..function_end
  // of the sequencer model and is rebuilt.
  void MarkStepRange();
  // The editor relights its track buttons and shows the sequencer model's
  // current track, while this is the open window.
  void ShowCurrentTrack();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  friend class SequencerWindows;
  friend class SequencerFunctionsDialog;  // lets go of functions_ when it closes

  // The window and its editor paint from `pictures`, which must outlive it.
  PolySequencerWindow(carvelle::PictureBook& pictures, SequencerWindows& owner);
  ~PolySequencerWindow() override;
  // True while this is its owner's open window.
  bool IsOpen() const { return owner_ != nullptr && owner_->window_ == this; }
  // The step ruler follows the MIDI-clock cursor of the layer the editor
  // shows, while this is the open sequencer window.
  void FollowClockCursor(carvelle::Transport& transport);

  carvelle::PictureBook& pictures_;
  carvelle::MidiState& midi_;
  EditorMemory::SequencerModel& sequencer_;
  QPointer<SequencerWindows> owner_;
  PianoRollEditor* editor_;
  QPointer<SequencerFunctionsDialog> functions_;  // the open functions dialog
};
