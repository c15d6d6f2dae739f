#pragma once

#include <array>
#include <memory>

#include "ui/widgets/param/ParameterWidget.h"

// The drawn controls of the program parameters, made from the parameter
// table (ProgramParameters::param_defs) each time it is built.
namespace ProgramParameters {

// The parameter controls live side by side in one block of memory that
// outlives them: ending one ends the object and leaves the memory to the
// block.
struct ControlInBlock {
  void operator()(ParameterWidget* control) const;
};
using ParameterControl = std::unique_ptr<ParameterWidget, ControlInBlock>;

struct DrawnControls {
  // Entries 0..4095 hold the parameter controls, index = parameter number,
  // made when the table is built and kept until it is rebuilt or reset;
  // 4096..4100 stay empty.
  std::array<ParameterControl, 4101> controls;

  // The knobs of the sequencer and template knob groups, by the parameter
  // number they edit; empty after start-up, filled by those groups.
  std::array<std::unique_ptr<ParameterWidget>, 4101> widgets;
};

// The installed parameter controls' (carvelle::ParameterControls::Install),
// which live as long as the application; without them, an empty set of
// the session's. Take it once in a loop.
DrawnControls& Drawn();

}  // namespace ProgramParameters

namespace carvelle {
class EditBuffer;
}

namespace carvelle::ParameterControls {

// Makes the controls follow the parameter table, connected to the
// parameter signals of `announcer` (the session's edit buffer's announcer,
// which keeps the table): each build of the table makes new controls in
// Drawn().controls from the table built, and the global-setting controls,
// each reset empties them, and values the model shows reach them.
// Start-up calls it once, before the table is built and before any window
// connects to ProgramReplaced (the controls take the program's values
// first); calling it again changes nothing. The controls belong to the
// application object and outlive every reset of the modules. The first
// call also begins making the memory that `announcer`'s table and the
// controls will fill present, on a worker, so that the build finds it
// ready.
void Install(EditBuffer& announcer);

}  // namespace carvelle::ParameterControls
