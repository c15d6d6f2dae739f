#include "midi/MidiService.h"

namespace carvelle {

// The slot that holds it lets go of it as its QObject ends.
MidiService::~MidiService() = default;

}  // namespace carvelle
