#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace carvelle {

// A message as readable hexadecimal text: each byte in upper case without
// leading zeros, single blanks between them ("F0 1 30 2 F7"); empty for an
// empty message.
inline QString HexBytes(const QByteArray& message) {
  QString text;
  text.reserve(message.size() * 3);
  for (const char c : message) {
    if (!text.isEmpty()) text.append(QLatin1Char(' '));
    text.append(QString::number(static_cast<uint8_t>(c), 16).toUpper());
  }
  return text;
}

}  // namespace carvelle
