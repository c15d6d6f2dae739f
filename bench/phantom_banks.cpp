// A collection of 200 phantom banks (105 MB): writing it through the safe
// writer and reading it back into a collection, each beside a plain QFile
// write and read of the same bytes.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "services/PhantomRows.h"

namespace {

constexpr int kBanks = 200;

// One temporary folder, made on the first call and shared by all four benchmarks, so the seed file
// stays in place from one benchmark to the next. Qt removes it with its contents when the static
// is destroyed at exit.
QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

QString PathOf(const char* name) { return Folder().filePath(QString::fromLatin1(name)); }

// The collection: banks of distinct bytes and short names.
PhantomRows& Collection() {
  static PhantomRows* store = [] {
    // Built once on first use and never deleted, so no teardown of the banks runs at exit.
    auto* made = new PhantomRows();
    for (int b = 0; b < kBanks; ++b) {
      QByteArray data(PhantomRows::kBankBytes, '\0');
      // Sets every 97th byte and leaves the rest zero. The sum wraps at 256: in bank 3, bytes 0,
      // 97, 194 and 291 become 3, 100, 197 and 38. Byte 0 holds the bank number, so no two of the
      // 200 banks are equal.
      for (qsizetype i = 0; i < data.size(); i += 97) data[i] = static_cast<char>(b + i);
      made->phantom_banks.push_back({"Bank " + QByteArray::number(b), data});
    }
    return made;
  }();
  return *store;
}

const QByteArray& FileBytes() {
  // Runs once: saves the collection as the seed file and keeps the bytes read back. If either step
  // fails, the result stays empty for the whole run.
  static const QByteArray bytes = [] {
    if (!Collection().PreSavePhantom(PathOf("seed.phtx_banks")).ok()) return QByteArray();
    QFile file(PathOf("seed.phtx_banks"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  return bytes;
}

void BmSaveCollection(benchmark::State& state) {
  PhantomRows& store = Collection();
  for (auto _ : state) {
    if (!store.PreSavePhantom(PathOf("saved.phtx_banks")).ok()) state.SkipWithError("not written");
  }
  // The loop has ended here, so a first call that writes the seed file is not timed.
  state.SetBytesProcessed(state.iterations() * FileBytes().size());
}
BENCHMARK(BmSaveCollection)->Unit(benchmark::kMillisecond);

void BmPlainWrite(benchmark::State& state) {
  const QByteArray& bytes = FileBytes();
  for (auto _ : state) {
    // Opening truncates the previous file, and the destructor closes it inside the timed body.
    QFile file(PathOf("plain.phtx_banks"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      state.SkipWithError("not written");
  }
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BmPlainWrite)->Unit(benchmark::kMillisecond);

// FileBytes is called first for its side effect: the seed file must exist even when a filter runs
// this benchmark alone.
void BmLoadCollection(benchmark::State& state) {
  (void)FileBytes();
  for (auto _ : state) {
    // A new, empty collection each time, so the count checked below comes from this load alone;
    // its destruction is timed too.
    PhantomRows store;
    if (!store.PreLoadPhantom(PathOf("seed.phtx_banks")).ok() ||
        store.phantom_banks.size() != kBanks) {
      state.SkipWithError("not read");
    }
  }
  state.SetBytesProcessed(state.iterations() * FileBytes().size());
}
BENCHMARK(BmLoadCollection)->Unit(benchmark::kMillisecond);

void BmPlainRead(benchmark::State& state) {
  (void)FileBytes();
  for (auto _ : state) {
    QFile file(PathOf("seed.phtx_banks"));
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("not read");
    benchmark::DoNotOptimize(file.readAll());
  }
  state.SetBytesProcessed(state.iterations() * FileBytes().size());
}
BENCHMARK(BmPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
