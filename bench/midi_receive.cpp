// Time to take in program dumps as they arrive from the instrument: cut
// into packets, split into messages, gathered, dispatched, unpacked and
// stored. A dump takes about 1.5 s on a 5-pin MIDI link; handling it should
// cost well under 1 ms.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <vector>

#include "format/SevenBitPacking.h"
#include "midi/MidiConnection.h"
#include "model/ProgramBanks.h"
#include "services/EditBufferJobs.h"
#include "services/MidiSetupTimers.h"
#include "support/StoreMidi.h"

namespace {

std::vector<QByteArray> BankPackets(int packet_size) {
  std::vector<QByteArray> packets;
  for (int p = 0; p < 128; ++p) {
    QByteArray record(4096, '\0');
    for (int i = 0; i < record.size(); ++i) record[i] = static_cast<char>((i * 7 + p * 13) & 0xFF);
    QByteArray dump = QByteArray::fromHex("F0013002");
    dump.append(static_cast<char>(3));
    dump.append(static_cast<char>(p));
    dump.append(SevenBitPacking::PackData(record));
    dump.append('\xF7');
    for (qsizetype at = 0; at < dump.size(); at += packet_size) packets.push_back(dump.mid(at, packet_size));
  }
  return packets;
}

void BmReceiveBankOfProgramDumps(benchmark::State& state) {
  const std::vector<QByteArray> packets = BankPackets(static_cast<int>(state.range(0)));
  carvelle_bench::RenewStore();  // a transport that has received nothing
  // The store's own edit-buffer requests and slot exchange, as for the MIDI
  // state: no job waits, no exchange guards.
  MidiSetupTimers::ConnectReceivers(carvelle_bench::StoreMidi(), carvelle_bench::StoreEditBuffer(),
                                    carvelle_bench::StoreEditBufferRequests(),
                                    carvelle_bench::StoreExchange());
  for (auto _ : state) {
    for (const QByteArray& packet : packets)
      MidiConnection::SysexFilter(carvelle_bench::StoreMidi(), packet);
  }
  benchmark::DoNotOptimize(carvelle_bench::StoreBanks()[3][127].Data());
  // Reported per dump: 128 dumps per iteration.
  state.SetItemsProcessed(state.iterations() * 128);
  state.counters["us_per_dump"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 128,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BmReceiveBankOfProgramDumps)
    ->Arg(3)
    ->Arg(64)
    ->Arg(256)
    ->Arg(4690)
    ->Unit(benchmark::kMillisecond);

}  // namespace
