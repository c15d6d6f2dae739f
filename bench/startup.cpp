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
// "x_bare_apart" divides by the bare benchmark's own mean instead.
// "peak_MB" is the launched process's peak resident memory and the editor's
// "x_bare_MB" its ratio to the bare window's (goal: at most 1.6). The editor's first, untimed launch quits
// and writes the data files a quit leaves; the timed launches start with
// them, as every start after the first does.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstring>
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

// Runs the launch program ("bare" or "editor") once and waits for its end;
// `seconds` takes the time from its start to the line it prints at its
// first painted frame, `peak_megabytes` the peak resident memory that line
// reports.
bool Launch(const char* kind, double* peak_megabytes = nullptr, double* seconds = nullptr) {
  QProcess child;
  child.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/startup_child"));
  child.setArguments({QString::fromLatin1(kind)});
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  const auto start = std::chrono::steady_clock::now();
  child.start();
  while (!child.canReadLine() && child.waitForReadyRead(60000)) {
  }
  if (seconds != nullptr) *seconds = Seconds(start);
  const QByteArray line = child.readLine();
  const bool ok = child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
                  child.exitCode() == 0;
  if (ok && peak_megabytes != nullptr) *peak_megabytes = line.trimmed().toDouble() / 1024.0;
  return ok;
}

void LaunchBenchmark(benchmark::State& state, const char* kind) {
  Application();
  const bool bare = std::strcmp(kind, "bare") == 0;
  // The editor's first launch quits, as a user would, and so leaves the data
  // files every later start reads.
  if (!Launch(bare ? kind : "editor-quit")) {
    state.SkipWithError("the launch program did not paint its window");
    return;
  }
  static double bare_launch_seconds = 0;
  double total = 0;
  double beside_total = 0;
  double peak_megabytes = 0;
  for (auto _ : state) {
    // The editor's launches alternate with bare ones, so both meet the
    // machine in the same state.
    double beside = 0;
    if (!bare && !Launch("bare", nullptr, &beside)) {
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
    peak_megabytes = std::max(peak_megabytes, peak);
  }
  const double mean = total / static_cast<double>(state.iterations());
  static double bare_launch_megabytes = 0;
  state.counters["peak_MB"] = peak_megabytes;
  if (bare) {
    bare_launch_seconds = mean;
    bare_launch_megabytes = peak_megabytes;
    return;
  }
  if (beside_total > 0) state.counters["x_bare"] = total / beside_total;
  if (bare_launch_seconds > 0) state.counters["x_bare_apart"] = mean / bare_launch_seconds;
  if (bare_launch_megabytes > 0) state.counters["x_bare_MB"] = peak_megabytes / bare_launch_megabytes;
}

void BmLaunchBareMainWindow(benchmark::State& state) { LaunchBenchmark(state, "bare"); }
BENCHMARK(BmLaunchBareMainWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

void BmLaunchEditor(benchmark::State& state) { LaunchBenchmark(state, "editor"); }
BENCHMARK(BmLaunchEditor)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
