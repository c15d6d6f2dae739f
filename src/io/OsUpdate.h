#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "format/Status.h"

// The instrument's operating-system update as a file of SysEx messages.
namespace carvelle {

// Largest update file taken (the instrument's updates are far smaller).
inline constexpr qsizetype kOsUpdateMaxBytes = 16 * 1024 * 1024;

// Checks an update file before anything is sent: it must be wholly made of
// complete SysEx messages (F0, data bytes below 0x80, F7, nothing between
// two messages), each beginning F0 01 30 with a message number, none of
// them a program or edit-buffer dump or a request for one, and at most
// kOsUpdateMaxBytes long. On success stores the number of messages in
// *messages; a failure names the first bad byte offset where there is one.
Status CheckOsUpdate(const QByteArray& bytes, int* messages);

// The messages of an update that CheckOsUpdate took, in order, each whole
// and unchanged (F0 to F7); together they are the file.
QList<QByteArray> OsUpdateMessages(const QByteArray& bytes);

}  // namespace carvelle
