// Packing programs into SysEx dumps and back, beside a plain copy of the
// same bytes. Bank exports pack 128 programs in a row, bank receives and
// SysEx-file imports unpack as many.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cstring>
#include <vector>

#include "format/SevenBitPacking.h"
#include "io/SysexExport.h"
#include "model/ProgramBanks.h"
#include "services/ProgramMessages.h"

namespace {

QByteArray Program(uint32_t seed) {
  QByteArray bytes(4096, '\0');
  uint32_t state = seed * 2654435761u + 1u;
  for (char& c : bytes) {
    state = state * 1664525u + 1013904223u;
    c = static_cast<char>(state >> 24);
  }
  return bytes;
}

// The plain copy a single program is measured against: a fresh byte string
// holding the same 4096 bytes, as PackData and UnPackData return one.
void BmCopyProgram(benchmark::State& state) {
  const QByteArray source = Program(1);
  for (auto _ : state) benchmark::DoNotOptimize(QByteArray(source.constData(), source.size()));
  state.SetBytesProcessed(state.iterations() * source.size());
}
BENCHMARK(BmCopyProgram);

void BmPackProgram(benchmark::State& state) {
  const QByteArray source = Program(2);
  for (auto _ : state) benchmark::DoNotOptimize(SevenBitPacking::PackData(source));
  state.SetBytesProcessed(state.iterations() * source.size());
}
BENCHMARK(BmPackProgram);

void BmUnpackEditDump(benchmark::State& state) {
  ProgramRecord program;
  program.SetData(Program(3));
  const QByteArray dump = ProgramMessages::FormatPxProgramEdit(program);
  for (auto _ : state) benchmark::DoNotOptimize(SevenBitPacking::UnPackData(dump));
  state.SetBytesProcessed(state.iterations() * 4096);
}
BENCHMARK(BmUnpackEditDump);

// A whole bank of the benchmark's own `banks`: 128 programs into the
// export queue, and back.
void FillBank(EditorMemory::ProgramBanks& banks, int bank) {
  for (int i = 0; i < 128; ++i) banks[bank][i].SetData(Program(static_cast<uint32_t>(i)));
}

// The plain copy a queue of dumps is measured against: 128 fresh byte
// strings of dump size in a fresh queue.
void BmCopyBankQueue(benchmark::State& state) {
  const QByteArray source = Program(4).repeated(2).left(4690);
  QList<QByteArray> queue;
  for (auto _ : state) {
    queue.clear();
    for (int i = 0; i < 128; ++i) queue.append(QByteArray(source.constData(), source.size()));
    benchmark::DoNotOptimize(queue.data());
  }
  state.SetBytesProcessed(state.iterations() * 128 * 4096);
}
BENCHMARK(BmCopyBankQueue);

void BmPackBankQueue(benchmark::State& state) {
  EditorMemory::ProgramBanks banks;
  FillBank(banks, 0);
  SysexExport::ExportQueue queue;
  for (auto _ : state) {
    SysexExport::FormatProgramBank(queue, banks, 0, true);
    benchmark::DoNotOptimize(queue.program_dumps.data());
  }
  state.SetBytesProcessed(state.iterations() * 128 * 4096);
}
BENCHMARK(BmPackBankQueue);

void BmUnpackBankQueue(benchmark::State& state) {
  EditorMemory::ProgramBanks banks;
  FillBank(banks, 0);
  SysexExport::ExportQueue queue;
  SysexExport::FormatProgramBank(queue, banks, 0, true);
  for (auto _ : state) {
    for (const QByteArray& dump : queue.program_dumps) {
      benchmark::DoNotOptimize(banks[1][0].SetSysexData(dump));
    }
  }
  state.SetBytesProcessed(state.iterations() * 128 * 4096);
}
BENCHMARK(BmUnpackBankQueue);

}  // namespace
