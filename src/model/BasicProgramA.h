#pragma once

#include <QByteArray>

#include "resources/ResourceFiles.h"

// The basic program: the 4096 bytes every new program starts from
// (PX_program::INITIALIZE). This is the one place the program reads it.
//
// It is built from the parameter table by carvelle::BuildBasicProgram: every
// parameter inside its range, name "Basic Program", category 0, an empty
// sequencer. The build writes it into the data file BasicProgramA.dat that
// is compiled into the resources; BasicProgramA (resources/ResourceFiles.h)
// reads that file, falling back to the built program when the file is
// missing or not 4096 bytes.

namespace carvelle {

// Builds the basic program from the parameter table (also used to generate
// the data file). Always 4096 bytes.
QByteArray BuildBasicProgram();

}  // namespace carvelle
