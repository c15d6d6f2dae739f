// Cost of staging a SysEx file of 512 program dumps (the four User banks,
// 2.4 MB) in the bank loader and listing one staged bank, beside unpacking
// the same 512 dumps alone. The load should stay within 1.5 times the
// unpacking.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "banks/Transmit_Support.h"
#include "banks/ui/BankLoaderWindows.h"
#include "banks/ui/PstLoader.h"
#include "files/Ulm_FileL_Module.h"
#include "model/PX_program.h"
#include "model/Ulm_Zip.h"
#include "model/VerU_Module.h"

namespace {

void EnsureApplication() {
  static int argc = 1;
  static char name[] = "bench_bank_load";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() == nullptr) {
    static QTemporaryDir data;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", data.path().toUtf8());
    static QApplication app(argc, argv);
    QApplication::setApplicationName("Carvelle");
    VerU_Module::Load_P6_Parameters();
    carvelle::InstallBankLoaderWindows();
  }
}

// 512 program dumps of distinct programs: banks 0..3, slots 0..127.
const QByteArray& SysexFile() {
  static const QByteArray file = [] {
    QByteArray bytes;
    PX_program program;
    for (int bank = 0; bank < 4; ++bank) {
      for (int slot = 0; slot < 128; ++slot) {
        QByteArray data(4096, '\0');
        for (int i = 0; i < 4096; ++i)
          data[i] = static_cast<char>((i * 7 + slot * 13 + bank) & 0xFF);
        (void)program.SetData(data);
        bytes += program.Format_Program_ROM(bank, slot);
      }
    }
    return bytes;
  }();
  return file;
}

void BM_UnpackDumpsAlone(benchmark::State& state) {
  EnsureApplication();
  const QByteArray& file = SysexFile();
  for (auto _ : state) {
    for (qsizetype at = 0; at < file.size(); at += 4690) {
      benchmark::DoNotOptimize(Ulm_Zip::UnPackData(file.mid(at, 4690)));
    }
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_UnpackDumpsAlone)->Unit(benchmark::kMillisecond);

void BM_StageSysexFileAndListOneBank(benchmark::State& state) {
  EnsureApplication();
  const QByteArray& file = SysexFile();
  PstLoader& loader = PstLoader::Get();
  for (auto _ : state) {
    (void)Ulm_FileL_Module::LoadSysexFileToBanks(file);
    loader.button_Source(2);
    benchmark::DoNotOptimize(Transmit_Support::P5_Bank[3]->NumberOfProg);
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_StageSysexFileAndListOneBank)->Unit(benchmark::kMillisecond);

}  // namespace
