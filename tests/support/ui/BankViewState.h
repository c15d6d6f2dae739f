#pragma once

#include "model/Declaration_Module.h"
#include "services/Bank_Module.h"
#include "services/NewLibrary_Module.h"
#include "services/Program_Module.h"
#include "support/FreshState.h"

namespace carvelle_test {

// The banks, the library and the program selection back at their start-up
// state, and the bank views' seams gone: for fixtures that tear down the
// bank lists before the rigs they were built on.
inline void RenewBankViewState() {
  Bank_Module::Exchange() = Bank_Module::ExchangePair{};
  Bank_Module::Drag() = Bank_Module::ProgramDrag{};
  Bank_Module::SetExchangeTimerStarter(nullptr);
  Bank_Module::SetProgramWriter(nullptr);
  Renew<NewLibrary_Module::Librarian>();
  Renew<Declaration_Module::SharedObjects>();
  Program_Module::State() = Program_Module::ProgramSelection{};
  Program_Module::SetDumpRoutingTarget(nullptr);
  Program_Module::SetRequestedSlot(-1, -1);
}

}  // namespace carvelle_test
