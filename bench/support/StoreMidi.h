#pragma once

// Most benchmarks run without a Session: the MIDI state they hand to what
// they measure, the edit buffer's announcer the model announces through,
// the edit-buffer requests, the stored banks and the slot exchange are the
// state store's own, made on first use.
#include "format/SessionState.h"
#include "midi/MidiState.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "services/EditBufferRequests.h"
#include "services/ProgramExchange.h"

namespace carvelle_bench {

inline carvelle::MidiState& StoreMidi() {
  return carvelle::SessionState::Of<carvelle::MidiState>();
}

// The store's edit buffer, program and announcer: the parameter controls
// and the panels a benchmark connects to its parameter_signals() hear the
// model.
inline carvelle::EditBuffer& StoreEditBuffer() {
  return carvelle::SessionState::Of<carvelle::EditBuffer>();
}

// The store's edit-buffer requests: no job waits unless a benchmark asks.
inline carvelle::EditBufferRequests& StoreEditBufferRequests() {
  return carvelle::SessionState::Of<carvelle::EditBufferRequests>();
}

// The store's stored banks.
inline EditorMemory::ProgramBanks& StoreBanks() {
  return carvelle::SessionState::Of<EditorMemory::ProgramBanks>();
}

// The store's slot exchange over the store's banks: no exchange guards the
// receive path.
inline ProgramExchange::SlotExchange& StoreExchange() {
  ProgramExchange::SlotExchange& exchange =
      carvelle::SessionState::Of<ProgramExchange::SlotExchange>();
  exchange.UseBanks(StoreBanks());
  return exchange;
}

}  // namespace carvelle_bench
