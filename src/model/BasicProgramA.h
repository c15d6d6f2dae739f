#pragma once

#include <QByteArray>

// The basic program: the 4096 bytes every new program starts from
// (PX_program::INITIALIZE). This is the one place the program reads it.
//
// It is built from the parameter table by carvelle::BuildBasicProgram: every
// parameter inside its range, name "Basic Program", category 0, an empty
// sequencer. When the generated data file is compiled into the resources,
// BasicProgramA reads that file instead, falling back to the built program
// when the file is missing or not 4096 bytes.
QByteArray BasicProgramA();

namespace carvelle {

// Builds the basic program from the parameter table (also used to generate
// the data file). Always 4096 bytes.
QByteArray BuildBasicProgram();

}  // namespace carvelle
