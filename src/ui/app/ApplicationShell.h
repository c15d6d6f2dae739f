#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <memory>

#include "services/SequencerClock.h"
#include "services/Session.h"
#include "ui/app/QtFileDialogs.h"
#include "ui/widgets/QtMenuPresenter.h"
#include "ui/widgets/WindowPlacement.h"

class QLabel;
class QMessageBox;
class QWidget;
class EditorWindow;
class SequencerWindows;
namespace carvelle {
class ParameterControls;
}
namespace carvelle {
class KeptWindows;
}  // namespace carvelle

// Starts and ends the program's windows over a Session, the parameter
// controls and the windows kept one per class (a KeptWindows), which all
// outlive it; it hands the kept windows to the main window and the windows it
// opens.
// The constructor does the early start-up: it connects the start-up
// and quit steps, the menu commands and the program-wide questions to the
// subsystems that own them. Start() then runs the open event and opens the
// main window. One per process; tests make their own over the test's
// Session and replace steps between the two calls.
//
// The stored banks are made and read on a worker while the main window is
// built and taken in once it is (the default banks they fall back to are
// read on another when a file is missing); the knob pictures are decoded on
// another from the start of Start() to the knob film's step. The library is read on a worker
// once the window shows and taken in from the event loop; a line at the foot
// of the window tells how far it has come until then, and what the load
// found wrong is told as start-up problems are, once the splash has gone.
class ApplicationShell {
 public:
  // The parameter controls follow `session`'s parameter table from here on.
  ApplicationShell(carvelle::Session& session, carvelle::ParameterControls& controls,
                   carvelle::KeptWindows& windows);
  ~ApplicationShell();
  ApplicationShell(const ApplicationShell&) = delete;
  ApplicationShell& operator=(const ApplicationShell&) = delete;

  // Runs start-up and shows the main window. Returns what went wrong, one
  // line per failed step (empty when all went well); the library's load,
  // when still under way, says its own later.
  QStringList Start();

  // The main window; nullptr before Start().
  EditorWindow* MainWindow() const { return window_.get(); }
  // The poly sequencer window the menu and the panels open.
  SequencerWindows& Sequencer() { return *sequencer_; }

  // Connects a main window's menu and shortcut-key requests (undo, redo,
  // the sequencer windows and switches, the arpeggiator switches) to what
  // they act on. Start does it for its window.
  void ConnectMenuRequests(EditorWindow& window);

  // Tells the user what Start could not do once the intro has gone: in the
  // box below at a first start and whenever anything but the missing MIDI
  // service went wrong; otherwise (a later start without MIDI) in a line at
  // the main window's foot, beside the OFF-LINE indicator. REQUIRES: Start.
  void ReportStartProblems(const QStringList& problems);

  // Tells the user once what start-up could not do, in the box below.
  static void ReportProblems(QWidget* parent, const QStringList& problems);
  // ReportProblems over `window` once its start-up intro has gone (from the
  // event loop, so that the box never lies under the splash), or soon when
  // it has already gone.
  static void ReportWhenIntroGone(EditorWindow* window, const QStringList& problems);
  // The box that tells it, parented to `parent`; nullptr when nothing went
  // wrong. Without a MIDI service it says in one sentence that the program
  // works offline, with the MIDI library's own words under "Details".
  static std::unique_ptr<QMessageBox> ProblemBox(QWidget* parent, const QStringList& problems);
  // Whether `problems` holds only the missing MIDI service.
  static bool OnlyMidiMissing(const QStringList& problems);
  // What the box and the line say of the missing MIDI service.
  static QString OfflineSentence();

 private:
  // Shows what the main window asks to be shown: its plain messages, the
  // help page, the Write Program dialog.
  void ConnectMainWindowOutlets(EditorWindow& window);
  // Follows the library's load from the event loop until it is in.
  void FollowLibraryLoad();
  void LibraryLoadTick();
  void ShowLibraryLoad();

  QObject midi_owner_;  // owns the MIDI service until quit
  carvelle::Session& session_;  // what the program keeps for its whole run
  carvelle::ParameterControls& controls_;  // the windows' parameter controls, for the run
  carvelle::KeptWindows& windows_;         // the windows kept one per class
  // Installed for the shell's life: the core's pop-up menus open as QMenus,
  // its file dialogs are the toolkit's, the clock followers read the clock
  // divide from the edit buffer and the lengths from the session's
  // sequencer model.
  carvelle::QtMenuPresenter menu_presenter_;
  carvelle::QtFileDialogs file_dialogs_;
  EditBufferSequencerClock sequencer_clock_{session_.sequencer(), session_.edit_buffer().program()};
  std::unique_ptr<EditorWindow> window_;
  // Opens every other window over the main window, from its making on.
  std::unique_ptr<carvelle::WindowPlacer> placer_;
  std::unique_ptr<SequencerWindows> sequencer_;
  QTimer library_watch_;
  QPointer<QLabel> library_line_;  // owned by the main window
};
