#include "services/CurrentProgram.h"

#include "format/MessageText.h"
#include "format/ProgramFormat.h"
#include "format/SevenBitPacking.h"
#include "midi/ProgramSelection.h"
#include "midi/ReceivedDataSignals.h"
#include "model/BankNames.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "services/ProgramMessages.h"

namespace CurrentProgram {

namespace {

using carvelle::kEditDumpSize;
using carvelle::kProgramDumpSize;
// Dumps this short are shown to the user; other wrong lengths are ignored.
constexpr int kShortDumpLimit = 15;
constexpr int kBanks = carvelle::kBankCount;
constexpr int kPrograms = carvelle::kProgramsPerBank;

// Clears a waiting job's mark; true when the job was waiting.
bool TakeJob(bool& waiting) {
  const bool was_waiting = waiting;
  waiting = false;
  return was_waiting;
}

// Shows a dump too short to be one; true when it was that short.
bool ReportShortDump(carvelle::ReceivedDataSignals& announcer, const QByteArray& message) {
  if (message.size() > kShortDumpLimit) return false;
  emit announcer.MessageRequested(QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( %1) %2")
                                      .arg(message.size())
                                      .arg(carvelle::HexBytes(message)));
  return true;
}

// The last bank of the group a multi-bank receive walks through, or -1.
int LastBankOf(int receive_type) {
  switch (receive_type) {
    case 21: return 3;
    case 22: return 7;
    case 23: return 11;
    default: return -1;
  }
}

void NextOfBankReceive(carvelle::ReceivedDataSignals& announcer, int type, int bank, int program) {
  if (type >= 1 && type <= 12) {
    if (program < kPrograms - 1) {
      emit announcer.ReceiveRequestDue(5, bank, program + 1);
    } else {
      emit announcer.BankReceived(bank);
      emit announcer.ReceiveFinished();
    }
    return;
  }
  const int last_bank = LastBankOf(type);
  if (last_bank < 0) return;
  if (program < kPrograms - 1) {
    emit announcer.ReceiveRequestDue(5, bank, program + 1);
    return;
  }
  emit announcer.BankReceived(bank);
  if (bank >= last_bank) {
    emit announcer.ReceiveFinished();
  } else {
    emit announcer.ReceiveRequestDue(5, bank + 1, 0);
  }
}

}  // namespace

void SoundDump(EditorMemory::ProgramBanks& banks, ProgramRecord& edit,
               carvelle::ReceivedDataSignals& announcer, carvelle::ProgramSelection& selection,
               const QByteArray& message) {
  if (ReportShortDump(announcer, message) || message.size() != kProgramDumpSize) return;
  const int bank = static_cast<uint8_t>(message[4]);
  const int program = static_cast<uint8_t>(message[5]);
  // Only the twelve stored banks have slots; the instrument sends no other.
  if (bank >= kBanks || program >= kPrograms) return;
  // A receive takes only the program it asked for; a stray or late dump
  // must not be stored in its place or move the receive on.
  if (selection.receiving &&
      (bank != selection.requested_bank || program != selection.requested_program))
    return;
  // A damaged dump (a stray high bit, another header, no closing byte)
  // changes no slot; a receive then asks for the same program again.
  if (!carvelle::CheckDump(message).ok()) return;
  const QByteArray bytes = SevenBitPacking::UnPackData(message);
  if (bytes.size() != carvelle::kProgramSize) return;
  ProgramRecord& slot = banks[bank][program];
  if (!selection.receiving) {
    selection.current_bank = bank;
    selection.current_program = program;
    (void)edit.SetData(bytes);
    (void)slot.SetData(bytes);
    if (carvelle::EditBuffer* changes = edit.Changes()) changes->TakenFromSlot(bank, program);
    emit announcer.BankReceived(bank);
    edit.DisplaySound();
    return;
  }
  (void)slot.SetData(bytes);
  selection.requested_bank = selection.requested_program = -1;
  emit announcer.ReceiveProgressed(program + 1, QStringLiteral("Receiving Program: ") +
                                                    carvelle::FormatPrg(bank, program) +
                                                    QLatin1Char(' ') + slot.TrimName());
  NextOfBankReceive(announcer, selection.receive_kind, bank, program);
}

void PanelDump(ProgramRecord& edit, carvelle::ReceivedDataSignals& announcer,
               carvelle::EditBufferJobMarks& jobs, const QByteArray& message) {
  if (ReportShortDump(announcer, message) || message.size() != kEditDumpSize) return;
  const QByteArray bytes = SevenBitPacking::UnPackData(message);
  if (bytes.size() != carvelle::kProgramSize) return;
  (void)edit.SetData(bytes);
  ServeEditBufferJobs(edit, announcer, jobs);
  edit.DisplaySound();
}

void ServeEditBufferJobs(const ProgramRecord& edit, carvelle::ReceivedDataSignals& announcer,
                         carvelle::EditBufferJobMarks& jobs) {
  if (TakeJob(jobs.add_to_library)) emit announcer.EditBufferForLibrary();
  if (TakeJob(jobs.add_to_phantom)) emit announcer.EditBufferForPhantom();
  if (TakeJob(jobs.open_write)) emit announcer.EditBufferForWriteDialog();
  if (TakeJob(jobs.copy_to_clipboard)) emit announcer.EditBufferForClipboard();
  if (TakeJob(jobs.save_to_file)) {
    emit announcer.EditBufferForFile(ProgramMessages::FormatPxProgramEdit(edit), edit.TrimName());
  }
}

void SetRequestedSlot(carvelle::ProgramSelection& selection, int bank, int program) {
  selection.requested_bank = bank;
  selection.requested_program = program;
}

}  // namespace CurrentProgram
