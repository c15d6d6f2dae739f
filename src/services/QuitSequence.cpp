/*
 * Asks whether to exit, runs the quit steps in the order of their enum values and gathers the
 * failures into one last question. For each step an action set in Steps takes precedence over the
 * built-in one. The result answers "keep running?", so false lets the program end.
 */
#include "services/QuitSequence.h"

#include <QString>
#include <utility>

#include "io/EditorPreferences.h"
#include "io/IoState.h"
#include "midi/MidiState.h"
#include "services/MidiPorts.h"
#include "services/SettingsStore.h"

namespace QuitSequence {

namespace {

// The returned actions hold references to the arguments, so they must run while those are alive;
// QuitApp runs each one straight away. A null result is an empty Step, which QuitApp passes over.
Step BuiltInStep(QuitStep step, carvelle::IoState& io, SettingsStore::Files& settings,
                 carvelle::MidiState& midi) {
  switch (step) {
    case QuitStep::kCloseMidi:
      return [&settings, &midi] { return settings.ReadWriteMIDI("W", midi); };
    case QuitStep::kWriteIni:
      return [&settings, &midi] { return settings.ReadWriteIni("W", midi); };
    case QuitStep::kWritePreferences:
      return [&io] { return EditorPreferences::ReadWritePref(io.preferences, false); };
    case QuitStep::kSaveUserBanks:
    case QuitStep::kSaveFactoryBanks:
    case QuitStep::kSaveAddOnBanks:
    case QuitStep::kSaveSnapshots:
    case QuitStep::kWindowBounds:
    case QuitStep::kSaveLibrary:
    case QuitStep::kSavePhantomBanks:
    case QuitStep::kSaveTemplates:
    case QuitStep::kSaveGeneratorSettings:
    case QuitStep::kSavePad:
      return nullptr;
  }
  return nullptr;
}

}  // namespace

// The names must read well after "Could not save the", as in "Could not save the window position."
const char* QuitStepName(QuitStep step) {
  switch (step) {
    case QuitStep::kCloseMidi: return "MIDI settings";
    case QuitStep::kSaveUserBanks: return "User banks";
    case QuitStep::kSaveFactoryBanks: return "Factory banks";
    case QuitStep::kSaveAddOnBanks: return "Add-on banks";
    case QuitStep::kSaveSnapshots: return "snapshots";
    case QuitStep::kWriteIni: return "settings";
    case QuitStep::kWindowBounds: return "window position";
    case QuitStep::kWritePreferences: return "preferences";
    case QuitStep::kSaveLibrary: return "library";
    case QuitStep::kSavePhantomBanks: return "phantom banks";
    case QuitStep::kSaveTemplates: return "template lists";
    case QuitStep::kSaveGeneratorSettings: return "sound generator settings";
    case QuitStep::kSavePad: return "X-Y pad preset";
  }
  return "";
}

// An empty action still fills the optional, so setting kWriteIni to nullptr turns the built-in
// save off instead of bringing it back.
void SetQuitStep(Steps& steps, QuitStep step, Step action) {
  steps.steps[static_cast<int>(step)] = std::move(action);
}

carvelle::Question ExitQuestion() {
  carvelle::Question question{QStringLiteral("Are you sure you want to exit?"),
                              carvelle::Choices::kYesNo};
  question.default_answer = carvelle::Answer::kYes;
  return question;
}

carvelle::Question QuitDespiteQuestion(const QStringList& failures) {
  carvelle::Question question{
      "Some of your data could not be saved:\n\n" + failures.join("\n") +
          "\n\nQuit anyway? The files as they were before stay as they are.",
      carvelle::Choices::kYesNo};
  question.warning = true;
  return question;
}

bool QuitApp(carvelle::Questions& questions, Steps& s, carvelle::IoState& io,
             SettingsStore::Files& settings, carvelle::MidiState& midi) {
  // Once confirmed, a further close request, even one made while the steps run, neither asks nor
  // saves again.
  if (s.quit_confirmed) return false;
  if (!s.exit_requested && questions.Ask(ExitQuestion()) != carvelle::Answer::kYes) return true;
  s.quit_confirmed = true;
  // Taken before the steps run, because kCloseMidi closes the ports and Reopen needs to know which
  // were open.
  const MidiPorts::OpenPorts open = MidiPorts::PortsOpen(midi);

  QStringList failures;
  for (int i = 0; i < kQuitStepCount; ++i) {
    const QuitStep step = static_cast<QuitStep>(i);
    const Step action = s.steps[i] ? *s.steps[i] : BuiltInStep(step, io, settings, midi);
    if (!action) continue;
    carvelle::Status status;
    // An exception becomes an ordinary failure, so the later saves still run; for the library the
    // line reads "library: unexpected error".
    try {
      status = action();
    } catch (...) {
      status = carvelle::Status::Error(QStringLiteral("unexpected error"));
    }
    if (!status.ok()) {
      const QString what = QuitStepName(step);
      // The two-argument arg() fills both places in one pass, so a "%1" inside a reason stays as
      // it is.
      failures.append(status.reason_given() ? QString("%1: %2").arg(what, status.reason())
                                            : QString("Could not save the %1.").arg(what));
    }
  }
  if (failures.isEmpty()) return false;
  if (questions.Ask(QuitDespiteQuestion(failures)) == carvelle::Answer::kYes) return false;

  // The user stays to rescue what could not be saved: the program goes on
  // with the instrument as before, and the next quit asks and saves again.
  s.quit_confirmed = false;
  // Without this the next quit would skip the exit question.
  s.exit_requested = false;
  MidiPorts::Reopen(midi, open);
  return true;
}

// Passes QuitApp's answer on unchanged, as true means the same in both.
bool EventCancelClose(carvelle::Questions& questions, Steps& steps, carvelle::IoState& io,
                      SettingsStore::Files& settings, carvelle::MidiState& midi) {
  return QuitApp(questions, steps, io, settings, midi);
}

}  // namespace QuitSequence
