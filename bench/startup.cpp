// Start-up to a shown and painted main window (every start-up step, MIDI
// on the loopback service, offscreen) beside a bare main window with a menu
// bar, shown and painted, in one run. The goal is at most 1.5 times the
// bare window ("x_bare" is the ratio). "peak_MB" is the process's peak
// resident memory after each benchmark; the bare window runs first, so its
// figure is the baseline. The same start with a library of 10,000 programs
// in the data folder shows the library loading after the window is painted:
// "x_no_library" is its ratio to the start without a library, and
// "library_in_ms" the mean time from the start until the library is in
// (outside the timing). "rss_MB" is the resident memory once the last
// start is done and its library in.
// The settings and data folders are temporary ones.
//
// The redisplay after switching voice pages is timed on a started editor.
//
// The same pair is also timed as whole launches, the way a user meets them:
// a fresh process (bench/child/startup_child.cpp) from its start to its
// first painted frame, so both sides pay for loading the toolkit, its
// platform and its fonts. Each editor launch follows a bare one, and the
// editor's "x_bare" is the ratio of those pairs' summed times, so a machine
// that speeds up or slows down during the run weighs on both sides alike;
// "x_bare_apart" divides by the bare benchmark's own mean instead. That
// bare window runs inside the launch program, which carries the whole
// editor; the same window as a program of its own
// (bench/child/bare_window.cpp, "bare program") loads only the toolkit.
// Each editor launch also follows one of those, and "x_bare_program" is the
// ratio to them, as "x_bare" is to the bare window in the launch program.
// "peak_MB" is the launched process's peak resident memory and the editor's
// "x_bare_MB" its ratio to the bare window's (goal: at most 1.6). The
// editor's first, untimed launch quits and writes the data files a quit
// leaves; the timed launches start with them, as every start after the
// first does.
//
// Those launches run on the offscreen platform. The "OnDisplay" ones run the
// same pairs on an X display, as a user starts the program: $DISPLAY when
// it opens, otherwise an Xvfb the benchmark starts (1920 x 1200, with the
// openbox window manager when it is installed) and stops at its end; with
// neither they are skipped. There a launch ends at the first frame the
// window system asked for, painted and handed to the display server. They
// time a first start (an empty home) and a normal start (the files of an
// earlier quit) apart, and measure the resident memory once a launch has
// settled, 4 s after its first frame, beside a bare window's. Each gives its
// ratios to the bare window in the launch program and to the bare program.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>

#include "io/FolderFiles.h"
#include "io/SafeWrite.h"
#include "midi/MidiConnection.h"
#include "pictures/PictureBook.h"
#include "platform/LoopbackMidiService.h"
#include "resources/DefaultResources.h"
#include "services/MidiPorts.h"
#include "services/ProgramLibrary.h"
#include "services/Session.h"
#include "services/StartSteps.h"
#include "support/TestEnvironment.h"
#include "ui/app/ApplicationShell.h"
#include "ui/app/EditorWindow.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/param/ParameterControls.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char name[] = "bench_startup";
  static char* argv[] = {name, nullptr};
  static const bool isolated = (carvelle_test::PrepareIsolatedEnvironment(), true);
  (void)isolated;
  static QApplication app(argc, argv);
  return app;
}

// Seconds of one pass of the bare window and of the editor without a
// library, measured in this run; the editor's benchmarks divide by them.
double bare_seconds = 0;
double editor_seconds = 0;

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Processor time of the calling thread.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

double ResidentMegabytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  if (fields.size() < 2) return 0;
  return fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BmBareMainWindow(benchmark::State& state) {
  Application();
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    window.resize(1024, 746);
    window.show();
    const QPixmap shown = window.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
    total += Seconds(start);
  }
  bare_seconds = total / static_cast<double>(state.iterations());
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BmBareMainWindow)->Unit(benchmark::kMillisecond);

// A library of `programs` programs as the automatic copy in the data
// folder; none removes it.
void PutLibrary(int programs) {
  const QString path = FolderFiles::PreferFolder() + QStringLiteral("proxlib.ini");
  if (programs == 0) {
    QFile::remove(path);
    return;
  }
  ProgramLibrary lib;
  for (int k = 0; k < programs; ++k) {
    QByteArray record(ProgramLibrary::kItemSize, static_cast<char>(k));
    (void)lib.AddItem(record, k % ProgramLibrary::kCategories);
  }
  (void)carvelle::SafeWrite::WriteFile(path, lib.FileCollect());
}

const QString kPort = QStringLiteral("Zizirar I:Zizirar I");

// Every start-up step of `shell`, MIDI on `service`'s port kPort.
void StartWithLoopback(carvelle::Session& session, ApplicationShell& shell,
                       carvelle::LoopbackMidiService& service) {
  carvelle::MidiState& midi = session.midi();
  SettingsStore::Files& settings = session.settings();
  StartSteps::SetStartStep(session.start_steps(), StartSteps::StartStep::kMidi,
                           [&midi, &settings, &service] {
                             midi.ports.in_port_name = kPort;
                             midi.ports.out_port_name = kPort;
                             (void)MidiPorts::MidiInitialize(midi, settings, &service);
                             return carvelle::Status::Ok();
                           });
  (void)shell.Start();
}

void StartUpToShownEditor(benchmark::State& state, int library_programs) {
  Application();
  PutLibrary(library_programs);
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);  // outlives the session, as in main()
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());
  carvelle::KeptWindows windows(pictures);  // as main() keeps them, for every start
  carvelle::LoopbackMidiService service;
  service.SetPorts({kPort}, {kPort});
  double total = 0;
  double library_in = 0;
  double resident = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    session.start_steps() = StartSteps::Steps{};
    ApplicationShell shell(session, controls, windows);
    StartWithLoopback(session, shell, service);
    const QPixmap shown = shell.MainWindow()->grab();
    benchmark::DoNotOptimize(shown.cacheKey());
    total += Seconds(start);
    state.PauseTiming();
    session.library().WaitForLoad();
    library_in += Seconds(start);
    resident = ResidentMegabytes();
    // A process starts without the last run's library: it is let go of here.
    session.library().ClearAll();
    shell.MainWindow()->IntroTimer().stop();
    (void)MidiPorts::CloseMidi(session.midi(), session.settings());
    state.ResumeTiming();
  }
  const double mean = total / static_cast<double>(state.iterations());
  if (bare_seconds > 0) state.counters["x_bare"] = mean / bare_seconds;
  if (library_programs == 0) {
    editor_seconds = mean;
  } else {
    if (editor_seconds > 0) state.counters["x_no_library"] = mean / editor_seconds;
    state.counters["library_in_ms"] = library_in / static_cast<double>(state.iterations()) * 1000.0;
  }
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["rss_MB"] = resident;
  session.start_steps() = StartSteps::Steps{};
  PutLibrary(0);
}

void BmStartUpToShownEditor(benchmark::State& state) { StartUpToShownEditor(state, 0); }
BENCHMARK(BmStartUpToShownEditor)->Unit(benchmark::kMillisecond);

void BmStartUpWithALibraryOf10000(benchmark::State& state) { StartUpToShownEditor(state, 10000); }
BENCHMARK(BmStartUpWithALibraryOf10000)->Unit(benchmark::kMillisecond);

// The voice editor's redisplay after a page switch: the switch and the
// main window painted, on a freshly started editor. The first switch to
// each of pages 0, 3 and 7 is timed apart ("first_pN_ms"), then every
// later switch among them ("later_max_ms" the slowest, "later_ms" the
// mean). A frame at 60 Hz is 16 ms. "first_pN_cpu_ms" is the thread's
// processor time of the first switch, which a busy machine does not
// inflate.
void BmRedisplayAfterPageSwitch(benchmark::State& state) {
  Application();
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);  // outlives the session, as in main()
  carvelle::Session session(carvelle::DefaultResources::BuiltIn());
  carvelle::KeptWindows windows(pictures);  // as main() keeps them, for every start
  carvelle::LoopbackMidiService service;
  service.SetPorts({kPort}, {kPort});
  constexpr int kPages[] = {0, 3, 7};
  double first[3] = {};
  double first_cpu[3] = {};
  double later_total = 0;
  double later_max = 0;
  int later_count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    session.start_steps() = StartSteps::Steps{};
    ApplicationShell shell(session, controls, windows);
    StartWithLoopback(session, shell, service);
    EditorWindow& window = *shell.MainWindow();
    window.IntroTimer().stop();
    benchmark::DoNotOptimize(window.grab().cacheKey());
    // What the event loop runs once the first frame is out (the shown
    // panels make their pictures), before any page can be chosen.
    QCoreApplication::sendPostedEvents();
    state.ResumeTiming();
    for (int round = 0; round < 3; ++round) {
      for (int i = 0; i < 3; ++i) {
        const double cpu_start = ThreadSeconds();
        const auto start = std::chrono::steady_clock::now();
        window.GroupsChanged(kPages[i]);
        benchmark::DoNotOptimize(window.grab().cacheKey());
        const double seconds = Seconds(start);
        if (round == 0) {
          first[i] += seconds;
          first_cpu[i] += ThreadSeconds() - cpu_start;
        } else {
          later_total += seconds;
          later_max = std::max(later_max, seconds);
          ++later_count;
        }
      }
    }
    state.PauseTiming();
    (void)MidiPorts::CloseMidi(session.midi(), session.settings());
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  for (int i = 0; i < 3; ++i) {
    state.counters["first_p" + std::to_string(kPages[i]) + "_ms"] = first[i] / n * 1000;
    state.counters["first_p" + std::to_string(kPages[i]) + "_cpu_ms"] = first_cpu[i] / n * 1000;
  }
  if (later_count > 0) state.counters["later_ms"] = later_total / later_count * 1000;
  state.counters["later_max_ms"] = later_max * 1000;
  session.start_steps() = StartSteps::Steps{};
}
BENCHMARK(BmRedisplayAfterPageSwitch)->Unit(benchmark::kMillisecond)->Iterations(5);

// The bare window as a program of its own, for LaunchRun::Start.
constexpr char kBareProgram[] = "bare-program";

// One run of the launch program (bench/child/startup_child.cpp) or of the
// bare program (bench/child/bare_window.cpp) in a process of its own:
// Start() starts it, Finish() waits for its end and reads what it printed.
class LaunchRun {
 public:
  // `kind`: "bare", "editor" or "editor-quit" for the launch program,
  // kBareProgram for the bare program; `settle_ms` >= 0 has it run on that
  // long after its first frame and report its resident memory then.
  void Start(const char* kind, const QProcessEnvironment& environment, int settle_ms = -1) {
    const bool own_program = std::strcmp(kind, kBareProgram) == 0;
    QStringList arguments;
    if (!own_program) arguments << QString::fromLatin1(kind);
    if (settle_ms >= 0) arguments << QString::number(settle_ms);
    child_.setProgram(QCoreApplication::applicationDirPath() +
                      (own_program ? QStringLiteral("/startup_bare") : QStringLiteral("/startup_child")));
    child_.setArguments(arguments);
    child_.setProcessEnvironment(environment);
    child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start_ = std::chrono::steady_clock::now();
    child_.start();
  }

  // Waits for the first frame's line, then for the end. False when the
  // launch did not paint its window or did not end well.
  bool Finish() {
    while (!child_.canReadLine() && child_.waitForReadyRead(60000)) {
    }
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const QByteArray first = child_.readLine();
    const bool ok = child_.waitForFinished(60000) && child_.exitStatus() == QProcess::NormalExit &&
                    child_.exitCode() == 0 && !first.trimmed().isEmpty();
    peak_megabytes_ = first.trimmed().toDouble() / 1024.0;
    // After a settling time: "<resident KiB> <peak KiB>".
    const QList<QByteArray> settled = child_.readLine().trimmed().split(' ');
    resident_megabytes_ = settled.size() == 2 ? settled[0].toDouble() / 1024.0 : 0;
    if (settled.size() == 2) peak_megabytes_ = settled[1].toDouble() / 1024.0;
    return ok;
  }

  // From the start to the first frame's line.
  double FrameSeconds() const { return seconds_; }
  // The peak resident memory at the first frame, or up to the end of the
  // settling time.
  double PeakMegabytes() const { return peak_megabytes_; }
  // The resident memory at the end of the settling time.
  double ResidentMegabytes() const { return resident_megabytes_; }

 private:
  QProcess child_;
  std::chrono::steady_clock::time_point start_;
  double seconds_ = 0;
  double peak_megabytes_ = 0;
  double resident_megabytes_ = 0;
};

// Runs a launch ("bare", kBareProgram or "editor") once and waits for its end;
// `seconds` takes the time from its start to the line it prints at its
// first painted frame, `peak_megabytes` the peak resident memory that line
// reports. It inherits this program's environment: the offscreen platform
// and the temporary settings and data folders.
bool Launch(const char* kind, double* peak_megabytes = nullptr, double* seconds = nullptr) {
  LaunchRun run;
  run.Start(kind, QProcessEnvironment::systemEnvironment());
  const bool ok = run.Finish();
  if (seconds != nullptr) *seconds = run.FrameSeconds();
  if (ok && peak_megabytes != nullptr) *peak_megabytes = run.PeakMegabytes();
  return ok;
}

void LaunchBenchmark(benchmark::State& state, const char* kind) {
  Application();
  const bool bare = std::strcmp(kind, "editor") != 0;
  // The editor's first launch quits, as a user would, and so leaves the data
  // files every later start reads.
  if (!Launch(bare ? kind : "editor-quit")) {
    state.SkipWithError("the launch program did not paint its window");
    return;
  }
  static double bare_launch_seconds = 0;
  double total = 0;
  double beside_total = 0;
  double program_total = 0;
  double peak_megabytes = 0;
  for (auto _ : state) {
    // The editor's launches alternate with bare ones, so both meet the
    // machine in the same state.
    double beside = 0;
    double program = 0;
    if (!bare && (!Launch("bare", nullptr, &beside) || !Launch(kBareProgram, nullptr, &program))) {
      state.SkipWithError("the bare launch did not paint its window");
      return;
    }
    double peak = 0;
    double seconds = 0;
    if (!Launch(kind, &peak, &seconds)) {
      state.SkipWithError("the launch program did not paint its window");
      return;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    beside_total += beside;
    program_total += program;
    peak_megabytes = std::max(peak_megabytes, peak);
  }
  const double mean = total / static_cast<double>(state.iterations());
  static double bare_launch_megabytes = 0;
  state.counters["peak_MB"] = peak_megabytes;
  if (bare) {
    if (std::strcmp(kind, "bare") == 0) {
      bare_launch_seconds = mean;
      bare_launch_megabytes = peak_megabytes;
    }
    return;
  }
  if (beside_total > 0) state.counters["x_bare"] = total / beside_total;
  if (program_total > 0) state.counters["x_bare_program"] = total / program_total;
  if (bare_launch_seconds > 0) state.counters["x_bare_apart"] = mean / bare_launch_seconds;
  if (bare_launch_megabytes > 0) state.counters["x_bare_MB"] = peak_megabytes / bare_launch_megabytes;
}

void BmLaunchBareMainWindow(benchmark::State& state) { LaunchBenchmark(state, "bare"); }
BENCHMARK(BmLaunchBareMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

void BmLaunchBareProgram(benchmark::State& state) { LaunchBenchmark(state, kBareProgram); }
BENCHMARK(BmLaunchBareProgram)->Unit(benchmark::kMillisecond)->UseManualTime();

void BmLaunchEditor(benchmark::State& state) { LaunchBenchmark(state, "editor"); }
BENCHMARK(BmLaunchEditor)->Unit(benchmark::kMillisecond)->UseManualTime();

// ---- Launches on an X display ----

// Skips a benchmark that cannot run here with `why`, as a skip where the
// benchmark library knows one, otherwise as an error it reports and runs on
// from.
template <class State>
void SkipBenchmark(State& state, const char* why) {
  if constexpr (requires { state.SkipWithMessage(why); }) {
    state.SkipWithMessage(why);
  } else {
    state.SkipWithError(why);
  }
}

// An empty home with its settings, data and cache folders, as a new user
// has; removed when it goes.
class EmptyHome {
 public:
  EmptyHome() {
    for (const char* folder : {"/.config", "/.local/share", "/.cache"}) {
      QDir().mkpath(folder_.path() + QLatin1String(folder));
    }
  }
  QString Path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
};

// The X display the launches are shown on, found or started once for the
// run: $DISPLAY when a launch can open it; otherwise an Xvfb of its own
// (1920 x 1200, 24 bits, on a display number it picks itself) with the
// openbox window manager when there is one, both stopped when the program
// ends. Neither: no display, and why. Its first window, a bare launch, is
// shown before any is timed.
class LaunchDisplay {
 public:
  LaunchDisplay() {
    const QString given = qEnvironmentVariable("DISPLAY");
    if (!given.isEmpty()) {
      name_ = given;
      if (ShowsAWindow()) return;
      name_.clear();
    }
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) {
      why_not_ = given.isEmpty() ? "skipped, no X display: DISPLAY is not set and Xvfb is not installed"
                                 : "skipped, no X display: DISPLAY does not open and Xvfb is not installed";
      return;
    }
    // Xvfb writes the display number it took to its output once it serves.
    server_.setProgram(xvfb);
    server_.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                          QStringLiteral("0"), QStringLiteral("1920x1200x24"),
                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    server_.setStandardErrorFile(QProcess::nullDevice());
    server_.start();
    while (server_.state() != QProcess::NotRunning && !server_.canReadLine() &&
           server_.waitForReadyRead(10000)) {
    }
    bool number = false;
    const int display = server_.readLine().trimmed().toInt(&number);
    if (number) {
      name_ = QStringLiteral(":%1").arg(display);
      window_manager_ = StartWindowManager(name_);
      if (ShowsAWindow()) return;
    }
    why_not_ = "skipped, no X display: the Xvfb display does not open";
    name_.clear();
    Stop(manager_);
    Stop(server_);
  }
  ~LaunchDisplay() {
    Stop(manager_);
    Stop(server_);
  }
  LaunchDisplay(const LaunchDisplay&) = delete;
  LaunchDisplay& operator=(const LaunchDisplay&) = delete;

  // The display's name (":0"); empty when there is none.
  const QString& Name() const { return name_; }
  const char* WhyNot() const { return why_not_; }
  // "DISPLAY :0", "Xvfb" or "Xvfb+openbox": what the launches are shown on.
  QString Label() const {
    if (server_.state() == QProcess::NotRunning) return QStringLiteral("DISPLAY ") + name_;
    return window_manager_ ? QStringLiteral("Xvfb+openbox") : QStringLiteral("Xvfb");
  }

  // This program's environment for a launch on the display, with its
  // settings, data and cache folders and its home in `home`: X's platform,
  // also where a Wayland session would be the toolkit's own choice.
  QProcessEnvironment Environment(const QString& home) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.insert(QStringLiteral("DISPLAY"), name_);
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    return environment;
  }

  // A home where an editor launch on the display has quit, leaving the
  // files every later start reads; made at the first call. Empty when that
  // launch failed.
  QString NormalHome() {
    if (!normal_home_) {
      normal_home_.emplace();
      LaunchRun quit;
      quit.Start("editor-quit", Environment(normal_home_->Path()));
      normal_home_ok_ = quit.Finish();
    }
    return normal_home_ok_ ? normal_home_->Path() : QString();
  }

 private:
  // Shows a bare launch on the display; whether it painted.
  bool ShowsAWindow() const {
    const EmptyHome home;
    LaunchRun run;
    run.Start("bare", Environment(home.Path()));
    return run.Finish();
  }

  // Starts openbox on `display` when it is installed and waits until it
  // manages windows (it runs its start-up command then).
  bool StartWindowManager(const QString& display) {
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty()) return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    manager_.setProcessEnvironment(environment);
    manager_.setProgram(openbox);
    manager_.setArguments({QStringLiteral("--startup"), QStringLiteral("echo managing")});
    manager_.setStandardErrorFile(QProcess::nullDevice());
    manager_.start();
    // Its messages come on the same output, before the line.
    while (manager_.canReadLine() ||
           (manager_.state() != QProcess::NotRunning && manager_.waitForReadyRead(10000))) {
      while (manager_.canReadLine()) {
        if (manager_.readLine().trimmed() == "managing") return true;
      }
    }
    return false;
  }

  static void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
      process.kill();
      process.waitForFinished(3000);
    }
  }

  QProcess server_;
  QProcess manager_;
  bool window_manager_ = false;
  QString name_;
  const char* why_not_ = "";
  std::optional<EmptyHome> normal_home_;
  bool normal_home_ok_ = false;
};

LaunchDisplay& Display() {
  static LaunchDisplay display;
  return display;
}

constexpr char kNotPainted[] = "the launch program did not paint its window on the display";

// The display a benchmark of launches on it shows them on, named in its
// label; nullptr, the benchmark skipped, where there is none.
LaunchDisplay* DisplayFor(benchmark::State& state) {
  Application();
  LaunchDisplay& display = Display();
  if (display.Name().isEmpty()) {
    SkipBenchmark(state, display.WhyNot());
    return nullptr;
  }
  state.SetLabel(display.Label().toStdString());
  return &display;
}

// Whole launches on the display, as a user meets them: each editor launch
// follows a bare one in the same home and "x_bare" is the ratio of the
// pairs' summed times ("bare_ms" the bare launches' mean); so do a launch
// of the bare program ("bare_program_ms") and its ratio "x_bare_program". A first start
// gives each pair an empty home; a normal start uses the display's home
// where an editor has quit. "peak_MB" is the editor launches' peak resident
// memory at their first frame, "x_bare_MB" its ratio to the bare launches'.
void DisplayLaunchBenchmark(benchmark::State& state, bool first_start) {
  LaunchDisplay* display = DisplayFor(state);
  if (display == nullptr) return;
  const QString normal_home = first_start ? QString() : display->NormalHome();
  if (!first_start && normal_home.isEmpty()) {
    state.SkipWithError(kNotPainted);
    return;
  }
  double total = 0;
  double bare_total = 0;
  double program_total = 0;
  double peak = 0;
  double bare_peak = 0;
  for (auto _ : state) {
    std::optional<EmptyHome> fresh;
    if (first_start) fresh.emplace();
    const QProcessEnvironment environment = display->Environment(fresh ? fresh->Path() : normal_home);
    LaunchRun bare;
    bare.Start("bare", environment);
    bool ok = bare.Finish();
    LaunchRun program;
    if (ok) program.Start(kBareProgram, environment);
    ok = ok && program.Finish();
    LaunchRun editor;
    if (ok) editor.Start("editor", environment);
    if (!ok || !editor.Finish()) {
      state.SkipWithError(kNotPainted);
      return;
    }
    state.SetIterationTime(editor.FrameSeconds());
    total += editor.FrameSeconds();
    bare_total += bare.FrameSeconds();
    program_total += program.FrameSeconds();
    peak = std::max(peak, editor.PeakMegabytes());
    bare_peak = std::max(bare_peak, bare.PeakMegabytes());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bare_ms"] = bare_total / n * 1000.0;
  state.counters["bare_program_ms"] = program_total / n * 1000.0;
  if (bare_total > 0) state.counters["x_bare"] = total / bare_total;
  if (program_total > 0) state.counters["x_bare_program"] = total / program_total;
  state.counters["peak_MB"] = peak;
  if (bare_peak > 0) state.counters["x_bare_MB"] = peak / bare_peak;
}

void BmLaunchEditorFirstStartOnDisplay(benchmark::State& state) { DisplayLaunchBenchmark(state, true); }
BENCHMARK(BmLaunchEditorFirstStartOnDisplay)->Unit(benchmark::kMillisecond)->UseManualTime();

void BmLaunchEditorOnDisplay(benchmark::State& state) { DisplayLaunchBenchmark(state, false); }
BENCHMARK(BmLaunchEditorOnDisplay)->Unit(benchmark::kMillisecond)->UseManualTime();

// The resident memory on the display once a launch has settled, 4 s after
// its first frame (the editor's intro and splash have come and gone, what
// start-up left for later is done): a bare window ("bare_rss_MB"), the
// editor's first start ("first_rss_MB") and a normal start
// ("normal_rss_MB"), with their ratios to the bare window ("x_bare_first",
// "x_bare_normal"), and the bare program ("bare_program_rss_MB", with the
// editor's ratios to it "x_bare_program_first" and "x_bare_program_normal").
// The four run side by side, so that the run waits the settling time once;
// resident memory is each process's own.
void BmLaunchSettledMemoryOnDisplay(benchmark::State& state) {
  LaunchDisplay* display = DisplayFor(state);
  if (display == nullptr) return;
  constexpr int kSettleMs = 4000;
  const QString normal_home = display->NormalHome();
  if (normal_home.isEmpty()) {
    state.SkipWithError(kNotPainted);
    return;
  }
  double bare = 0;
  double first = 0;
  double normal = 0;
  double program = 0;
  for (auto _ : state) {
    const EmptyHome bare_home;
    const EmptyHome first_home;
    const EmptyHome program_home;
    LaunchRun runs[4];
    runs[0].Start("bare", display->Environment(bare_home.Path()), kSettleMs);
    runs[1].Start("editor", display->Environment(first_home.Path()), kSettleMs);
    runs[2].Start("editor", display->Environment(normal_home), kSettleMs);
    runs[3].Start(kBareProgram, display->Environment(program_home.Path()), kSettleMs);
    bool ok = true;
    for (LaunchRun& run : runs) ok = run.Finish() && ok;
    if (!ok) {
      state.SkipWithError(kNotPainted);
      return;
    }
    bare = runs[0].ResidentMegabytes();
    first = runs[1].ResidentMegabytes();
    normal = runs[2].ResidentMegabytes();
    program = runs[3].ResidentMegabytes();
    state.SetIterationTime(kSettleMs / 1000.0);
  }
  state.counters["bare_rss_MB"] = bare;
  state.counters["first_rss_MB"] = first;
  state.counters["normal_rss_MB"] = normal;
  if (bare > 0) {
    state.counters["x_bare_first"] = first / bare;
    state.counters["x_bare_normal"] = normal / bare;
  }
  state.counters["bare_program_rss_MB"] = program;
  if (program > 0) {
    state.counters["x_bare_program_first"] = first / program;
    state.counters["x_bare_program_normal"] = normal / program;
  }
}
BENCHMARK(BmLaunchSettledMemoryOnDisplay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
