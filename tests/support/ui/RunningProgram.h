#pragma once

class ApplicationShell;
class EditX;

namespace carvelle_test {

// The running program's start-up, as `make run` does it, over the test's
// loopback transport (its MIDI step keeps the rig's service): returns the
// shown and active main window with the intro's timer stopped.
EditX* StartRunningProgram(ApplicationShell& shell);

}  // namespace carvelle_test
