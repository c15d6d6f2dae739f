#pragma once

#include "support/ui/WindowsForTest.h"
#include "ui/widgets/param/ParameterControls.h"

namespace carvelle {
class PictureBook;
}

namespace carvelle_test {

// The test's Session, with the windows kept beside it and the run's
// parameter controls following its parameter table, as the program's
// ApplicationShell makes them follow its session. The controls and the
// pictures they paint from are the runner's, made once for the run as
// main() makes the program's, and must outlive it; each test, and each
// renewal, starts with no picture drawn and no knob film, as a run does.
class SessionWithControls : public WindowsForTest {
 public:
  explicit SessionWithControls(carvelle::ParameterControls& controls);

  carvelle::ParameterControls& controls() { return controls_; }

  void Renew() override;

 private:
  carvelle::ParameterControls& controls_;
};

// The run's parameter controls, which the running SessionWithControls
// follows: what the windows and panels of a test are handed.
carvelle::ParameterControls& CurrentControls();
// The run's pictures, which the controls and windows paint from.
carvelle::PictureBook& CurrentPictures();

}  // namespace carvelle_test
