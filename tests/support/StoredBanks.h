#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include "model/ProgramBanks.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// One fingerprint of every program's bytes in the test session's stored
// banks, to show that an action changed no stored bank.
inline QByteArray StoredBanksHash() {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const auto& bank : CurrentSession().banks()) {
    for (const ProgramRecord& p : bank) hash.addData(p.Data());
  }
  return hash.result();
}

}  // namespace carvelle_test
