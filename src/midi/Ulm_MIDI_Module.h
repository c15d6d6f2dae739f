#pragma once

#include <QByteArray>
#include <QString>

// SysEx handling of the instrument's messages.
namespace Ulm_MIDI_Module {

// The message as readable hexadecimal text: each byte in upper case without
// leading zeros, single blanks between them ("F0 1 30 2 F7"); empty for an
// empty message.
QString Display_Excl(const QByteArray& message);

}  // namespace Ulm_MIDI_Module
