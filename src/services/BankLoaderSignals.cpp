/*
 * Asks Qt's connection records for a loader; a receiver on either signal is enough.
 */
#include "services/BankLoaderSignals.h"

#include <QMetaMethod>

namespace carvelle {

bool BankLoaderSignals::HasLoader() const {
  return isSignalConnected(QMetaMethod::fromSignal(&BankLoaderSignals::BanksLoaded)) ||
         isSignalConnected(QMetaMethod::fromSignal(&BankLoaderSignals::SysexLoaded));
}

}  // namespace carvelle
