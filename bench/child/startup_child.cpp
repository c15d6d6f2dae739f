// A launch the start-up benchmark times from outside: "editor" starts like
// the editor does (every start-up step, MIDI on the loopback service) and
// "bare" shows a bare main window with a menu bar; both end at their first
// painted frame. "editor-quit" starts the editor and then quits it without
// asking, which writes the data files a normal quit leaves. The settings
// and data folders and the platform come from the environment the
// benchmark hands down.
//
// On the offscreen platform the first frame is the window grabbed once it
// is shown. On a display it is the first frame the window system asked
// for: the window is mapped, exposed, painted and its picture handed to
// the display server.
//
// At the first painted frame the launch prints one line, the process's
// peak resident memory (KiB), and ends there: tearing the program down is
// not part of a launch. With a second argument, a number of milliseconds,
// it runs on that long after the first frame (the editor's intro, splash
// and deferred work included) and then prints a second line, its resident
// and its peak resident memory (KiB), before it ends.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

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

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS"). VmHWM is the peak
// since this program's exec: the peak getrusage reports also counts what
// the launching process held when it forked this one.
long StatusKib(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kib = 0;
  const size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      kib = std::strtol(line + length + 1, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kib;
}

[[noreturn]] void End(bool ok) {
  std::fflush(nullptr);
  std::_Exit(ok ? 0 : 1);
}

void PrintPeak() {
  std::printf("%ld\n", StatusKib("VmHWM"));
  std::fflush(nullptr);
}

// Milliseconds to run on after the first frame; negative: none.
int SettleMs(int argc, char* argv[]) { return argc > 2 ? std::atoi(argv[2]) : -1; }

// Prints the resident and peak memory `settle_ms` after this call, from the
// event loop, and ends the launch.
void EndAfterSettling(int settle_ms) {
  QTimer::singleShot(settle_ms, [] {
    std::printf("%ld %ld\n", StatusKib("VmRSS"), StatusKib("VmHWM"));
    End(true);
  });
}

// The launch's first frame is out: prints the peak and ends, or runs on for
// `settle_ms` first (none when negative).
void FramePainted(int settle_ms) {
  PrintPeak();
  if (settle_ms < 0) End(true);
  EndAfterSettling(settle_ms);
}

bool OnDisplay() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// Sees the first expose of the window `window` returns (nullptr while there
// is none yet) that paints it, and calls `painted` once that frame has gone
// to the display server.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(std::function<QWidget*()> window, std::function<void()> painted)
      : window_(std::move(window)), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Expose) return false;
    const QWidget* window = window_();
    if (window == nullptr || watched != window->windowHandle() ||
        !window->windowHandle()->isExposed()) {
      return false;
    }
    // The widget's window paints and flushes its backing store while it
    // takes the expose: handed on here, the frame is out once it returns.
    done_ = true;
    QCoreApplication::sendEvent(watched, event);
    qApp->removeEventFilter(this);
    painted_();
    return true;
  }

 private:
  std::function<QWidget*()> window_;
  std::function<void()> painted_;
  bool done_ = false;
};

// Has `show` make and show the window `window` returns, runs the launch and
// calls `painted` at its first frame: on the offscreen platform once the
// shown window is grabbed, on a display once the frame has gone out.
[[noreturn]] void RunLaunch(QApplication& app, const std::function<void()>& show,
                            const std::function<QWidget*()>& window, const std::function<void()>& painted) {
  if (!OnDisplay()) {
    show();
    if (window()->grab().isNull()) End(false);
    painted();
    app.exec();
    End(true);
  }
  const FirstFrameWatch watch(window, painted);
  show();
  app.exec();
  End(false);
}

[[noreturn]] void LaunchBareWindow(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  window.resize(1024, 746);
  const int settle_ms = SettleMs(argc, argv);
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
  const int settle_ms = SettleMs(argc, argv);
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
