#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "format/Status.h"

namespace carvelle {
class SavedContent;
}  // namespace carvelle

// The application object: start-up in its fixed order, the menu commands
// of the application menu bar, the data-folder file helpers and the shared
// double-click test. One per process; its state is the session's, reached
// as App::State().X.
//
// Start-up creates objects that many subsystems own. Each step is a slot
// that the program fills when it wires itself (the application shell,
// ui/app/ApplicationShell.cpp), so the order lives here, once. Every step runs on its own: a step that fails is
// reported and the later steps still run, so every shared object exists
// after start-up even when a resource is missing.
class App {
 public:
  App() = delete;

  // A step's failure is listed as "<step name>: <reason>", or as
  // "<step name> failed." when it gave no reason of its own
  // (carvelle::Status::reason_given).
  using Step = std::function<carvelle::Status()>;

  // DO NOT REORDER: each step relies on the ones before it.
  enum class StartStep : int {
    kUndoHistory,       // SessionHistory::UNDO_PARAM
    kSequencerDrawing,  // SeqX_Module::SEQ_EDIT
    kParameterTable,    // ProgramParameters::LoadP6Parameters
    kParameterQueue,    // the transport's received-parameter queue
    kWheelOption,       // EditorPreferences::State().Pref_Control[0] = 1
    kReceiveType,       // CurrentProgram::State().Receive_TYPE = -1
    kKeyboardDefaults,  // velocity 100, octave offset 48
    kReadIni,           // zezid.ini
    kReadPreferences,   // carvpf.ini
    kKnobFilm,          // Additions_Module::State().KnobFilmImage
    kEditBuffer,        // Declaration_Module::EVL_EDIT from the basic program
    kSequencerModel,    // Declaration_Module::EVL_SEQ
    kSysexHeader,       // Declarations::QHEAD = F0 01 30
    kPhantomBanks,      // PhantomFiles::Phantoms()
    kLibrary,           // NewLibrary_Module::State().PLIB
    kMidi,              // MidiPorts::MidiInitialize
  };
  static constexpr int kStartStepCount = static_cast<int>(StartStep::kMidi) + 1;
  static const char* StartStepName(StartStep step);

  // Replaces one start-up step. Steps the shell does itself (wheel option,
  // keyboard defaults, the two settings files, SysEx header) have built-in
  // actions; the others, the knob film among them, do nothing until set.
  static void SetStartStep(StartStep step, Step action);

  // The open event: runs every step in order. Returns the problems met, one
  // line per failed step, for the main window to show once.
  static QStringList EventOpen();

  // The settings and pictures part of start-up: the leftovers of
  // interrupted saves, keyboard defaults, INI file, preferences file, knob
  // film. Called by EventOpen.
  static void StartMeUp(QStringList* problems);

  // Removes the temporary files that a save of one of the program's own
  // files, interrupted by a kill or a crash, left in the settings folder or
  // the data folder; no other file. Returns the paths removed.
  static QStringList RemoveSaveLeftovers();

  // The application's cancel-close: true keeps the program running.
  static bool EventCancelClose();

  // The data folder path ending with "/", or empty text when the user's
  // folder cannot be found.
  static QString PathPreferences();

  // Reads the whole data-folder file `name` into *data: an empty block when
  // it is missing or empty (or no data folder exists). When reading fails,
  // *data is left as it was and the reason is returned.
  static carvelle::Status PreferenceFileLoadBin(const QString& name, QByteArray* data);

  // Writes `block` as the data-folder file `name`. On failure the old file
  // is kept; most callers have nothing to do about it. With `saved`, a file
  // that already holds `block` is not written again (SafeWrite::WriteChanged).
  static carvelle::Status PreferenceFileSaveBin(const QString& name, const QByteArray& block,
                                                   carvelle::SavedContent* saved = nullptr);

  // The software double click of the canvas lists: true for a press within
  // one pixel of the previous press in each direction and less than 30 ticks
  // (1/60 s) after it; a double click forgets the press, so a third quick
  // press starts anew. One memory serves the whole program.
  static bool IsDoubleClick(int64_t x, int64_t y);
  // The same test at a given tick count (for tests and callers that have one).
  static bool IsDoubleClickAt(int64_t x, int64_t y, int64_t now_ticks);

  struct RunState {
    // The built-in steps, no press remembered.
    RunState();
    // The double-click test's last press.
    int64_t DB_X = 0;
    int64_t DB_Y = 0;
    int64_t m_Ticks = 0;
    // The action of each start-up step, by StartStep.
    std::array<Step, kStartStepCount> steps;
  };
  // This session's state.
  static RunState& State();
};
