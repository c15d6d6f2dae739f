// A launch the start-up benchmark times from outside: "editor" starts like
// the editor does (every start-up step, MIDI on the loopback service) and
// "bare" shows a bare main window with a menu bar; both end at their first
// painted frame. "editor-quit" starts the editor and then quits it without
// asking, which writes the data files a normal quit leaves. The settings and data folders come from the environment
// the benchmark hands down. At the first painted frame the launch prints
// one line, the process's peak resident memory (KiB), and ends there:
// tearing the program down is not part of a launch.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// The peak resident memory of this program since its exec (VmHWM): the
// peak getrusage reports also counts what the launching process held when
// it forked this one.
long PeakResidentKib() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::sscanf(line, "VmHWM: %ld", &kib) == 1) break;
  }
  std::fclose(status);
  return kib;
}

// The launch is over once its first frame is painted: tell the benchmark
// and end without tearing anything down.
[[noreturn]] void FramePainted(bool painted) {
  std::printf("%ld\n", PeakResidentKib());
  std::fflush(nullptr);
  std::_Exit(painted ? 0 : 1);
}

[[noreturn]] void LaunchBareWindow(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  window.resize(1024, 746);
  window.show();
  FramePainted(!window.grab().isNull());
}

int LaunchEditor(int argc, char* argv[], bool quit) {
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
  (void)shell.Start();
  const bool painted = !shell.MainWindow()->grab().isNull();
  if (!quit || !painted) FramePainted(painted);
  session.questions().SetAsker(
      [](const carvelle::Question&) { return carvelle::Answer::kYes; });  // quit without asking
  const bool stays = QuitSequence::QuitApp(session.questions(), session.quit_steps(), session.io(),
                                           session.settings(), session.midi());
  return stays ? 1 : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* kind = argc > 1 ? argv[1] : "bare";
  if (std::strcmp(kind, "editor") == 0) LaunchEditor(argc, argv, false);
  if (std::strcmp(kind, "editor-quit") == 0) {
    const int code = LaunchEditor(argc, argv, true);
    std::printf("%ld\n", PeakResidentKib());
    std::fflush(nullptr);
    std::_Exit(code);
  }
  LaunchBareWindow(argc, argv);
}
