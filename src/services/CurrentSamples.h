#pragma once

#include <QByteArray>
#include <memory>

#include "io/ResourceFiles.h"
#include "model/SampleCatalog.h"

namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {
class Questions;
}

namespace carvelle {
class MidiOutput;
}

namespace CurrentSamples {

// The instrument's sample list for this session. Start-up fills it with
// Load; a list the instrument sends replaces it with a new table, so a
// table a caller still holds stays valid. The Session owns the one of the
// program's run (Session::samples()) and hands it to the group panels, the
// sample browser, the instrument templates and the bank view's start-up
// load. Copyable as a value (tests bring it back to its start-up state).
class SampleList {
 public:
  // The current table, an empty one before the first load (never null).
  const SampleCatalog& Samples() const { return table_ ? *table_ : empty_; }
  // The current table, shared with its holder; null before the first load.
  std::shared_ptr<const SampleCatalog> Shared() const { return table_; }

  // Makes a new table from the stored "zizirar_i_smp.dat" of the data
  // folder when that file is a well-formed list (whatever its size),
  // otherwise from the built-in list of `files`.
  void Load(carvelle::ResourceFiles::Files& files);

  // A sample-names dump the instrument sent. A well-formed one (header, the
  // whole count table, every record its counts promise, F7) becomes the new
  // table; then the user bank data file (of `banks`) and the dump itself
  // ("zizirar_i_smp.dat") are written to the data folder. The caller tells
  // an open sample browser. A damaged one changes nothing, neither the table
  // nor either file, and the failure says why. A file that cannot be written
  // keeps its old content; the failure is logged.
  [[nodiscard]] carvelle::Status Save(const EditorMemory::ProgramBanks& banks,
                                      const QByteArray& message);

 private:
  std::shared_ptr<const SampleCatalog> table_;
  // What Samples() answers before the first load; stays empty.
  SampleCatalog empty_;
};

// Asks the instrument for its sample list (F0 01 30 68 F7) through
// `output`; without the instrument tells so through `questions` instead.
void RequestSampleNames(carvelle::Questions& questions, carvelle::MidiOutput& output);

}  // namespace CurrentSamples
