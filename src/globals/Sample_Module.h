#pragma once

#include <memory>

#include "globals/SampleClass.h"

// The current sample list. Start-up fills it with LoadSamples; a list the
// instrument sends replaces it with a new object, so a table a caller still
// holds stays valid.
namespace Sample_Module {

extern std::shared_ptr<const SampleClass> SAMPLES;

// The current table, an empty one before the first load (never null).
const SampleClass& Samples();

// Makes a new table from the stored "zizirar_i_smp.dat" of the data folder
// when that file is at least 5000 bytes and a well-formed list, otherwise
// from the built-in list.
void LoadSamples();

// Forgets the table (tests).
void Reset();

}  // namespace Sample_Module
