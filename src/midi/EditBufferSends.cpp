#include "midi/EditBufferSends.h"

#include "midi/MIDI_Module.h"
#include "model/EditBuffer.h"

namespace carvelle {

void SendEditBufferChanges(EditBuffer& buffer) {
  QObject::connect(&buffer, &EditBuffer::ParameterChanged, &buffer,
                   [](int number, int value, ChangeOrigin origin) {
                     if (origin == ChangeOrigin::kEditor) MIDI_Module::Send_NRPN(number, value);
                   });
  QObject::connect(&buffer, &EditBuffer::ProgramReplaced, &buffer,
                   [](const QByteArray& dump, ChangeOrigin origin) {
                     if (origin == ChangeOrigin::kEditor) MIDI_Module::SendSysexEB(dump);
                   });
}

}  // namespace carvelle
