// Cost of staging a SysEx file of 512 program dumps (the four User banks,
// 2.4 MB) in the bank loader and listing one staged bank, beside unpacking
// the same 512 dumps alone. The load should stay within 1.5 times the
// unpacking.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <ctime>

#include "format/SevenBitPacking.h"
#include "model/ProgramParameters.h"
#include "model/ProgramRecord.h"
#include "pictures/PictureBook.h"
#include "services/FileLoading.h"
#include "services/Session.h"
#include "services/TransferStaging.h"
#include "support/DataApplication.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/ReceiveWindow.h"
#include "ui/banks/StagedBanksWindow.h"
#include "ui/widgets/KeptWindows.h"

namespace {

// The windows kept beside the data application's session, for the whole
// run, with the pictures they paint from; never destroyed, as the session
// is not.
carvelle::KeptWindows& Windows() {
  static carvelle::KeptWindows* const windows =
      new carvelle::KeptWindows(*new carvelle::PictureBook);
  return *windows;
}

void EnsureApplication() {
  if (QApplication::instance() != nullptr) return;
  carvelle::Session& session = carvelle_bench::EnsureDataApplication();
  (void)ReceiveWindow::Get(Windows(), session.receiver());
  carvelle::ConnectBankLoaderWindow(Windows(), session.midi(), session.file_chooser(),
                                    session.bank_loader(), session.bank_signals(),
                                    session.staging(), session.library(), session.transmit(),
                                    session.questions(), session.edit_buffer());
}

// 512 program dumps of distinct programs: banks 0..3, slots 0..127.
const QByteArray& SysexFile() {
  static const QByteArray file = [] {
    QByteArray bytes;
    ProgramRecord program;
    for (int bank = 0; bank < 4; ++bank) {
      for (int slot = 0; slot < 128; ++slot) {
        QByteArray data(4096, '\0');
        for (int i = 0; i < 4096; ++i)
          data[i] = static_cast<char>((i * 7 + slot * 13 + bank) & 0xFF);
        (void)program.SetData(data);
        bytes += program.FormatProgramRom(bank, slot);
      }
    }
    return bytes;
  }();
  return file;
}

void UnpackDumps(const QByteArray& file) {
  for (qsizetype at = 0; at < file.size(); at += 4690) {
    benchmark::DoNotOptimize(SevenBitPacking::UnPackData(file.mid(at, 4690)));
  }
}

// Processor seconds since an earlier CpuSeconds(): on a machine busy with
// other work these vary less than the time on the clock.
double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// Processor seconds per unpacking of the whole file, over `rounds` rounds.
double UnpackSeconds(const QByteArray& file, int rounds) {
  const double start = CpuSeconds();
  for (int i = 0; i < rounds; ++i) UnpackDumps(file);
  return (CpuSeconds() - start) / rounds;
}

void BmUnpackDumpsAlone(benchmark::State& state) {
  EnsureApplication();
  const QByteArray& file = SysexFile();
  for (auto _ : state) UnpackDumps(file);
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BmUnpackDumpsAlone)->Unit(benchmark::kMillisecond);

void BmStageSysexFileAndListOneBank(benchmark::State& state) {
  EnsureApplication();
  const QByteArray& file = SysexFile();
  carvelle::Session& session = carvelle_bench::EnsureDataApplication();
  StagedBanksWindow& loader = StagedBanksWindow::Get(
      Windows(), session.midi(), session.file_chooser(), session.bank_loader(),
      session.bank_signals(), session.staging(), session.library(), session.transmit(),
      session.questions(), session.edit_buffer());
  // The ratio to the unpacking alone (the goal: at most 1.5), the unpacking
  // timed outside the measured loop, before and after it.
  double unpack = UnpackSeconds(file, 50);
  const double start = CpuSeconds();
  for (auto _ : state) {
    (void)FileLoading::LoadSysexFileToBanks(session.bank_loader(), file, QString());
    loader.ButtonSource(2);
    benchmark::DoNotOptimize(session.staging().staged_banks[3]->program_count);
  }
  const double load = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  unpack = (unpack + UnpackSeconds(file, 50)) / 2;
  state.SetBytesProcessed(state.iterations() * file.size());
  state.counters["x_unpack"] = load / unpack;
}
BENCHMARK(BmStageSysexFileAndListOneBank)->Unit(benchmark::kMillisecond);

}  // namespace
