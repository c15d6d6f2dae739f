/*
 * Hands out the edit-buffer job marks that SessionState keeps for the session.
 */
#include "services/EditBufferJobs.h"

#include "format/SessionState.h"

namespace EditBufferRequests {

EditBufferJobMarks& Jobs() { return carvelle::SessionState::Of<EditBufferJobMarks>(); }

}  // namespace EditBufferRequests
