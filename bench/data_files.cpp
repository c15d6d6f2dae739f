// Cost of the start-up load of the three bank data files (12 banks of 128
// programs) beside a plain read of the same bytes, and of splitting large
// SysEx files into messages. The loads should stay within three times the
// read; each split should stay linear and under 10 ms.
#include <benchmark/benchmark.h>

#include <QFile>

#include "io/FolderFiles.h"
#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "services/FileLoading.h"
#include "support/DataApplication.h"

namespace {

// The session's stored bank files.
FileLoading::StoredFiles& OnDisk() {
  return carvelle_bench::EnsureDataApplication().stored_files();
}

// Twelve banks of distinct programs in the session's banks, stored as the
// three data files.
void WriteStoredFiles(EditorMemory::ProgramBanks& banks) {
  for (int bank = 0; bank < 12; ++bank) {
    for (int slot = 0; slot < 128; ++slot) {
      QByteArray program(4096, '\0');
      for (int i = 0; i < 4096; ++i) program[i] = static_cast<char>((i * 7 + slot * 13 + bank) & 0xFF);
      banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)].SetData(program);
    }
  }
  (void)OnDisk().PreSaveUser(banks);
  (void)OnDisk().PreSaveFactory(banks);
  (void)OnDisk().PreSaveAddOn(banks);
}

const QString kFiles[] = {"zizirar_i_user.dat", "zizirar_i_factory.dat", "rozovur__x_add_on.dat"};

void BmReadThreeBankFiles(benchmark::State& state) {
  WriteStoredFiles(carvelle_bench::EnsureDataApplication().banks());
  for (auto _ : state) {
    for (const QString& name : kFiles) benchmark::DoNotOptimize(FolderFiles::LoadPrefer(name));
  }
  state.SetBytesProcessed(state.iterations() * 3 * 2097178);
}
BENCHMARK(BmReadThreeBankFiles)->Unit(benchmark::kMillisecond);

void BmPreLoadThreeBankFiles(benchmark::State& state) {
  carvelle::Session& session = carvelle_bench::EnsureDataApplication();
  WriteStoredFiles(session.banks());
  for (auto _ : state) {
    benchmark::DoNotOptimize(OnDisk().PreLoadBankFiles(session.banks(), session.io().resource_files,
                                                       session.bank_signals()));
  }
  state.SetBytesProcessed(state.iterations() * 3 * 2097178);
}
BENCHMARK(BmPreLoadThreeBankFiles)->Unit(benchmark::kMillisecond);

void BmSplitAllBanksSysexFile(benchmark::State& state) {
  EditorMemory::ProgramBanks& banks = carvelle_bench::EnsureDataApplication().banks();
  WriteStoredFiles(banks);
  const QByteArray file = FileLoading::SaveAllBanksasSysexFile(banks);
  for (auto _ : state) benchmark::DoNotOptimize(FileLoading::SortSysexFile(file).size());
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BmSplitAllBanksSysexFile)->Unit(benchmark::kMillisecond);

void BmSplitFileWithoutF0(benchmark::State& state) {
  const QByteArray file(3 * 1024 * 1024, 'x');
  for (auto _ : state) benchmark::DoNotOptimize(FileLoading::SortSysexFile(file).size());
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BmSplitFileWithoutF0)->Unit(benchmark::kMillisecond);

void BmSplitFileWithAnOpenF0(benchmark::State& state) {
  QByteArray file(3 * 1024 * 1024, 'x');
  file[0] = '\xF0';
  for (auto _ : state) benchmark::DoNotOptimize(FileLoading::SortSysexFile(file).size());
  state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BmSplitFileWithAnOpenF0)->Unit(benchmark::kMillisecond);

}  // namespace
