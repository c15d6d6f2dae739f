#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

#include "format/Status.h"

namespace carvelle {
struct IoState;
struct MidiState;
}  // namespace carvelle
namespace SettingsStore {
class Files;
}

// Start-up in its fixed order. Start-up creates objects that many
// subsystems own. Each step is a slot that the program fills when it wires
// itself (the application shell, ui/app/ApplicationShell.cpp), so the
// order lives here, once. Every step runs on its own: a step that fails is
// reported and the later steps still run, so every shared object exists
// after start-up even when a resource is missing.
namespace StartSteps {

// A step's failure is listed as "<step name>: <reason>", or as
// "<step name> failed." when it gave no reason of its own
// (carvelle::Status::reason_given).
using Step = std::function<carvelle::Status()>;

// DO NOT REORDER: each step relies on the ones before it.
enum class StartStep : int {
  kUndoHistory,       // the edit buffer's undo history (EditBuffer::undo_history)
  kSequencerDrawing,  // the sequencer model's piano_roll
  kParameterTable,    // ProgramParameters::BuildParameterTable
  kParameterQueue,    // the transport's received-parameter queue
  kWheelOption,       // the preferences' preference_values[0] = 1
  kReceiveType,       // the MIDI state's selection.receive_kind = -1
  kKeyboardDefaults,  // velocity 100, octave offset 48
  kReadIni,           // zezid.ini
  kReadPreferences,   // carvpf.ini
  kKnobFilm,          // Pictures::KnobFilm()
  kEditBuffer,        // the edit buffer's program (EditBuffer::program) from the basic program
  kSequencerModel,    // the session's sequencer model
  kPhantomBanks,      // the session's phantom store
  kLibrary,           // the session's program library
  kMidi,              // MidiPorts::MidiInitialize
};
inline constexpr int kStartStepCount = static_cast<int>(StartStep::kMidi) + 1;
const char* StartStepName(StartStep step);

// The start-up steps the program set (carvelle::Session::start_steps).
struct Steps {
  // The action of each start-up step that was set, by StartStep (none: the
  // built-in one).
  std::array<std::optional<Step>, kStartStepCount> steps;
};

// Replaces one start-up step (an empty action: the step does nothing).
// Steps the shell does itself (wheel option, the two settings files) have
// built-in actions until replaced; the others, the knob film among them, do
// nothing until set.
void SetStartStep(Steps& steps, StartStep step, Step action);

// The open event: runs every step in order, those of `steps` that were set
// and the built-in ones. Returns the problems met, one line per failed step,
// for the main window to show once. The built-in steps read the settings
// files into `io`, `settings` and `midi`.
QStringList EventOpen(const Steps& steps, carvelle::IoState& io, SettingsStore::Files& settings,
                      carvelle::MidiState& midi);

// The settings and pictures part of start-up: the leftovers of
// interrupted saves, keyboard defaults, INI file, preferences file, knob
// film. Called by EventOpen.
void StartMeUp(const Steps& steps, carvelle::IoState& io, SettingsStore::Files& settings,
               carvelle::MidiState& midi, QStringList* problems);

// Removes the temporary files that a save of one of the program's own
// files, interrupted by a kill or a crash, left in the settings folder or
// the data folder; no other file. Returns the paths removed.
QStringList RemoveSaveLeftovers();

}  // namespace StartSteps
