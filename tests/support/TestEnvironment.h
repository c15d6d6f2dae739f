#pragma once

#include <QString>

namespace carvelle_test {

// Points the settings and data folders at fresh temporary folders, so no
// test reads or writes the user's own files, and selects the offscreen
// platform unless one was chosen. Call before the application object is
// created. The folders live until the process ends.
void PrepareIsolatedEnvironment();

// Brings every module to its start-up state (carvelle::ResetAllModules)
// before each test and again after it, so that no test depends on what an
// earlier one left behind. Call after InitGoogleTest.
void StartEachTestFromStartUpState();

// The folder named by CARVELLE_SHOTS, or an empty string. Tests that render
// pictures or widgets save them there as PNG for a reviewer to look at.
QString ShotsFolder();

}  // namespace carvelle_test
