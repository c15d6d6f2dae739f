/*
 * Hands out, by reference, the ReceivedDataSignals that SessionState holds.
 */
#include "services/ReceivedDataSignals.h"

#include "format/SessionState.h"

namespace carvelle {

ReceivedDataSignals& ReceivedDataSignals::Current() {
  return SessionState::Of<ReceivedDataSignals>();
}

}  // namespace carvelle
