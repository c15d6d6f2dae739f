/*
 * Gets the current snapshot announcer by asking SessionState for it.
 */
#include "model/SnapshotSignals.h"

#include "format/SessionState.h"

namespace carvelle {

SnapshotSignals& SnapshotSignals::Current() { return SessionState::Of<SnapshotSignals>(); }

}  // namespace carvelle
