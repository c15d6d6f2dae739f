#pragma once

#include "model/Declarations.h"

namespace carvelle {

// Raises the echo guard (Declarations::GONOT) for a scope and puts the
// previous state back on every way out, exceptions included, so that later
// edits still reach the instrument and a nested guard does not lower an
// outer one early.
class EchoGuard {
 public:
  EchoGuard() : previous_(Declarations::GONOT) { Declarations::GONOT = true; }
  ~EchoGuard() { Declarations::GONOT = previous_; }
  EchoGuard(const EchoGuard&) = delete;
  EchoGuard& operator=(const EchoGuard&) = delete;

 private:
  const bool previous_;
};

}  // namespace carvelle
