#include "support/ui/SessionWithControls.h"

#include <cstdlib>

namespace carvelle_test {

SessionWithControls::SessionWithControls(carvelle::ParameterControls& controls)
    : WindowsForTest(controls.pictures()), controls_(controls) {
  session().UsePictures(controls_.pictures());
  controls_.Follow(session().edit_buffer());
}

carvelle::ParameterControls& CurrentControls() {
  auto* running = dynamic_cast<SessionWithControls*>(CurrentTestSession());
  if (running == nullptr) std::abort();  // only the ui runner makes one
  return running->controls();
}

carvelle::PictureBook& CurrentPictures() { return CurrentControls().pictures(); }

}  // namespace carvelle_test
