#include "midi/EditBufferSends.h"

#include "midi/MidiConnection.h"
#include "model/EditBuffer.h"

namespace carvelle {

void SendEditBufferChanges(EditBuffer& buffer) {
  QObject::connect(&buffer, &EditBuffer::ParameterChanged, &buffer,
                   [](int number, int value, ChangeOrigin origin) {
                     if (origin == ChangeOrigin::kEditor) MidiConnection::SendNrpn(number, value);
                   });
  QObject::connect(&buffer, &EditBuffer::ProgramReplaced, &buffer,
                   [](const QByteArray& dump, ChangeOrigin origin) {
                     if (origin == ChangeOrigin::kEditor) MidiConnection::SendSysexEB(dump);
                   });
}

}  // namespace carvelle
