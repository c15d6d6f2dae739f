#pragma once

#include <QString>
#include <functional>

namespace carvelle_test {

// Points the settings and data folders at fresh temporary folders, so no
// test reads or writes the user's own files, and selects the offscreen
// platform unless one was chosen. Call before the application object is
// created. The folders live until the process ends.
void PrepareIsolatedEnvironment();

// Gives each test a SessionState of its own, made before its fixture and
// gone after it (with every window the test left), so that no test depends
// on what an earlier one left behind. Call after InitGoogleTest.
void StartEachTestFromStartUpState();

// What a runner installs once for its whole run into module state (the
// edit buffer's announcer of its carvelle::Session, the MIDI output, the
// parameter controls) and a new or renewed session would otherwise lack.
// StartRunSeams() goes right after a SessionState is made, before anything
// reaches into it (the runner's, and each test's); KeepRunSeam() runs
// `install` now, and again in every session made after and after every
// carvelle::SessionState::RenewCurrent(), mid-test ones included.
void StartRunSeams();
void KeepRunSeam(std::function<void()> install);
// Runs every kept seam's install again (after a test renewed one module).
void RestoreRunSeams();

// The folder named by CARVELLE_SHOTS, or an empty string. Tests that render
// pictures or widgets save them there as PNG for a reviewer to look at.
QString ShotsFolder();

}  // namespace carvelle_test
