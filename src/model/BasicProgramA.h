#pragma once

#include <QByteArray>

// The basic program: the 4096 bytes every new program starts from
// (ProgramRecord::InitializeFrom, which is handed the bytes read from the data
// file).
//
// carvelle::DefaultResources::BasicProgram builds it over the record below
// with the parameter table: every parameter inside its range, a plain sound,
// name "Basic Program", category 0, an empty sequencer. The build writes it
// into the data file BasicProgramA.dat that is compiled into the resources;
// BasicProgramA (io/ResourceFiles.h) reads that file, falling back to
// the built program when the file is missing or not 4096 bytes.

namespace carvelle {

// The bare record the basic program starts from: zeros with the name
// "Basic Program" in both layers and category 0. Always 4096 bytes.
QByteArray BuildBasicProgram();

}  // namespace carvelle
