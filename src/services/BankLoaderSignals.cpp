#include "services/BankLoaderSignals.h"

#include <QMetaMethod>

#include "format/SessionState.h"

namespace carvelle {

BankLoaderSignals& BankLoaderSignals::Current() { return SessionState::Of<BankLoaderSignals>(); }

bool BankLoaderSignals::HasLoader() const {
  return isSignalConnected(QMetaMethod::fromSignal(&BankLoaderSignals::BanksLoaded)) ||
         isSignalConnected(QMetaMethod::fromSignal(&BankLoaderSignals::SysexLoaded));
}

}  // namespace carvelle
