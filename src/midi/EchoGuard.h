#pragma once

#include "model/Declarations.h"

namespace carvelle {

// Raises the echo guard (Declarations::GONOT) for a scope and lowers it at
// the end even when a handler throws, so that later edits still reach the
// instrument. The guard is a plain flag, not a counter.
class EchoGuard {
 public:
  EchoGuard() { Declarations::GONOT = true; }
  ~EchoGuard() { Declarations::GONOT = false; }
  EchoGuard(const EchoGuard&) = delete;
  EchoGuard& operator=(const EchoGuard&) = delete;
};

}  // namespace carvelle
