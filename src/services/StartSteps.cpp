/*
 * Runs the program's start-up steps in a fixed order and gathers what went wrong as lines of text.
 * Each step is the action set for it or, failing that, a built-in one; a step with neither is
 * skipped. EventOpen runs the whole order and calls StartMeUp in the middle for the leftovers,
 * settings and preferences. A step that fails adds its line and the later steps still run.
 */
#include "services/StartSteps.h"

#include <QDateTime>
#include <array>

#include "format/DataFileNames.h"
#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/IoState.h"
#include "io/ResourceFiles.h"
#include "io/SafeWrite.h"
#include "midi/MidiState.h"
#include "services/SettingsStore.h"

namespace StartSteps {

namespace {

// The returned actions hold references to io, settings and midi, so they must run while those
// live; Run calls them at once.
Step BuiltInStep(StartStep step, carvelle::IoState& io, SettingsStore::Files& settings,
                 carvelle::MidiState& midi) {
  switch (step) {
    case StartStep::kWheelOption:
      return [&io] {
        // This step runs before the preferences are read, so the 1 is a starting value that the
        // read can still replace.
        io.preferences.preference_values[0] = 1;  // scrolling down raises values
        return carvelle::Status::Ok();
      };
    case StartStep::kReadIni:
      return [&settings, &midi] { return settings.ReadWriteIni("R", midi); };
    case StartStep::kReadPreferences:
      return [&io] { return EditorPreferences::ReadWritePref(io.preferences, true); };
    case StartStep::kKeyboardDefaults:
    case StartStep::kKnobFilm:
    case StartStep::kUndoHistory:
    case StartStep::kSequencerDrawing:
    case StartStep::kParameterTable:
    case StartStep::kParameterQueue:
    case StartStep::kReceiveType:
    case StartStep::kEditBuffer:
    case StartStep::kSequencerModel:
    case StartStep::kPhantomBanks:
    case StartStep::kLibrary:
    case StartStep::kMidi:
      // An empty action: these steps do something only when one was set with SetStartStep.
      return nullptr;
  }
  return nullptr;
}

// The steps set, and the states the built-in steps work on.
struct StepState {
  const Steps& steps;
  carvelle::IoState& io;
  SettingsStore::Files& settings;
  carvelle::MidiState& midi;
};

void Run(StartStep step, const StepState& state, QStringList* problems) {
  const std::optional<Step>& set = state.steps.steps[static_cast<int>(step)];
  // A set action replaces the built-in one entirely. Setting an empty action therefore switches a
  // built-in step off: the optional holds a value, and the check below returns.
  const Step action = set ? *set : BuiltInStep(step, state.io, state.settings, state.midi);
  if (!action) return;
  carvelle::Status status;
  // An exception becomes an ordinary failure here, so that it can't end the start-up and keep the
  // remaining steps from running.
  try {
    status = action();
  } catch (...) {
    status = carvelle::Status::Error(QStringLiteral("unexpected error"));
  }
  if (!status.ok()) {
    // For kReadIni, a reason "x" gives "settings: x", and no reason gives "settings failed.". Both
    // texts go into one arg call, so a "%1" inside the reason is left as it is.
    problems->append(status.reason_given()
                         ? QString("%1: %2").arg(StartStepName(step), status.reason())
                         : QString("%1 failed.").arg(StartStepName(step)));
  }
}

}  // namespace

const char* StartStepName(StartStep step) {
  switch (step) {
    case StartStep::kUndoHistory: return "undo history";
    case StartStep::kSequencerDrawing: return "sequencer drawing";
    case StartStep::kParameterTable: return "parameter table";
    case StartStep::kParameterQueue: return "parameter queue";
    case StartStep::kWheelOption: return "wheel option";
    case StartStep::kReceiveType: return "receive kind";
    case StartStep::kKeyboardDefaults: return "keyboard defaults";
    case StartStep::kReadIni: return "settings";
    case StartStep::kReadPreferences: return "preferences";
    case StartStep::kKnobFilm: return "knob pictures";
    case StartStep::kEditBuffer: return "edit buffer";
    case StartStep::kSequencerModel:
      return "sequencer";
    case StartStep::kPhantomBanks: return "phantom banks";
    case StartStep::kLibrary: return "library";
    case StartStep::kMidi: return "MIDI";
  }
  return "";
}

void SetStartStep(Steps& steps, StartStep step, Step action) {
  // The step's enum value is its index in the array. A second call for the same step replaces the
  // first.
  steps.steps[static_cast<int>(step)] = std::move(action);
}

QStringList EventOpen(const Steps& steps, carvelle::IoState& io, SettingsStore::Files& settings,
                      carvelle::MidiState& midi) {
  const StepState state{steps, io, settings, midi};
  QStringList problems;
  Run(StartStep::kUndoHistory, state, &problems);
  Run(StartStep::kSequencerDrawing, state, &problems);
  Run(StartStep::kParameterTable, state, &problems);
  Run(StartStep::kParameterQueue, state, &problems);
  Run(StartStep::kWheelOption, state, &problems);
  Run(StartStep::kReceiveType, state, &problems);
  // The settings are read here, before the edit buffer, bank, library and MIDI steps, so those
  // find the stored values, such as the port numbers in midi, already in place.
  StartMeUp(steps, io, settings, midi, &problems);
  Run(StartStep::kEditBuffer, state, &problems);
  Run(StartStep::kSequencerModel, state, &problems);
  Run(StartStep::kPhantomBanks, state, &problems);
  Run(StartStep::kLibrary, state, &problems);
  Run(StartStep::kMidi, state, &problems);
  // Added last, so problems with the data files follow those of the steps.
  problems << carvelle::ResourceFiles::Problems(io.resource_files);
  return problems;
}

QStringList RemoveSaveLeftovers() {
  namespace names = carvelle::DataFileNames;
  // Only what was there before this start: a save under way now is not ours
  // to touch.
  const QDateTime start = QDateTime::currentDateTimeUtc();
  // Both folders are swept against the one time taken above, so the second sweep reaches no later
  // than the first.
  QStringList removed = carvelle::SafeWrite::RemoveLeftovers(FolderFiles::AppAppPath(),
                                                             names::SettingsFolderFiles(), start);
  removed << carvelle::SafeWrite::RemoveLeftovers(FolderFiles::PreferFolder(),
                                                  names::DataFolderFiles(), start);
  return removed;
}

// Appends to the caller's list without clearing it, so the lines of earlier steps stay in front.
void StartMeUp(const Steps& steps, carvelle::IoState& io, SettingsStore::Files& settings,
               carvelle::MidiState& midi, QStringList* problems) {
  const StepState state{steps, io, settings, midi};
  // The list of removed files is dropped here: leftovers are not reported as problems.
  RemoveSaveLeftovers();
  // Defaults come before the INI file, whose channel and velocity would be lost if defaults were
  // set after it.
  Run(StartStep::kKeyboardDefaults, state, problems);
  Run(StartStep::kReadIni, state, problems);
  Run(StartStep::kReadPreferences, state, problems);
  Run(StartStep::kKnobFilm, state, problems);
}

}  // namespace StartSteps
