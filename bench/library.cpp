// The library file of a big library: loading its image, collecting and
// writing it, and the program search's name match, each beside the plain
// work on the same bytes; and a deletion from a big category.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "io/SafeWrite.h"
#include "services/LibraryStore.h"
#include "services/ProgramLibrary.h"

namespace {

constexpr int kPrograms = 10000;

// A library of 10,000 programs spread over the categories.
const QByteArray& BigImage() {
  static const QByteArray image = [] {
    ProgramLibrary lib;
    for (int k = 0; k < kPrograms; ++k) {
      QByteArray record(ProgramLibrary::kItemSize, static_cast<char>(k));
      (void)lib.AddItem(record, k % ProgramLibrary::kCategories);
    }
    return lib.FileCollect();
  }();
  return image;
}

void BmFileLoad(benchmark::State& state) {
  const QByteArray& image = BigImage();
  for (auto _ : state) {
    ProgramLibrary lib;
    benchmark::DoNotOptimize(lib.FileLoad(image));
  }
  state.SetBytesProcessed(state.iterations() * image.size());
}
BENCHMARK(BmFileLoad)->Unit(benchmark::kMillisecond);

void BmPlainCopyOfTheImage(benchmark::State& state) {
  const QByteArray& image = BigImage();
  for (auto _ : state) {
    QByteArray copy(image.constData(), image.size());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetBytesProcessed(state.iterations() * image.size());
}
BENCHMARK(BmPlainCopyOfTheImage)->Unit(benchmark::kMillisecond);

void BmCollectAndAtomicWrite(benchmark::State& state) {
  ProgramLibrary lib;
  (void)lib.FileLoad(BigImage());
  QTemporaryDir folder;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        carvelle::SafeWrite::WriteFile(folder.filePath("proxlib.ini"), lib.FileCollect()));
  }
}
BENCHMARK(BmCollectAndAtomicWrite)->Unit(benchmark::kMillisecond);

void BmPlainWrite(benchmark::State& state) {
  const QByteArray& image = BigImage();
  QTemporaryDir folder;
  for (auto _ : state) {
    QFile file(folder.filePath("plain"));
    (void)file.open(QIODevice::WriteOnly);
    benchmark::DoNotOptimize(file.write(image));
  }
}
BENCHMARK(BmPlainWrite)->Unit(benchmark::kMillisecond);

// One program deleted from a category of 10,000 at the first, middle or
// last place (the argument), then put back outside the timing. The goal is
// at most 1 ms: "x_goal" is the mean time over 1 ms.
void BmDeleteOneFromACategoryOf10000(benchmark::State& state) {
  ProgramLibrary lib;
  for (int k = 0; k < kPrograms; ++k) {
    QByteArray record(ProgramLibrary::kItemSize, static_cast<char>(k));
    (void)lib.AddItem(record, 4);
  }
  const int index = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    lib.DeleteItem(index, 4);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
    QByteArray record(ProgramLibrary::kItemSize, 'x');
    (void)lib.AddItem(record, 4);
  }
  constexpr double kGoalSeconds = 0.001;
  state.counters["x_goal"] = total / static_cast<double>(state.iterations()) / kGoalSeconds;
}
BENCHMARK(BmDeleteOneFromACategoryOf10000)
    ->Arg(0)
    ->Arg(kPrograms / 2)
    ->Arg(kPrograms - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

QStringList Names() {
  QStringList names;
  for (int k = 0; k < kPrograms; ++k) names << QString("Program %1 name").arg(k);
  return names;
}

void BmFindWholeName(benchmark::State& state) {
  const QStringList names = Names();
  const QString wanted = "PROGRAM 9999 NAME";  // the last one, other letter case
  for (auto _ : state) benchmark::DoNotOptimize(LibraryStore::FindWholeName(names, wanted));
}
BENCHMARK(BmFindWholeName)->Unit(benchmark::kMicrosecond);

void BmPlainCaseInsensitiveLoop(benchmark::State& state) {
  const QStringList names = Names();
  const QString wanted = "PROGRAM 9999 NAME";
  for (auto _ : state) {
    int found = -1;
    for (int k = 0; k < names.size() && found < 0; ++k) {
      if (QString::compare(names[k], wanted, Qt::CaseInsensitive) == 0) found = k;
    }
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BmPlainCaseInsensitiveLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
