/*
 * Checks an update file and cuts it into its messages. CheckOsUpdate() walks from one F0 to its F7
 * and stops at the first problem. OsUpdateMessages() looks only for F7 bytes and checks nothing,
 * so it depends on the check having passed first.
 */
#include "io/OsUpdate.h"

#include <cstdint>

namespace carvelle {
namespace {

// DO NOT CHANGE: the SysEx framing and the instrument's header and message
// numbers.
constexpr uint8_t kStart = 0xF0;
constexpr uint8_t kEnd = 0xF7;
constexpr uint8_t kMaker = 0x01;
constexpr uint8_t kModel = 0x30;
constexpr uint8_t kProgramDump = 0x02;
constexpr uint8_t kEditBufferDump = 0x03;
constexpr uint8_t kProgramRequest = 0x05;
constexpr uint8_t kEditBufferRequest = 0x06;
// F0 01 30, the message number and F7.
constexpr qsizetype kShortestMessage = 5;

// Gives the offset in decimal and hexadecimal: 26 reads "at byte 26 (0x1a)".
Status Refuse(const QString& why, qsizetype offset) {
  return Status::Error(
      QStringLiteral("%1 at byte %2 (0x%3).").arg(why).arg(offset).arg(offset, 0, 16));
}

}  // namespace

Status CheckOsUpdate(const QByteArray& bytes, int* messages) {
  if (bytes.isEmpty()) return Status::Error(QStringLiteral("The file is empty."));
  if (bytes.size() > kOsUpdateMaxBytes) {
    return Status::Error(
        QStringLiteral("The file is too large for an OS update (%1 bytes).").arg(bytes.size()));
  }
  const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
  const qsizetype size = bytes.size();
  int count = 0;
  qsizetype at = 0;
  while (at < size) {
    if (data[at] != kStart) return Refuse(QStringLiteral("No SysEx message starts"), at);
    qsizetype end = at + 1;
    while (end < size && data[end] < 0x80) ++end;
    // The scan stops at the first byte of 0x80 or above; reaching the end of the file instead
    // means the F7 is absent.
    if (end >= size) return Refuse(QStringLiteral("The message is not complete"), at);
    if (data[end] != kEnd)
      return Refuse(QStringLiteral("A status byte interrupts the message"), end);
    // Must come before the header bytes are read: in F0 01 30 F7 the F7 would otherwise be taken
    // for the message number.
    if (end + 1 - at < kShortestMessage)
      return Refuse(QStringLiteral("The message is too short"), at);
    if (data[at + 1] != kMaker || data[at + 2] != kModel) {
      return Refuse(QStringLiteral("The message is not for the Zizirar I"), at);
    }
    const uint8_t number = data[at + 3];
    if (number == kProgramDump || number == kEditBufferDump || number == kProgramRequest ||
        number == kEditBufferRequest) {
      return Refuse(QStringLiteral("A program message is no OS update"), at);
    }
    ++count;
    // The next message must start right after this F7, so padding or stray bytes between messages
    // are refused.
    at = end + 1;
  }
  if (messages) *messages = count;
  return Status::Ok();
}

QList<QByteArray> OsUpdateMessages(const QByteArray& bytes) {
  QList<QByteArray> messages;
  qsizetype at = 0;
  while (at < bytes.size()) {
    qsizetype end = bytes.indexOf(static_cast<char>(kEnd), at);
    // Without an F7 the rest becomes the last message; keeping end at -1 would set `at` back to 0
    // and loop forever.
    if (end < 0) end = bytes.size() - 1;
    messages.append(bytes.mid(at, end + 1 - at));
    at = end + 1;
  }
  return messages;
}

}  // namespace carvelle
