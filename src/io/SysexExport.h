#pragma once

#include <QByteArray>
#include <QList>
#include <array>

#include "model/ProgramBanks.h"

class ProgramRecord;

// The queue of program dumps that bank and phantom-bank exports write to a
// SysEx file.
namespace SysexExport {

struct ExportQueue {
  // The queued program dumps (message 02), in the order they were added.
  QList<QByteArray> program_dumps;
};

// Appends the program dump of `program` for (bank, prog) to program_dumps.
// Bank and slot are written as given (masked to 7 bits, so the message
// stays valid SysEx); the message is built at once, so later changes of the
// program do not reach the queue. A program never loaded adds nothing.
void FormatProgramSet(ExportQueue& queue, const ProgramRecord& program, int bank, int prog);

// Queues the 128 programs of `bank` of `programs` in ascending order; with
// `reset` the queue is emptied first. REQUIRES: 0 <= bank < 13.
void FormatProgramBank(ExportQueue& queue,
                       const std::array<std::array<ProgramRecord, EditorMemory::kBankColumns>,
                                        EditorMemory::kBankRows>& programs,
                       int bank, bool reset);

}  // namespace SysexExport
