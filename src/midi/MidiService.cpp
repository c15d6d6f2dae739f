#include "midi/MidiService.h"

#include "format/SessionState.h"

namespace carvelle {

namespace {

// The session's current service; none at start.
struct CurrentService {
  MidiService* g_service = nullptr;
};
CurrentService& S() { return SessionState::Of<CurrentService>(); }

}  // namespace

MidiService::~MidiService() {
  CurrentService& current = S();
  if (current.g_service == this) current.g_service = nullptr;
}

void SetMidiService(MidiService* service) { S().g_service = service; }
MidiService* CurrentMidiService() { return S().g_service; }

}  // namespace carvelle
