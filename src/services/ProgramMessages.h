#pragma once

#include <QByteArray>
#include <QString>

class ProgramRecord;
class UndoHistory;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
}

namespace carvelle {
class MidiOutput;
}

// Builders of the program messages the editor sends, the slot writer and a
// whole-file reader.
namespace ProgramMessages {

// The program dump (message 02) that writes `program` into instrument slot
// (bank, prog): F0 01 30 02 bank prog <4683 packed bytes> F7, 4690 bytes.
// Empty for bank outside 0..7, prog outside 0..127, or a program that was
// never loaded.
QByteArray FormatPxProgram(const ProgramRecord& program, int bank, int prog);

// The edit-buffer dump (message 03) of `program`: F0 01 30 03 <4683 packed
// bytes> F7, 4688 bytes. Empty for a program that was never loaded, so that
// no empty dump reaches the instrument.
QByteArray FormatPxProgramEdit(const ProgramRecord& program);

// Replaces the stored program (bank, prog) of `banks` by a copy of
// `program`'s bytes. REQUIRES: bank 0..12, prog 0..128.
void StoreProgram(EditorMemory::ProgramBanks& banks, const ProgramRecord& program, int bank,
                  int prog);

// Writes `program` into slot (bank, prog) of the stored `banks` and of the
// instrument: resets the edit buffer's undo history `undo`, builds the program dump, stores a
// copy, tells the bank views through `bank_lists` unless it is null, and
// sends the dump through `output`. Does nothing at all for bank outside
// 0..7 or prog outside 0..127, or for a program never loaded.
void SendWriteProgram(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                      carvelle::MidiOutput& output, const ProgramRecord& program, int bank,
                      int prog, carvelle::BankListSignals* bank_lists);

// SendWriteProgram while the instrument is on-line through `output`;
// otherwise stores the copy in `banks` and tells the bank views (through `bank_lists`)
// only, sending nothing. The caller says once per action that the
// instrument was not written.
void WriteOrStoreProgram(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                         carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                         const ProgramRecord& program, int bank, int prog);

// The whole content of the file at `path` as raw bytes; empty when no file
// is there, it is empty or cannot be read.
QByteArray OpenFile(const QString& path);

}  // namespace ProgramMessages
