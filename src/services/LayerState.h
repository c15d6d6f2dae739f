#pragma once

#include "io/IoState.h"

namespace carvelle {

// The newest Session's file state (Session::io), for the parameter controls'
// reads of the user's wheel and drag preferences, which are not handed their
// Session yet. Before main() makes the Session and after it goes, the
// store's own serves.
IoState& CurrentIo();

}  // namespace carvelle
