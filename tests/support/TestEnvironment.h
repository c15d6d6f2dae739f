#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "TestSession.h"

namespace carvelle_test {

// Points the settings and data folders at fresh temporary folders, so no
// test reads or writes the user's own files, and selects the offscreen
// platform unless one was chosen. Call before the application object is
// created. The folders live until the process ends.
void PrepareIsolatedEnvironment();

// Makes the state each test starts from (a TestSession).
using TestSessionFactory = std::function<std::unique_ptr<TestSession>()>;

// Gives each test a TestSession of its own from `make`, made before its
// fixture and gone after it (with every window the test left), so that no
// test depends on what an earlier one left behind. Call after
// InitGoogleTest.
void StartEachTestFromStartUpState(TestSessionFactory make);

// The folder named by CARVELLE_SHOTS, or an empty string. Tests that render
// pictures or widgets save them there as PNG for a reviewer to look at.
QString ShotsFolder();

}  // namespace carvelle_test
