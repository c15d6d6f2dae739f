#include "support/ui/SessionWithControls.h"

#include <cstdlib>

namespace carvelle_test {

SessionWithControls::SessionWithControls(carvelle::ParameterControls& controls)
    : controls_(controls) {
  controls_.Follow(session().edit_buffer());
}

carvelle::ParameterControls& CurrentControls() {
  auto* running = dynamic_cast<SessionWithControls*>(CurrentTestSession());
  if (running == nullptr) std::abort();  // only the ui runner makes one
  return running->controls();
}

}  // namespace carvelle_test
