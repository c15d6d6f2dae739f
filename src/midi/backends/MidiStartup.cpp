/*
 * Hands a new RtMidiService to the module's start-up, where an empty text means success; otherwise
 * the service's last error, if any, is appended.
 */
#include "midi/backends/MidiStartup.h"

#include "midi/Module_MIDI.h"
#include "midi/backends/RtMidiService.h"

namespace carvelle {

Status StartMidi(QObject* owner) {
  auto* service = new RtMidiService();
  service->setParent(owner);
  QString message = Module_MIDI::MIDI_INITIALIZE(service);
  if (message.isEmpty()) return Status::Ok();
  if (!service->LastError().isEmpty()) message += QLatin1Char('\n') + service->LastError();
  return Status::Error(message);
}

}  // namespace carvelle
