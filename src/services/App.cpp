/*
 * Start-up is a table of actions indexed by StartStep: BuiltInSteps fills it with defaults,
 * SetStartStep replaces entries, and EventOpen runs them through Run, which turns a failure into a
 * line of text instead of stopping. Because the table is read when a step runs, replacements have
 * to be in place before EventOpen. The data-folder helpers all go through PathPreferences, whose
 * empty result means there is no usable folder. The double-click test keeps one remembered press
 * in the same state as the table.
 */
#include "services/App.h"

#include <QDateTime>
#include <QFile>

#include <array>

#include "format/DataFileNames.h"
#include "format/SessionState.h"
#include "io/EditorPreferences.h"
#include "io/FolderFiles.h"
#include "io/ResourceFiles.h"
#include "io/SafeWrite.h"
#include "io/SavedContent.h"
#include "io/SettingsFiles.h"
#include "model/Declarations.h"
#include "services/Additions_Module.h"
#include "services/Declaration_Module_Shell.h"

namespace {

using StartStep = App::StartStep;

// Ticks of the double-click test: 60 per second.
constexpr int64_t kTicksPerSecond = 60;
// 30 ticks at 60 per second are half a second.
constexpr int64_t kDoubleClickTicks = 30;

// Shorter data-folder paths mean the user's folder could not be found.
constexpr int kShortestDataPath = 6;

// Returns an empty Step where there is no built-in action; Run skips such a slot without reporting
// a problem.
App::Step BuiltInStep(StartStep step) {
  switch (step) {
    case StartStep::kWheelOption:
      return [] {
        // This runs before StartMeUp reads the preferences, so the value is already in place at
        // that point.
        EditorPreferences::State().Pref_Control[0] = 1;  // scrolling down raises values
        return carvelle::Status::Ok();
      };
    case StartStep::kReadIni:
      return [] { return Declaration_Module::ReadWriteIni("R"); };
    case StartStep::kReadPreferences:
      return [] { return EditorPreferences::ReadWritePref(true); };
    case StartStep::kSysexHeader:
      return [] {
        Declarations::State().QHEAD = QByteArray::fromHex("F00130");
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
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return nullptr;
}

// Casting the index to StartStep relies on the enumerators counting up from 0 without gaps and on
// kMidi staying last.
std::array<App::Step, App::kStartStepCount> BuiltInSteps() {
  std::array<App::Step, App::kStartStepCount> built_in;
  for (int i = 0; i < App::kStartStepCount; ++i) built_in[i] = BuiltInStep(static_cast<StartStep>(i));
  return built_in;
}

void Run(StartStep step, QStringList* problems) {
  // This is a reference into the shared table, so an action must not replace its own slot while it
  // is running.
  const App::Step& action = App::State().steps[static_cast<int>(step)];
  if (!action) return;
  carvelle::Status status;
  try {
    status = action();
  } catch (...) {
    // An exception becomes an ordinary failed status, so it costs this one step and not the rest
    // of start-up.
    status = carvelle::Status::Error(QStringLiteral("unexpected error"));
  }
  if (!status.ok()) {
    problems->append(status.reason_given()
                         ? QString("%1: %2").arg(App::StartStepName(step), status.reason())
                         : QString("%1 failed.").arg(App::StartStepName(step)));
  }
}

// Multiplying before dividing keeps the fraction of a second: 500 ms gives 500 * 60 / 1000 = 30
// ticks, while dividing first would give 0.
int64_t NowTicks() { return QDateTime::currentMSecsSinceEpoch() * kTicksPerSecond / 1000; }

}  // namespace

// The remembered press starts at position 0, 0 and tick 0. Wall-clock ticks are far above 30, so a
// first press there is not taken for a double click.
App::RunState::RunState() : steps(BuiltInSteps()) {}

App::RunState& App::State() { return carvelle::SessionState::Of<RunState>(); }

// Run puts these words at the front of the problem lines, so they are text for the user.
const char* App::StartStepName(StartStep step) {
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

// Setting an empty action switches the step off. The index is not checked, so step must be one of
// the enumerators.
void App::SetStartStep(StartStep step, Step action) {
  State().steps[static_cast<int>(step)] = std::move(action);
}

QStringList App::EventOpen() {
  QStringList problems;
  Run(StartStep::kUndoHistory, &problems);
  Run(StartStep::kSequencerDrawing, &problems);
  Run(StartStep::kParameterTable, &problems);
  Run(StartStep::kParameterQueue, &problems);
  Run(StartStep::kWheelOption, &problems);
  Run(StartStep::kReceiveType, &problems);
  // Runs four more steps at this point, from kKeyboardDefaults to kKnobFilm, which keeps the whole
  // sequence in enumerator order.
  StartMeUp(&problems);
  Run(StartStep::kEditBuffer, &problems);
  Run(StartStep::kSequencerModel, &problems);
  Run(StartStep::kSysexHeader, &problems);
  Run(StartStep::kPhantomBanks, &problems);
  Run(StartStep::kLibrary, &problems);
  Run(StartStep::kMidi, &problems);
  // Asked for last, when the steps that may load resources have run.
  problems << carvelle::ResourceFiles::Problems();
  return problems;
}

QStringList App::RemoveSaveLeftovers() {
  namespace names = carvelle::DataFileNames;
  // Only what was there before this start: a save under way now is not ours
  // to touch.
  const QDateTime start = QDateTime::currentDateTimeUtc();
  // Both folders are searched with the same start time, so the time limit does not shift between
  // the two calls.
  QStringList removed = carvelle::SafeWrite::RemoveLeftovers(FolderFiles::AppAppPath(),
                                                             names::SettingsFolderFiles(), start);
  removed << carvelle::SafeWrite::RemoveLeftovers(FolderFiles::PreferFolder(),
                                                  names::DataFolderFiles(), start);
  return removed;
}

void App::StartMeUp(QStringList* problems) {
  // Comes before the settings files are read; the returned paths are dropped, so removals do not
  // appear among the problems.
  RemoveSaveLeftovers();
  Run(StartStep::kKeyboardDefaults, problems);
  Run(StartStep::kReadIni, problems);
  Run(StartStep::kReadPreferences, problems);
  Run(StartStep::kKnobFilm, problems);
}

bool App::EventCancelClose() { return Additions_Module::QuitApp(); }

// A path of five characters or fewer gives empty text: "C:/" is refused, "/home/" with its six
// characters passes.
QString App::PathPreferences() {
  const QString path = FolderFiles::PreferFolder();
  return path.size() < kShortestDataPath ? QString() : path;
}

carvelle::Status App::PreferenceFileLoadBin(const QString& name, QByteArray* data) {
  const QString folder = PathPreferences();
  QFile file(folder + name);
  // The folder test comes first because an empty folder would leave a bare file name, which refers
  // to the working directory. Missing and empty files both give Ok with an empty block, so a
  // caller cannot tell them apart.
  if (folder.isEmpty() || !file.exists() || file.size() == 0) {
    data->clear();
    return carvelle::Status::Ok();
  }
  return carvelle::SafeWrite::ReadFile(folder + name, data);
}

carvelle::Status App::PreferenceFileSaveBin(const QString& name, const QByteArray& block,
                                               carvelle::SavedContent* saved) {
  const QString folder = PathPreferences();
  if (folder.isEmpty()) {
    // Loading treats a missing folder as empty data, but here it is an error because the block
    // would not be stored.
    return carvelle::Status::Error(
        QString("Could not save %1: the user's data folder could not be found.").arg(name));
  }
  return saved ? carvelle::SafeWrite::WriteChanged(folder + name, block, saved)
               : carvelle::SafeWrite::WriteFile(folder + name, block);
}

bool App::IsDoubleClick(int64_t x, int64_t y) { return IsDoubleClickAt(x, y, NowTicks()); }

bool App::IsDoubleClickAt(int64_t x, int64_t y, int64_t now_ticks) {
  RunState& s = State();
  // After a press at 50, 20 on tick 1000, one at 51, 19 on tick 1029 counts; tick 1030 or x = 52
  // does not.
  if (now_ticks - s.m_Ticks < kDoubleClickTicks && s.DB_X - 2 < x && x < s.DB_X + 2 && s.DB_Y - 2 < y &&
      y < s.DB_Y + 2) {
    // Tick 0 makes the remembered press too old to match, and -100 lies away from ordinary canvas
    // positions.
    s.DB_X = -100;
    s.DB_Y = -100;
    s.m_Ticks = 0;
    return true;
  }
  // A press that fails the test becomes the first half of a possible new pair.
  s.DB_X = x;
  s.DB_Y = y;
  s.m_Ticks = now_ticks;
  return false;
}
