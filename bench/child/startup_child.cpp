// A launch the start-up benchmark times from outside: "editor" starts like
// the editor does (every start-up step, MIDI on the loopback service) and
// "bare" shows a bare main window with a menu bar inside this program, which
// carries the whole editor (bare_window.cpp is the same window as a program
// of its own); both end at their first painted frame. "editor-quit" starts
// the editor and then quits it without asking, which writes the data files
// a normal quit leaves. The settings and data folders and the platform come
// from the environment the benchmark hands down. With a second argument, a
// number of milliseconds, a launch runs on that long after its first frame
// (the editor's intro, splash and deferred work included) and reports its
// memory then (first_frame.h).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <cstring>

#include "first_frame.h"
#include "midi/MidiConnection.h"
#include "pictures/PictureBook.h"
#include "platform/LoopbackMidiService.h"
#include "resources/DefaultResources.h"
#include "services/MidiPorts.h"
#include "services/QuitSequence.h"
#include "services/Session.h"
#include "services/StartSteps.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/CarvelleApplication.h"
#include "ui/app/EditorWindow.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

using launch::End;
using launch::FramePainted;
using launch::OnDisplay;
using launch::PrintPeak;
using launch::RunLaunch;
using launch::SettleMs;

[[noreturn]] void LaunchBareWindow(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  window.resize(1024, 746);
  const int settle_ms = SettleMs(argc > 2 ? argv[2] : nullptr);
  RunLaunch(
      app, [&window] { window.show(); }, [&window] { return &window; },
      [settle_ms] { FramePainted(settle_ms); });
}

[[noreturn]] void LaunchEditor(int argc, char* argv[], bool quit) {
  CarvelleApplication app(argc, argv);
  // As the program's main() does.
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());
  carvelle::LoopbackMidiService service;
  const QString port = QStringLiteral("Zizirar I:Zizirar I");
  service.SetPorts({port}, {port});
  carvelle::KeptWindows windows(pictures);
  ApplicationShell shell(session, controls, windows);
  const auto start_midi = [&session, &service, port] {
    session.midi().ports.in_port_name = port;
    session.midi().ports.out_port_name = port;
    (void)MidiPorts::MidiInitialize(session.midi(), session.settings(), &service);
    return carvelle::Status::Ok();
  };
  StartSteps::SetStartStep(session.start_steps(), StartSteps::StartStep::kMidi, start_midi);
  const int settle_ms = SettleMs(argc > 2 ? argv[2] : nullptr);
  const auto painted = [&session, quit, settle_ms] {
    if (quit) {
      session.questions().SetAsker(
          [](const carvelle::Question&) { return carvelle::Answer::kYes; });  // quit without asking
      const bool stays = QuitSequence::QuitApp(session.questions(), session.quit_steps(),
                                               session.io(), session.settings(), session.midi());
      PrintPeak();
      End(!stays);
    }
    FramePainted(settle_ms);
  };
  // The main window is made and shown inside Start. On a display what
  // start-up could not do is told as the program tells it.
  const auto start = [&shell] {
    const QStringList problems = shell.Start();
    if (OnDisplay()) shell.ReportStartProblems(problems);
  };
  RunLaunch(app, start, [&shell] { return shell.MainWindow(); }, painted);
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* kind = argc > 1 ? argv[1] : "bare";
  if (std::strcmp(kind, "editor") == 0) LaunchEditor(argc, argv, false);
  if (std::strcmp(kind, "editor-quit") == 0) LaunchEditor(argc, argv, true);
  LaunchBareWindow(argc, argv);
}
