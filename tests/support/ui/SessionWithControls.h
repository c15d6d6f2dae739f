#pragma once

#include "support/ui/WindowsForTest.h"
#include "ui/widgets/param/ParameterControls.h"

namespace carvelle_test {

// The test's Session, with the windows kept beside it and the run's
// parameter controls following its parameter table, as the program's
// ApplicationShell makes them follow its session. The controls are the
// runner's, made once for the run as main() makes the program's, and must
// outlive it.
class SessionWithControls : public WindowsForTest {
 public:
  explicit SessionWithControls(carvelle::ParameterControls& controls);

  carvelle::ParameterControls& controls() { return controls_; }

 private:
  carvelle::ParameterControls& controls_;
};

// The run's parameter controls, which the running SessionWithControls
// follows: what the windows and panels of a test are handed.
carvelle::ParameterControls& CurrentControls();
// The run's pictures, which the controls and windows paint from.
carvelle::PictureBook& CurrentPictures();

}  // namespace carvelle_test
