// Template lists: ten bank loads (2,560 records) written as the library
// file and read back, and one paint of a list showing 20 rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "io/FolderFiles.h"
#include "model/CategoryNames.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "pictures/PictureBook.h"
#include "services/TemplateStore.h"
#include "ui/templates/TemplateGrid.h"

namespace {

using carvelle::TemplateStore;

// The offscreen toolkit, with the data folder in a temporary folder so the
// user's own library files are never touched.
QApplication& App() {
  static QTemporaryDir folder;
  static const bool prepared = [] {
    qputenv("XDG_DATA_HOME", folder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
  }();
  (void)prepared;
  static int argc = 1;
  static char name[] = "bench_templates";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void BmTenBankLoadsSavedAndReadBack(benchmark::State& state) {
  App();
  EditorMemory::ProgramBanks banks;  // the benchmark's own
  for (int bank = 0; bank < 8; ++bank) {
    for (ProgramRecord& p : banks[static_cast<size_t>(bank)]) {
      for (size_t i = 0; i < p.data_bytes.size(); ++i)
        p.data_bytes[i] = static_cast<uint8_t>(i * 7 + bank);
    }
  }
  for (auto _ : state) {
    TemplateStore store;
    store.InitializeMe(TemplateStore::kLayer);
    for (int load = 0; load < 10; ++load)
      store.PopMenuLoad(banks, TemplateStore::kLoadFirstBank + load % 8);
    if (!store.SaveDataFile().ok()) state.SkipWithError("library file not written");
    TemplateStore back;
    back.InitializeMe(TemplateStore::kLayer);
    if (!back.LoadDataFile().ok() || back.Count() != 2560)
      state.SkipWithError("library file not read back");
  }
}
BENCHMARK(BmTenBankLoadsSavedAndReadBack)->Unit(benchmark::kMillisecond);

void BmPaintTwentyRows(benchmark::State& state) {
  App();
  const carvelle::CategoryNames names;
  ProgramRecord edit;  // nothing is sent to it or added from it
  carvelle::PictureBook pictures;
  TemplateGrid grid(pictures, names, edit);
  grid.InitializeMe(TemplateStore::kFilter);
  for (int i = 0; i < 40; ++i) grid.store().SeqTempAdd(QByteArray(2048, static_cast<char>(40 + i)));
  grid.resize(321, 20 * 46);
  grid.setVisible();
  QImage target(grid.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    grid.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BmPaintTwentyRows)->Unit(benchmark::kMillisecond);

}  // namespace

