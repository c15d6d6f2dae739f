#include "services/ProgramMessages.h"

#include <QFile>
#include <cstring>

#include "format/SevenBitPacking.h"
#include "model/BankListSignals.h"
#include "model/EditorMemory.h"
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

void StoreProgram(const ProgramRecord& program, int bank, int prog) {
  Q_ASSERT(bank >= 0 && bank < EditorMemory::kBankRows);
  Q_ASSERT(prog >= 0 && prog < EditorMemory::kBankColumns);
  ProgramRecord stored;
  stored.CopyFrom(program);
  EditorMemory::State().stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(prog)] = stored;
}

void SendWriteProgram(carvelle::MidiOutput& output, const ProgramRecord& program, int bank,
                      int prog, bool update) {
  const QByteArray dump = FormatPxProgram(program, bank, prog);
  if (dump.isEmpty()) return;
  EditorMemory::State().edit_buffer.Changes()->undo_history().ResetTotal();
  StoreProgram(program, bank, prog);
  if (update) {
    emit carvelle::BankListSignals::Current().BankChanged(bank);
  }
  output.SendSysex(dump);
}

void WriteOrStoreProgram(carvelle::MidiOutput& output, const ProgramRecord& program, int bank,
                         int prog) {
  if (output.InstrumentOnLine()) {
    SendWriteProgram(output, program, bank, prog, true);
    return;
  }
  if (FormatPxProgram(program, bank, prog).isEmpty()) return;
  StoreProgram(program, bank, prog);
  emit carvelle::BankListSignals::Current().BankChanged(bank);
}

QByteArray OpenFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

}  // namespace ProgramMessages
