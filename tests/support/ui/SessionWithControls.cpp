/*
 * Starts each test and each renewal with clean pictures, and lets the parameter controls follow
 * the session's edit buffer.
 */
#include "support/ui/SessionWithControls.h"

#include <cstdlib>

#include "pictures/PictureBook.h"

namespace carvelle_test {

namespace {

void StartAfresh(carvelle::PictureBook& pictures) {
  pictures.Reset();
  pictures.SetKnobFilm(QImage());
}

}  // namespace

SessionWithControls::SessionWithControls(carvelle::ParameterControls& controls)
    : WindowsForTest(controls.pictures()), controls_(controls) {
  StartAfresh(controls_.pictures());
  controls_.Follow(session().edit_buffer());
}

void SessionWithControls::Renew() {
  // The base class destroys the windows first, so none is left to paint from the pictures when
  // they are reset.
  WindowsForTest::Renew();
  StartAfresh(controls_.pictures());
}

carvelle::ParameterControls& CurrentControls() {
  // Gives nullptr when another kind of test session, or none, is running.
  auto* running = dynamic_cast<SessionWithControls*>(CurrentTestSession());
  if (running == nullptr) std::abort();  // only the ui runner makes one
  return running->controls();
}

carvelle::PictureBook& CurrentPictures() { return CurrentControls().pictures(); }

}  // namespace carvelle_test
