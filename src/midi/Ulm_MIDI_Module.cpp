/*
 * Writes a message byte by byte as hexadecimal text.
 */
#include "midi/Ulm_MIDI_Module.h"

namespace Ulm_MIDI_Module {

QString Display_Excl(const QByteArray& message) {
  QString text;
  text.reserve(message.size() * 3);
  for (const char c : message) {
    if (!text.isEmpty()) text.append(QLatin1Char(' '));
    // Without the cast, a signed char would make F0 a negative number.
    text.append(QString::number(static_cast<uint8_t>(c), 16).toUpper());
  }
  return text;
}

}  // namespace Ulm_MIDI_Module
