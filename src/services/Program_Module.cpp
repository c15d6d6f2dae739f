#include "services/Program_Module.h"

#include "format/MessageText.h"
#include "format/ModuleState.h"
#include "format/ProgramFormat.h"
#include "format/Ulm_Zip.h"
#include "model/Declaration_Module.h"
#include "model/DumpRouting.h"
#include "services/Declaration_Module_Shell.h"
#include "services/EditBufferJobs.h"
#include "services/ZZZZZ.h"

namespace Program_Module {

int Cur_SBn = 0;
int Cur_SPr = 0;
bool Receive_ON = false;
int Receive_TYPE = 0;

namespace {

using carvelle::kEditDumpSize;
using carvelle::kProgramDumpSize;
// Dumps this short are shown to the user; other wrong lengths are ignored.
constexpr int kShortDumpLimit = 15;
constexpr int kBanks = carvelle::kBankCount;
constexpr int kPrograms = carvelle::kProgramsPerBank;

carvelle::DumpRoutingTarget* g_target = nullptr;
int g_requested_bank = -1;
int g_requested_program = -1;

// Clears a waiting job's mark; true when the job was waiting.
bool TakeJob(bool& waiting) {
  const bool was_waiting = waiting;
  waiting = false;
  return was_waiting;
}

// Shows a dump too short to be one; true when it was that short.
bool ReportShortDump(const QByteArray& message) {
  if (message.size() > kShortDumpLimit) return false;
  if (g_target) {
    g_target->ShowMessage(QStringLiteral("PROGRAM EDIT BUFFER DUMP len:( %1) %2")
                              .arg(message.size())
                              .arg(carvelle::HexBytes(message)));
  }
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

void NextOfBankReceive(int bank, int program) {
  const int type = Receive_TYPE;
  if (g_target == nullptr) return;
  if (type >= 1 && type <= 12) {
    if (program < kPrograms - 1) {
      g_target->Fire_Req(5, bank, program + 1);
    } else {
      g_target->UpdateProgramBanks(bank);
      g_target->CloseReceive();
    }
    return;
  }
  const int last_bank = LastBankOf(type);
  if (last_bank < 0) return;
  if (program < kPrograms - 1) {
    g_target->Fire_Req(5, bank, program + 1);
    return;
  }
  g_target->UpdateProgramBanks(bank);
  if (bank >= last_bank) {
    g_target->CloseReceive();
  } else {
    g_target->Fire_Req(5, bank + 1, 0);
  }
}

}  // namespace

void Sound_Dump(const QByteArray& message) {
  if (ReportShortDump(message) || message.size() != kProgramDumpSize) return;
  const int bank = static_cast<uint8_t>(message[4]);
  const int program = static_cast<uint8_t>(message[5]);
  // Only the twelve stored banks have slots; the instrument sends no other.
  if (bank >= kBanks || program >= kPrograms) return;
  // A receive takes only the program it asked for; a stray or late dump
  // must not be stored in its place or move the receive on.
  if (Receive_ON && (bank != g_requested_bank || program != g_requested_program)) return;
  // A damaged dump (a stray high bit, another header, no closing byte)
  // changes no slot; a receive then asks for the same program again.
  if (!carvelle::CheckDump(message).ok()) return;
  const QByteArray bytes = Ulm_Zip::UnPackData(message);
  if (bytes.size() != carvelle::kProgramSize) return;
  PX_program& slot = Declaration_Module::State().PX_PROG[bank][program];
  if (!Receive_ON) {
    Cur_SBn = bank;
    Cur_SPr = program;
    (void)Declaration_Module::State().EVL_EDIT.SetData(bytes);
    (void)slot.SetData(bytes);
    if (g_target) g_target->UpdateProgramBanks(bank);
    Declaration_Module::State().EVL_EDIT.Display_Sound();
    return;
  }
  (void)slot.SetData(bytes);
  g_requested_bank = g_requested_program = -1;
  if (g_target) {
    g_target->ReceiveProgress(program + 1, QStringLiteral("Receiving Program: ") +
                                               Declaration_Module::FormatPrg(bank, program) +
                                               QLatin1Char(' ') + slot.trimName());
  }
  NextOfBankReceive(bank, program);
}

void Panel_Dump(const QByteArray& message) {
  if (ReportShortDump(message) || message.size() != kEditDumpSize) return;
  const QByteArray bytes = Ulm_Zip::UnPackData(message);
  if (bytes.size() != carvelle::kProgramSize) return;
  PX_program& edit = Declaration_Module::State().EVL_EDIT;
  (void)edit.SetData(bytes);
  Add_MIDI_Module::EditBufferJobMarks& jobs = Add_MIDI_Module::Jobs();
  if (TakeJob(jobs.WRITE_ADD_toLIB) && g_target) g_target->AddToLibrary();
  if (TakeJob(jobs.WRITE_ADD_toPHAN) && g_target) g_target->AddToPhantom();
  if (TakeJob(jobs.WRITE_ADD_toWRITE) && g_target) g_target->OpenWriteDialog();
  if (TakeJob(jobs.WRITE_ADD_toCOPY) && g_target) g_target->CopyToClipboard();
  if (TakeJob(jobs.WRITE_ADD_toSAVE) && g_target) {
    g_target->SaveToFile(ZZZZZ::Format_PX_Program_Edit(edit), edit.trimName());
  }
  edit.Display_Sound();
}

void SetRequestedSlot(int bank, int program) {
  g_requested_bank = bank;
  g_requested_program = program;
}

void SetDumpRoutingTarget(carvelle::DumpRoutingTarget* target) { g_target = target; }
carvelle::DumpRoutingTarget* DumpTarget() { return g_target; }

void Reset() {
  Cur_SBn = 0;
  Cur_SPr = 0;
  Receive_ON = false;
  Receive_TYPE = 0;
  g_target = nullptr;
  g_requested_bank = g_requested_program = -1;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Program_Module
