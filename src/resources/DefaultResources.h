#pragma once

#include <QByteArray>

#include "io/ResourceFiles.h"

// Builds the bytes of the data files that ship inside the program. The build
// runs these once to write the files it compiles in; the accessors of
// ResourceFiles.h run them again only when a compiled-in file is missing or
// damaged. Every builder is deterministic: the same bytes on every run.
namespace carvelle::DefaultResources {

// The basic program: 4096 bytes, a neutral sound named "Basic Program",
// category 0, every parameter inside its range, the sequencer empty.
// Takes the ranges from a parameter table of its own, laid out as
// ProgramParameters::BuildParameterTable lays out the program's.
QByteArray BasicProgram();

// The default program banks: the bank-file markers around four banks of
// 128 programs made from the basic program by FactoryPrograms, each with
// its own sound, name ("F1 001 Piano" .. "F4 128 ...") and category 1..29.
QByteArray UserBanks();

// The knob film file: 4096 unused bytes, then the colour picture and the
// mask picture, each PNG-encoded and zero-padded to its 605,274-byte slot.
// Empty when a picture does not fit its slot (it always does).
QByteArray Basicres();

// The default sample list: a well-formed sample-names message with a few
// factory samples in every category, over 5000 bytes long.
QByteArray SampleList();

// The builders above, for the data-file accessors to fall back to
// (ResourceFiles::UseBuiltInData).
ResourceFiles::BuiltInData BuiltIn();

}  // namespace carvelle::DefaultResources
