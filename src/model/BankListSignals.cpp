/*
 * Fetches the shared BankListSignals object from SessionState at each call.
 */
#include "model/BankListSignals.h"

#include "format/SessionState.h"

namespace carvelle {

BankListSignals& BankListSignals::Current() { return SessionState::Of<BankListSignals>(); }

}  // namespace carvelle
