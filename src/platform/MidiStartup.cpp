/*
 * Creates the RtMidi service under a QObject parent, and joins a failed start's reason to the
 * service's own error, when it has one.
 */
#include "platform/MidiStartup.h"

#include "platform/RtMidiService.h"

namespace carvelle {

MidiService* NewSystemMidiService(QObject* owner) {
  auto* service = new RtMidiService();
  service->setParent(owner);
  return service;
}

Status ExplainMidiStart(const Status& started, const MidiService& service) {
  if (started.ok() || service.LastError().isEmpty()) return started;
  return Status::Error(started.reason() + QLatin1Char('\n') + service.LastError());
}

}  // namespace carvelle
