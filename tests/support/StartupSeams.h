#pragma once

namespace carvelle_test {

// Connects what start-up connects for every test beside the runner's
// carvelle::Session (which sends the editor's changes of the edit buffer):
// the model sends through the MIDI transport, the services act on what it
// receives. The GUI runner also makes the parameter controls follow the
// parameter table (carvelle::ParameterControls::Install).
void InstallStartupSeams();

// Installs the seams again at the start of every test, after the test
// runner has renewed the session's objects (the transport among them, whose
// connections go with it). Call after StartEachTestFromStartUpState.
void InstallStartupSeamsBeforeEachTest();

}  // namespace carvelle_test
