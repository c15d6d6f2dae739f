#pragma once

#include <QByteArray>
#include <memory>

#include "io/ResourceFiles.h"
#include "model/SampleCatalog.h"

// The current sample list. Start-up fills it with LoadSamples; a list the
// instrument sends replaces it with a new object, so a table a caller still
// holds stays valid.
namespace CurrentSamples {

struct SampleList {
  std::shared_ptr<const SampleCatalog> sample_catalog;
  // What Samples() answers before the first load; stays empty.
  SampleCatalog empty;
};

// This session's list.
SampleList& State();

// The current table, an empty one before the first load (never null).
const SampleCatalog& Samples();

// Makes a new table from the stored "zizirar_i_smp.dat" of the data folder
// when that file is a well-formed list (whatever its size), otherwise from
// the built-in list of `files`.
void LoadSamples(carvelle::ResourceFiles::Files& files);

// A sample-names dump the instrument sent. A well-formed one (header, the
// whole count table, every record its counts promise, F7) becomes the new
// table; then the user bank data file and the dump itself
// ("zizirar_i_smp.dat") are written to the data folder. The caller tells
// an open sample browser. A damaged one changes nothing, neither the table nor either file, and
// the failure says why. A file that cannot be written keeps its old
// content; the failure is logged.
carvelle::Status SaveSamples(const QByteArray& message);

// Asks the instrument for its sample list (F0 01 30 68 F7).
void RequestSampleNames();

}  // namespace CurrentSamples
