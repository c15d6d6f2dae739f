#include "support/ui/WindowsForTest.h"

#include <cstdlib>

namespace carvelle_test {

void WindowsForTest::Renew() {
  windows_.DestroyAll();
  SessionForTest::Renew();
}

carvelle::KeptWindows& CurrentWindows() {
  auto* running = dynamic_cast<WindowsForTest*>(CurrentTestSession());
  if (running == nullptr) std::abort();  // only the ui runner keeps windows
  return running->windows();
}

}  // namespace carvelle_test
