#include "services/StartSteps.h"

#include <QDateTime>
#include <array>

#include "format/DataFileNames.h"
#include "format/SessionState.h"
#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "io/SafeWrite.h"
#include "model/SysexProtocol.h"
#include "services/LayerState.h"
#include "services/SettingsStore.h"

namespace StartSteps {

namespace {

Step BuiltInStep(StartStep step) {
  switch (step) {
    case StartStep::kWheelOption:
      return [] {
        carvelle::CurrentIo().preferences.preference_values[0] = 1;  // scrolling down raises values
        return carvelle::Status::Ok();
      };
    case StartStep::kReadIni:
      return [] { return SettingsStore::ReadWriteIni("R"); };
    case StartStep::kReadPreferences:
      return
          [] { return EditorPreferences::ReadWritePref(carvelle::CurrentIo().preferences, true); };
    case StartStep::kSysexHeader:
      return [] {
        SysexProtocol::State().sysex_header = QByteArray::fromHex("F00130");
        return carvelle::Status::Ok();
      };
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
      return nullptr;
  }
  return nullptr;
}

std::array<Step, kStartStepCount> BuiltInSteps() {
  std::array<Step, kStartStepCount> built_in;
  for (int i = 0; i < kStartStepCount; ++i) built_in[i] = BuiltInStep(static_cast<StartStep>(i));
  return built_in;
}

void Run(StartStep step, QStringList* problems) {
  const Step& action = State().steps[static_cast<int>(step)];
  if (!action) return;
  carvelle::Status status;
  try {
    status = action();
  } catch (...) {
    status = carvelle::Status::Error(QStringLiteral("unexpected error"));
  }
  if (!status.ok()) {
    problems->append(status.reason_given()
                         ? QString("%1: %2").arg(StartStepName(step), status.reason())
                         : QString("%1 failed.").arg(StartStepName(step)));
  }
}

}  // namespace

Steps::Steps() : steps(BuiltInSteps()) {}

Steps& State() { return carvelle::SessionState::Of<Steps>(); }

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
    case StartStep::kSequencerModel: return "sequencer";
    case StartStep::kSysexHeader: return "SysEx header";
    case StartStep::kPhantomBanks: return "phantom banks";
    case StartStep::kLibrary: return "library";
    case StartStep::kMidi: return "MIDI";
  }
  return "";
}

void SetStartStep(StartStep step, Step action) {
  State().steps[static_cast<int>(step)] = std::move(action);
}

QStringList EventOpen() {
  QStringList problems;
  Run(StartStep::kUndoHistory, &problems);
  Run(StartStep::kSequencerDrawing, &problems);
  Run(StartStep::kParameterTable, &problems);
  Run(StartStep::kParameterQueue, &problems);
  Run(StartStep::kWheelOption, &problems);
  Run(StartStep::kReceiveType, &problems);
  StartMeUp(&problems);
  Run(StartStep::kEditBuffer, &problems);
  Run(StartStep::kSequencerModel, &problems);
  Run(StartStep::kSysexHeader, &problems);
  Run(StartStep::kPhantomBanks, &problems);
  Run(StartStep::kLibrary, &problems);
  Run(StartStep::kMidi, &problems);
  problems << carvelle::ResourceFiles::Problems(carvelle::CurrentIo().resource_files);
  return problems;
}

QStringList RemoveSaveLeftovers() {
  namespace names = carvelle::DataFileNames;
  // Only what was there before this start: a save under way now is not ours
  // to touch.
  const QDateTime start = QDateTime::currentDateTimeUtc();
  QStringList removed = carvelle::SafeWrite::RemoveLeftovers(FolderFiles::AppAppPath(),
                                                             names::SettingsFolderFiles(), start);
  removed << carvelle::SafeWrite::RemoveLeftovers(FolderFiles::PreferFolder(),
                                                  names::DataFolderFiles(), start);
  return removed;
}

void StartMeUp(QStringList* problems) {
  RemoveSaveLeftovers();
  Run(StartStep::kKeyboardDefaults, problems);
  Run(StartStep::kReadIni, problems);
  Run(StartStep::kReadPreferences, problems);
  Run(StartStep::kKnobFilm, problems);
}

}  // namespace StartSteps
