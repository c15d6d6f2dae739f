#pragma once

#include "midi/ReceivedDataSignals.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "services/CurrentProgram.h"
#include "services/ProgramExchange.h"
#include "services/ProgramLibrary.h"
#include "support/FreshState.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// The banks, the library, the edit buffer's program and the program selection back at their
// start-up state, and the bank views' seams gone: for fixtures that tear down the bank lists before
// the rigs they were built on.
inline void RenewBankViewState() {
  ProgramExchange::SlotExchange& exchange = CurrentSession().exchange();
  exchange.pair() = ProgramExchange::ExchangePair{};
  exchange.drag() = ProgramExchange::ProgramDrag{};
  exchange.SetProgramWriter(nullptr);
  Renew(CurrentSession().library());
  CurrentSession().edit_buffer().program() = ProgramRecord();
  Renew(CurrentSession().banks());
  carvelle_test::SessionMidi().selection = carvelle::ProgramSelection{};
  QObject::disconnect(&carvelle_test::SessionMidi().received_data, nullptr, nullptr, nullptr);
  CurrentProgram::SetRequestedSlot(carvelle_test::SessionMidi().selection, -1, -1);
}

}  // namespace carvelle_test
