// Start-up to a shown and painted main window (every start-up step, MIDI
// on the loopback service, offscreen) beside a bare main window with a menu
// bar, shown and painted, in one run. The goal is at most 1.5 times the
// bare window. "peak_MB" is the process's peak resident memory after each
// benchmark; the bare window runs first, so its figure is the baseline.
// The settings and data folders are temporary ones.
//
// The same pair is also timed as whole launches, the way a user meets them:
// a fresh process (bench/child/startup_child.cpp) from its start to its
// first painted frame, so both sides pay for loading the toolkit, its
// platform and its fonts. The editor's launches reuse the files its first
// launch wrote, as every start after the first does.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>

#include "app/ApplicationShell.h"
#include "app/EditX.h"
#include "midi/MIDI_Module.h"
#include "midi/Module_MIDI.h"
#include "midi/backends/LoopbackMidiService.h"
#include "model/App.h"
#include "support/TestEnvironment.h"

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

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

void BM_BareMainWindow(benchmark::State& state) {
  Application();
  for (auto _ : state) {
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
    window.resize(1024, 746);
    window.show();
    const QPixmap shown = window.grab();
    benchmark::DoNotOptimize(shown.cacheKey());
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartUpToShownEditor(benchmark::State& state) {
  Application();
  carvelle::LoopbackMidiService service;
  const QString port = QStringLiteral("Zizirar I:Zizirar I");
  service.SetPorts({port}, {port});
  for (auto _ : state) {
    App::Reset();
    ApplicationShell shell;
    App::SetStartStep(App::StartStep::kMidi, [&service, port] {
      MIDI_Module::MIDI_IN_STRING = port;
      MIDI_Module::MIDI_OUT_STRING = port;
      (void)Module_MIDI::MIDI_INITIALIZE(&service);
      return carvelle::Status::Ok();
    });
    (void)shell.Start();
    const QPixmap shown = shell.MainWindow()->grab();
    benchmark::DoNotOptimize(shown.cacheKey());
    state.PauseTiming();
    shell.MainWindow()->TimerIntr().stop();
    Module_MIDI::CloseMidi();
    state.ResumeTiming();
  }
  state.counters["peak_MB"] = PeakMegabytes();
  App::Reset();
}
BENCHMARK(BM_StartUpToShownEditor)->Unit(benchmark::kMillisecond);

// Runs the launch program ("bare" or "editor") once and waits for its end.
bool Launch(const char* kind) {
  QProcess child;
  child.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/startup_child"));
  child.setArguments({QString::fromLatin1(kind)});
  child.setProcessChannelMode(QProcess::ForwardedChannels);
  child.start();
  return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit &&
         child.exitCode() == 0;
}

void LaunchBenchmark(benchmark::State& state, const char* kind) {
  Application();
  if (!Launch(kind)) {  // the editor's first launch writes its files
    state.SkipWithError("the launch program did not paint its window");
    return;
  }
  for (auto _ : state) {
    if (!Launch(kind)) {
      state.SkipWithError("the launch program did not paint its window");
      return;
    }
  }
}

void BM_LaunchBareMainWindow(benchmark::State& state) { LaunchBenchmark(state, "bare"); }
BENCHMARK(BM_LaunchBareMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LaunchEditor(benchmark::State& state) { LaunchBenchmark(state, "editor"); }
BENCHMARK(BM_LaunchEditor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
