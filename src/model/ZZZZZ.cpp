/*
 * Builds the sysex messages for a program, stores programs in the bank table and reads whole
 * files. Send_Write_Program ties these together: it formats the dump, stores the program,
 * refreshes the bank list if asked and sends. The formatters report failure as an empty array.
 */
#include "model/ZZZZZ.h"

#include <QFile>

#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/PX_program.h"
#include "midi/MIDI_Module.h"
#include "model/ProgramViews.h"
#include "model/Ulm_Zip.h"
#include "model/newUpdateModule.h"

namespace ZZZZZ {

QByteArray Format_PX_Program(const PX_program& program, int bank, int prog) {
  if (bank < 0 || bank >= carvelle::kWritableBanks) return QByteArray();
  if (prog < 0 || prog >= carvelle::kProgramsPerBank) return QByteArray();
  if (!program.OK()) return QByteArray();
  return program.Format_Program_ROM(bank, prog);
}

QByteArray Format_PX_Program_Edit(const PX_program& program) {
  if (!program.OK()) return QByteArray();
  // This is a copy, so the appends below leave the shared header unchanged.
  QByteArray message = Declarations::QHEAD;
  message.reserve(carvelle::kEditDumpSize);
  message.append(static_cast<char>(carvelle::kMsgEditDump));
  message.append(Ulm_Zip::PackData(program.getData()));
  message.append(static_cast<char>(carvelle::kSysexEnd));
  return message;
}

void PUSHpr(const PX_program& program, int bank, int prog) {
  Q_ASSERT(bank >= 0 && bank < Declaration_Module::kBankRows);
  Q_ASSERT(prog >= 0 && prog < Declaration_Module::kBankColumns);
  PX_program stored;
  stored.CopyFrom(program);
  Declaration_Module::PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(prog)] = stored;
}

void Send_Write_Program(const PX_program& program, int bank, int prog, bool update) {
  const QByteArray dump = Format_PX_Program(program, bank, prog);
  // A bank or program number out of range, or a program that is not OK, ends here, before the undo
  // total, the bank table or the instrument is touched. It also guarantees the range PUSHpr
  // asserts.
  if (dump.isEmpty()) return;
  newUpdateModule::UNDO_PARAM.ResetTotal();
  Declaration_Module::MIDIOutXBuffer = dump;
  PUSHpr(program, bank, prog);
  if (update) {
    if (auto* lists = carvelle::ProgramViews::BankLists()) lists->UpdateProgramBanks(bank);
  }
  MIDI_Module::Send_sysex(Declaration_Module::MIDIOutXBuffer);
}

QByteArray Open_File(const QString& path) {
  QFile file(path);
  // A file that can't be opened gives the same empty result as an empty file.
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

}  // namespace ZZZZZ
