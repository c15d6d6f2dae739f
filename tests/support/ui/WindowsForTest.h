#pragma once

#include "support/SessionForTest.h"
#include "ui/widgets/KeptWindows.h"

namespace carvelle {
class PictureBook;
}

namespace carvelle_test {

// The ui runner's state for one test: the test's Session and beside it the
// windows kept one per class, as main() keeps them. Those windows go before
// the session, and with every renewal (before the session's objects are
// renewed), so that a window asked for after a renewal is made anew.
class WindowsForTest : public SessionForTest {
 public:
  // `pictures` is what the windows paint from; it outlives them.
  explicit WindowsForTest(carvelle::PictureBook& pictures) : windows_(pictures) {}

  carvelle::KeptWindows& windows() { return windows_; }

  void Renew() override;

 private:
  carvelle::KeptWindows windows_;  // gone before the session
};

// The windows kept beside the running test's Session (CurrentSession()):
// what the test hands to an ApplicationShell, a main window or an accessor
// of a kept window.
carvelle::KeptWindows& CurrentWindows();

}  // namespace carvelle_test
