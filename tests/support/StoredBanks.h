#pragma once

#include <QByteArray>
#include <QCryptographicHash>

#include "model/EditorMemory.h"

namespace carvelle_test {

// One fingerprint of every stored program's bytes, to show that an action
// changed no stored bank.
inline QByteArray StoredBanksHash() {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  for (const auto& bank : EditorMemory::State().stored_banks) {
    for (const ProgramRecord& p : bank) hash.addData(p.Data());
  }
  return hash.result();
}

}  // namespace carvelle_test
