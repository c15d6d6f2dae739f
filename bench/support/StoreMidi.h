#pragma once

#include "midi/MidiState.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "services/EditBufferRequests.h"
#include "services/ProgramExchange.h"
#include "services/RenewInPlace.h"

// Most benchmarks run without a Session: the MIDI state they hand to what
// they measure, the edit buffer's announcer the model announces through,
// the edit-buffer requests, the stored banks and the slot exchange are the
// bench store's own, made on first use and kept for the run.

namespace carvelle_bench {

// What the store keeps.
struct Store {
  carvelle::MidiState midi;
  carvelle::EditBuffer edit_buffer;
  carvelle::EditBufferRequests requests;
  EditorMemory::ProgramBanks banks;
  ProgramExchange::SlotExchange exchange;
};

inline Store& TheStore() {
  static Store* const store = new Store;  // never destroyed: a benchmark may reach it at exit
  return *store;
}

// Brings everything the store keeps back to its start-up state in place.
inline void RenewStore() { carvelle::RenewInPlace(TheStore()); }

inline carvelle::MidiState& StoreMidi() { return TheStore().midi; }

// The store's edit buffer, program and announcer: the parameter controls
// and the panels a benchmark connects to its parameter_signals() hear the
// model.
inline carvelle::EditBuffer& StoreEditBuffer() { return TheStore().edit_buffer; }

// The store's edit-buffer requests: no job waits unless a benchmark asks.
inline carvelle::EditBufferRequests& StoreEditBufferRequests() { return TheStore().requests; }

// The store's stored banks.
inline EditorMemory::ProgramBanks& StoreBanks() { return TheStore().banks; }

// The store's slot exchange over the store's banks: no exchange guards the
// receive path.
inline ProgramExchange::SlotExchange& StoreExchange() {
  ProgramExchange::SlotExchange& exchange = TheStore().exchange;
  exchange.UseBanks(StoreBanks());
  return exchange;
}

}  // namespace carvelle_bench
