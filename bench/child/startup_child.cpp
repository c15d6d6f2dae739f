// A launch the start-up benchmark times from outside: "editor" starts like
// the editor does (every start-up step, MIDI on the loopback service) and
// "bare" shows a bare main window with a menu bar; both end at their first
// painted frame. "editor-quit" starts the editor and then quits it without
// asking, which writes the data files a normal quit leaves. The settings and data folders come from the environment
// the benchmark hands down. The process's peak resident memory (KiB) is
// the one line it prints.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include "app/ApplicationShell.h"
#include "app/CarvelleApplication.h"
#include "app/EditX.h"
#include "midi/MIDI_Module.h"
#include "midi/Module_MIDI.h"
#include "midi/backends/LoopbackMidiService.h"
#include "model/Additions_Module.h"
#include "model/App.h"
#include "model/ModuleState.h"

namespace {

int LaunchBareWindow(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  window.resize(1024, 746);
  window.show();
  return window.grab().isNull() ? 1 : 0;
}

int LaunchEditor(int argc, char* argv[], bool quit) {
  CarvelleApplication app(argc, argv);
  carvelle::ResetAllModules();
  carvelle::LoopbackMidiService service;
  const QString port = QStringLiteral("Zizirar I:Zizirar I");
  service.SetPorts({port}, {port});
  ApplicationShell shell;
  App::SetStartStep(App::StartStep::kMidi, [&service, port] {
    MIDI_Module::MIDI_IN_STRING = port;
    MIDI_Module::MIDI_OUT_STRING = port;
    (void)Module_MIDI::MIDI_INITIALIZE(&service);
    return carvelle::Status::Ok();
  });
  (void)shell.Start();
  if (shell.MainWindow()->grab().isNull()) return 1;
  if (!quit) return 0;
  Additions_Module::SetQuitLinks({});  // quit without asking
  return Additions_Module::QuitApp() ? 1 : 0;
}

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

}  // namespace

int main(int argc, char* argv[]) {
  const char* kind = argc > 1 ? argv[1] : "bare";
  const int code = std::strcmp(kind, "editor") == 0        ? LaunchEditor(argc, argv, false)
                   : std::strcmp(kind, "editor-quit") == 0 ? LaunchEditor(argc, argv, true)
                                                           : LaunchBareWindow(argc, argv);
  // The launch ends at the first painted frame: tearing down is not part of it.
  std::printf("%ld\n", PeakResidentKib());
  std::fflush(nullptr);
  std::_Exit(code);
}
