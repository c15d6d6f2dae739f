#pragma once

#include <cstdint>

namespace carvelle {

// Where a change to the edit buffer came from. Only the editor's own
// changes go to the instrument; the others are already there.
enum class ChangeOrigin : uint8_t {
  kEditor,      // the user changed a value or replaced the program
  kInstrument,  // the instrument sent it (a received NRPN or dump)
  kShown,       // values are being shown: a whole program, a list
};

}  // namespace carvelle
