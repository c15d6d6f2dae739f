/*
 * Builds program dumps and writes programs into the stored banks and the instrument. The slot dump
 * doubles as the validity check: an empty one means the bank, slot or program is unfit, and both
 * writers then leave everything untouched. WriteOrStoreProgram picks the path by whether the
 * instrument is on-line.
 */
#include "services/ProgramMessages.h"

#include <QFile>
#include <cstring>

#include "format/SevenBitPacking.h"
#include "model/BankListSignals.h"
#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"
#include "services/InstrumentCheck.h"

namespace ProgramMessages {

QByteArray FormatPxProgram(const ProgramRecord& program, int bank, int prog) {
  if (bank < 0 || bank >= carvelle::kWritableBanks) return QByteArray();
  if (prog < 0 || prog >= carvelle::kProgramsPerBank) return QByteArray();
  if (!program.OK()) return QByteArray();
  return program.FormatProgramRom(bank, prog);
}

QByteArray FormatPxProgramEdit(const ProgramRecord& program) { return program.FormatEditDump(); }

void StoreProgram(EditorMemory::ProgramBanks& banks, const ProgramRecord& program, int bank,
                  int prog) {
  // Q_ASSERT vanishes in release builds, so callers must keep to the range themselves; both
  // writers do so through FormatPxProgram.
  Q_ASSERT(bank >= 0 && bank < EditorMemory::kBankRows);
  Q_ASSERT(prog >= 0 && prog < EditorMemory::kBankColumns);
  ProgramRecord stored;
  stored.CopyFrom(program);
  banks[static_cast<size_t>(bank)][static_cast<size_t>(prog)] = stored;
}

void SendWriteProgram(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                      carvelle::MidiOutput& output, const ProgramRecord& program, int bank,
                      int prog, carvelle::BankListSignals* bank_lists) {
  // The dump is built before anything changes, so a refused write keeps the undo history and the
  // stored program.
  const QByteArray dump = FormatPxProgram(program, bank, prog);
  if (dump.isEmpty()) return;
  undo.ResetTotal();
  StoreProgram(banks, program, bank, prog);
  // Announced after the store, so that a listener reading the bank finds the new program.
  if (bank_lists != nullptr) emit bank_lists->BankChanged(bank);
  output.SendSysex(dump);
}

void WriteOrStoreProgram(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                         carvelle::BankListSignals& bank_lists, carvelle::MidiOutput& output,
                         const ProgramRecord& program, int bank, int prog) {
  if (output.InstrumentOnLine()) {
    SendWriteProgram(banks, undo, output, program, bank, prog, &bank_lists);
    return;
  }
  // This dump is only tested, never sent; it makes the off-line path accept exactly the same slots
  // and programs as the on-line one.
  if (FormatPxProgram(program, bank, prog).isEmpty()) return;
  StoreProgram(banks, program, bank, prog);
  emit bank_lists.BankChanged(bank);
}

QByteArray OpenFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

}  // namespace ProgramMessages
