#include "midi/MidiService.h"

namespace carvelle {

namespace {
MidiService* g_service = nullptr;
}  // namespace

MidiService::~MidiService() {
  if (g_service == this) g_service = nullptr;
}

void SetMidiService(MidiService* service) { g_service = service; }
MidiService* CurrentMidiService() { return g_service; }

}  // namespace carvelle
