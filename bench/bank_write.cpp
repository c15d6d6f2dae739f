// Time to write one bank of 128 programs into the instrument through the
// transmit session's timers at the default 10 ms spool period. The ideal is
// 128 ticks, 1.28 s, from Start to the end of the bank; "ratio" is the time
// measured divided by that and should stay at or below 1.05 (coarse timers
// drift by milliseconds a tick, which adds up over a bank).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <algorithm>

#include "midi/MidiConnection.h"
#include "model/ProgramBanks.h"
#include "pictures/PictureBook.h"
#include "services/BankTransmit.h"
#include "services/DumpPacing.h"
#include "services/OutgoingBank.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/widgets/KeptWindows.h"

namespace {

constexpr double kIdealSeconds = 1.28;

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_bank_write";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

void BmWriteBankAtSpoolPeriod(benchmark::State& state) {
  App();
  // The program dumps go out through its transport, as in the program.
  carvelle_test::SessionForTest session;
  carvelle_test::MidiTestRig rig;
  carvelle_test::SimulatedInstrument instrument(&rig.service(), carvelle_test::MidiTestRig::kInstrumentPort);
  for (int slot = 0; slot < 128; ++slot) {
    auto program = carvelle_test::SimulatedInstrument::PatternProgram(5, slot);
    (void)session.session().banks()[0][static_cast<size_t>(slot)].SetData(QByteArray(
        reinterpret_cast<const char*>(program.data()), static_cast<qsizetype>(program.size())));
  }
  carvelle::TransmitSession& transmit = session.session().transmit();
  carvelle::PictureBook pictures;
  carvelle::KeptWindows windows(pictures);  // gone before the session
  TransmitWindow& window = TransmitWindow::Get(windows, transmit);
  window.SetWaitForClose(false);
  carvelle::ConnectTransmitWindow(transmit, window);
  double worst = 0;
  size_t received = 0;
  for (auto _ : state) {
    session.session().spool_pace().SetSpoolPeriod(10);
    OutgoingBank bank(0);
    bank.WriteBank(transmit, 0, true);
    QElapsedTimer clock;
    clock.start();
    window.StartButton()->click();
    while (transmit.IsOpen() && !transmit.CloseTimer().isActive()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds / kIdealSeconds);
    transmit.PushCloseAction();
    while (transmit.IsOpen()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    received = instrument.SysexReceived().size();
    instrument.ClearReceived();
    rig.TakeSent();
  }
  state.counters["ratio"] = worst;
  state.counters["dumps_received"] = static_cast<double>(received);
}
BENCHMARK(BmWriteBankAtSpoolPeriod)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
