#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>
#include <random>

#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "pictures/PictureBook.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "support/StoreMidi.h"
#include "ui/generators/MorpherPanel.h"
#include "ui/generators/OffspringLists.h"
#include "ui/widgets/KeptWindows.h"
#include "ui/widgets/ListScrollBar.h"
#include "ui/widgets/param/ParameterControls.h"

// The generator views' work while the user drags: one morph slider step
// (the step's edit-buffer dump built and handed on, the graph drawn), and
// the top offspring list taking its largest number of programs. Each is
// measured against one 16 ms frame; the aim is each step and each append
// well under it.

namespace {

void StoredBanks() {
  ProgramParameters::BuildParameterTable(carvelle_bench::StoreEditBuffer());
  std::mt19937 random(7);
  for (int bank = 0; bank < 12; ++bank) {
    for (int slot = 0; slot < 128; ++slot) {
      QByteArray bytes(4096, '\0');
      for (char& byte : bytes) byte = static_cast<char>(random() & 0x7F);
      (void)carvelle_bench::StoreBanks()[bank][slot].SetData(bytes);
    }
  }
}

void BmMorphSliderStep(benchmark::State& state) {
  StoredBanks();
  // A slider step is an undo step of the edit buffer's announcer.
  (void)carvelle_bench::StoreEditBuffer();
  ProgramLibrary library;                  // Add to Lib is not pressed
  ProgramExchange::SlotExchange exchange;  // nor is a program dragged
  exchange.UseBanks(carvelle_bench::StoreBanks());
  carvelle::Questions questions;           // nor is anything asked
  carvelle::Commands commands;             // nor sent
  carvelle::PictureBook pictures;
  carvelle::ParameterControls controls(pictures);  // its pad is not dragged
  carvelle::KeptWindows windows(pictures);         // nor is a window opened
  MorpherPanel morpher(pictures, controls.drawn(), carvelle_bench::StoreEditBuffer().parameters(),
                       carvelle_bench::StoreEditBuffer(), carvelle_bench::StoreMidi(),
                       carvelle_bench::StoreEditBufferRequests(), library, exchange, questions,
                       commands, windows);
  morpher.OpenMe();
  int64_t value = 0;
  for (auto _ : state) {
    value = (value + 7) % 101;
    morpher.ScrollBar()->SetPosition(value);
  }
}
BENCHMARK(BmMorphSliderStep)->Unit(benchmark::kMicrosecond);

void BmTopOffspringAppends(benchmark::State& state) {
  StoredBanks();
  ProgramLibrary library;                  // Add to Lib is not pressed
  ProgramExchange::SlotExchange exchange;  // nor is a program dragged
  exchange.UseBanks(carvelle_bench::StoreBanks());
  carvelle::Questions questions;           // nor is anything asked
  carvelle::Commands commands;             // nor sent
  carvelle::PictureBook pictures;
  carvelle::KeptWindows windows(pictures);  // nor is a window opened
  const auto offspring = std::make_unique<EditorMemory::Offspring>();
  carvelle::ParameterControls controls(pictures);  // its pad is not dragged
  OffspringLists panel(pictures, controls.drawn(), carvelle_bench::StoreEditBuffer().parameters(),
                       carvelle_bench::StoreEditBuffer(), carvelle_bench::StoreMidi(),
                       carvelle_bench::StoreEditBufferRequests(), library, exchange, *offspring,
                       questions, commands, windows);
  const ProgramRecord& program = carvelle_bench::StoreBanks()[0][0];
  for (auto _ : state) {
    offspring->top_count = 0;
    for (int i = 0; i < OffspringLists::kTopLimit; ++i) (void)panel.AddToTopOf(program);
  }
  state.counters["seconds_per_append"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * OffspringLists::kTopLimit,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BmTopOffspringAppends)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
