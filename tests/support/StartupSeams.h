#pragma once

namespace carvelle_test {

// Connects what start-up connects for every test beside the runner's
// carvelle::Session (which sends the editor's changes of the edit buffer):
// the model sends through the MIDI transport, the services act on what it
// receives. The GUI runner also makes the parameter controls follow the
// parameter table (carvelle::ParameterControls::Install).
// Installing again changes nothing; the runners keep it as a run seam
// (carvelle_test::KeepRunSeam), so it is back after every renewal of the session.
void InstallStartupSeams();

}  // namespace carvelle_test
