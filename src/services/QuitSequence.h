#pragma once

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

#include "format/Status.h"
#include "model/Question.h"

namespace carvelle {
struct IoState;
struct MidiState;
}  // namespace carvelle
namespace SettingsStore {
class Files;
}

// The way out of the program: one question, then every save in its order.
namespace QuitSequence {

// DO NOT REORDER: the MIDI port file is written first, the preferences
// after the window bounds were taken.
enum class QuitStep : int {
  kCloseMidi,         // writes kvoulmpx.ini, closes the ports
  kSaveUserBanks,     // zizirar_i_user.dat
  kSaveFactoryBanks,  // zizirar_i_factory.dat
  kSaveAddOnBanks,    // rozovur__x_add_on.dat
  kSaveSnapshots,     // pxsnap.ini, only when the snapshots changed
  kWriteIni,          // zezid.ini
  kWindowBounds,      // main window bounds into EditorPreferences
  kWritePreferences,  // carvpf.ini
  kSaveLibrary,       // proxlib.ini
  kSavePhantomBanks,  // pxphantombanks.dat
  kSaveTemplates,     // the template lists of the windows opened this run
  kSaveGeneratorSettings,  // soundMorph.prfn and soundGen.prfn, once shown
  kSavePad,           // soundPad.prfn, when the X-Y Pad window was opened this run
};
inline constexpr int kQuitStepCount = static_cast<int>(QuitStep::kSavePad) + 1;
const char* QuitStepName(QuitStep step);

// A failed step is listed as "<step name>: <reason>", or as "Could not save
// the <step name>." when it gave no reason of its own
// (carvelle::Status::reason_given).
using Step = std::function<carvelle::Status()>;

// This session's quit sequence.
struct Steps {
  // True once the user has confirmed the quit; never cleared by a quit that
  // went through.
  bool quit_confirmed = false;
  // True once the system has asked the program to end (a SIGTERM): the quit
  // takes that for a yes to the exit question and asks only when a save
  // failed; cleared when the user then stays.
  bool exit_requested = false;
  // The quit steps that were set, by QuitStep (none: the built-in one).
  std::array<std::optional<Step>, kQuitStepCount> steps;
};

// Every way out of the program asks here. Returns true to keep running.
// Asks once ("Are you sure you want to exit?", not when the system asked
// for the end: Steps::exit_requested); on yes closes MIDI and
// writes every data and settings file. Each save runs on its own and a
// failure never skips the later ones; when any failed, the user is told
// which and may stay in the program (the answer is then true, the MIDI
// ports closed by the quit are opened again and a later quit asks again).
// The built-in steps save the settings files from `io`, `settings` and
// `midi`.
bool QuitApp(carvelle::Questions& questions, Steps& steps, carvelle::IoState& io,
             SettingsStore::Files& settings, carvelle::MidiState& midi);

// Replaces one quit step (an empty action: the step does nothing). The MIDI
// port file, INI and preferences steps have built-in actions until
// replaced; the others do nothing until set.
void SetQuitStep(Steps& steps, QuitStep step, Step action);

// The questions of the way out, asked through the Questions QuitApp is handed: whether to
// quit (Yes the default) and, when a save failed, whether to quit anyway
// (a warning, No the default). No one to ask means no to both.
carvelle::Question ExitQuestion();
carvelle::Question QuitDespiteQuestion(const QStringList& failures);

// The application's cancel-close: true keeps the program running.
bool EventCancelClose(carvelle::Questions& questions, Steps& steps, carvelle::IoState& io,
                      SettingsStore::Files& settings, carvelle::MidiState& midi);

}  // namespace QuitSequence
