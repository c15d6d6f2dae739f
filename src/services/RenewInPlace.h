#pragma once

#include <new>

namespace carvelle {

// Ends `object` and makes it anew at the same address, in its start-up
// state, so that references held to it stay good. In place because some
// module states are too large for a temporary on the stack (the stored
// banks). T is default-constructible.
template <class T>
void RenewInPlace(T& object) {
  object.~T();
  new (&object) T();
}

}  // namespace carvelle
