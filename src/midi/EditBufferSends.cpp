/*
 * Ties the buffer's two change signals to the MIDI transport, forwarding a change only when its
 * origin is the editor.
 */
#include "midi/EditBufferSends.h"

#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/EditBuffer.h"

namespace carvelle {

void SendEditBufferChanges(MidiState& midi, EditBuffer& buffer) {
  // The lambda keeps `midi` by reference, so `midi` must stay alive as long as `buffer` can emit.
  QObject::connect(&buffer, &EditBuffer::ParameterChanged, &buffer,
                   [&midi](int number, int value, ChangeOrigin origin) {
                     if (origin == ChangeOrigin::kEditor)
                       MidiConnection::SendNrpn(midi, number, value);
                   });
  QObject::connect(&buffer, &EditBuffer::ProgramReplaced, &buffer,
                   [&midi](const QByteArray& dump, ChangeOrigin origin) {
                     if (origin == ChangeOrigin::kEditor) MidiConnection::SendSysexEB(midi, dump);
                   });
}

}  // namespace carvelle
