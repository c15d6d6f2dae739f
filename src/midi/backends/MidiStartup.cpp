#include "midi/backends/MidiStartup.h"

#include "midi/Module_MIDI.h"
#include "midi/backends/RtMidiService.h"

namespace carvelle {

Status StartMidi(QObject* owner) {
  auto* service = new RtMidiService();
  service->setParent(owner);
  const Status started = Module_MIDI::MIDI_INITIALIZE(service);
  if (started.ok() || service->LastError().isEmpty()) return started;
  return Status::Error(started.reason() + QLatin1Char('\n') + service->LastError());
}

}  // namespace carvelle
