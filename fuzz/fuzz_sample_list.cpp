// The instrument's sample-names dump, as CurrentSamples::SampleList::Save takes
// it. Invariants: a refused dump leaves the table and the stored file as
// they were; an accepted one is the table byte for byte, and no lookup of
// any group, category or sample reads outside it.
#include "FuzzSupport.h"
#include "SessionForTest.h"
#include "io/FolderFiles.h"
#include "services/CurrentSamples.h"
#include "services/SettingsStore.h"
#include "support/SampleLists.h"

namespace carvelle_fuzz {

void Setup() {
  carvelle_test::CurrentSession().samples().Load(carvelle_test::SessionIo().resource_files);
}

std::vector<QByteArray> Seeds() {
  using carvelle_test::SampleList;
  QByteArray cut = SampleList({{{0, 0}, 3}});
  cut.chop(70);
  return {SampleList({{{0, 0}, 3}, {{0, 1}, 2}}), SampleList({{{40, 16}, 2}}, 5), SampleList({}), cut};
}

}  // namespace carvelle_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using carvelle_fuzz::Check;
  const QByteArray bytes = carvelle_fuzz::Bytes(data, size);
  CurrentSamples::SampleList& samples = carvelle_test::CurrentSession().samples();
  const QByteArray before = samples.Samples().Bytes();
  const QByteArray stored = FolderFiles::LoadPrefer(SettingsStore::DataSampleFile());
  const carvelle::Status saved = samples.Save(carvelle_test::CurrentSession().banks(), bytes);
  if (!saved.ok()) {
    Check(saved.reason_given(), "a refusal without a reason");
    Check(samples.Samples().Bytes() == before, "a refused list changed the table");
    Check(FolderFiles::LoadPrefer(SettingsStore::DataSampleFile()) == stored,
          "a refused list changed the stored file");
    return 0;
  }
  // Round trip: the stored file gives the same table at the next start.
  samples.Load(carvelle_test::SessionIo().resource_files);
  const SampleCatalog& table = samples.Samples();
  Check(table.Bytes() == bytes, "the table is not the list, or does not read back from its file");
  for (int g = -1; g <= 41; ++g) {
    for (int c = -1; c <= 18; ++c) {
      const int count = table.CategoryCount(g, c);
      for (int n : {0, count - 1, count, 16383}) {
        const int offset = table.OffsetSample(g, c, n);
        Check(offset == -1 || (offset >= 1398 && offset + 64 < bytes.size()), "a record outside the list");
        (void)table.SampleNameOneLine(g, c, n);
      }
    }
  }
  return 0;
}
