#pragma once

#include <QString>

#include <vector>

#include "model/ProgramRecord.h"

class UndoHistory;

namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class MidiOutput;
class ProgramsOnShow;
class TransmitSession;
}  // namespace carvelle
namespace TransferStaging {
class StagingBanks;
}  // namespace TransferStaging

// One bank of 128 programs on its way into the instrument: the programs,
// the bank the object stands for and the destination of the write under
// way. The bank commands build their own objects for every transfer; the
// bank loader stages its banks in a TransferStaging::StagingBanks. Every
// program is a copy, never shared with the stored banks, the phantom banks or a
// loaded file. Copyable (about half a megabyte).
class OutgoingBank {
 public:
  static constexpr int kPrograms = 128;

  // 128 programs that hold no data; `bank` becomes bank_index.
  explicit OutgoingBank(int bank);

  std::vector<ProgramRecord> programs;  // slot k at index k; kPrograms entries
  int bank_index;               // 0..11, the source bank
  int destination_bank = 0;    // destination of the write under way
  int next_program = 0;        // next program to send, 0..128
  int program_count = 0;       // programs a collection loader placed
  bool has_program = false;    // a collection loader placed a program

  // The slot label of this bank (carvelle::FormatPrg).
  QString GetProgFormat(int slot) const;

  // The writes below go through `transmit`, which opens the transmit
  // window for them and returns when it has closed.
  //
  // Opens the transmit window for this object into `destination` (type 0).
  // `flag` has no effect.
  void SendBank(carvelle::TransmitSession& transmit, int destination, bool flag);
  // Opens the transmit window (type 4) for the banks of `staging` in slots
  // sources[k] into destinations[k]; a slot that holds no staged bank sends
  // as an empty bank. The banks are copied: `staging` may change after.
  // REQUIRES: sources.size() == destinations.size()
  void SendSelected(carvelle::TransmitSession& transmit,
                    const TransferStaging::StagingBanks& staging, const std::vector<int>& sources,
                    const std::vector<int>& destinations, bool flag);
  // The banks of `staging` of the User and Factory groups (0..7), each into
  // the bank of the same number (type 3).
  void SendBanksAll(carvelle::TransmitSession& transmit,
                    const TransferStaging::StagingBanks& staging, bool flag);

  // Fills this object from the stored bank bank_index, then SendBank.
  void WriteBank(carvelle::TransmitSession& transmit, int destination, bool flag);
  // The stored banks 0..3 (type 1), 4..7 (type 2) or 0..7 (type 3), each
  // copied into an object of its own and written into the bank of the same
  // number.
  void WriteBanksUser(carvelle::TransmitSession& transmit, bool flag);
  void WriteBanksFactory(carvelle::TransmitSession& transmit, bool flag);
  void WriteBanksAll(carvelle::TransmitSession& transmit, bool flag);
  // The Add-on banks take no program dumps: this opens nothing and tells
  // the user so.
  void WriteBanksAddon(carvelle::TransmitSession& transmit, bool flag);
  // Fills this object from the phantom bank on show (`on_show`, the phantom
  // store's slots_on_show) and writes it into `bank`.
  void WriteBankPhantom(carvelle::TransmitSession& transmit,
                        const carvelle::ProgramsOnShow& on_show, int bank, bool flag);

  // What one step of the paced write did: the status line and progress
  // (programs handled, 1..128) it shows, or the end of the bank.
  struct TransmitStep {
    bool ended = false;
    QString status;
    int progress = 0;
  };

  // The paced write of one bank, driven by the transmit session's timers:
  // TransmitStart aims it at `destination` from program 0; every step
  // (TransmitProg) sends the next valid program (an invalid slot sends
  // nothing and reads "...") and stores it in `stored_banks`; the step
  // after program 127 ends the bank.
  void TransmitStart(int destination);
  TransmitStep TransmitProg(EditorMemory::ProgramBanks& stored_banks, UndoHistory& undo,
                            carvelle::MidiOutput& output);

  // Every program of this object becomes a copy of bank `bank` of
  // `stored_banks`. REQUIRES: 0 <= bank <= 11
  void CopyFromBank(const EditorMemory::ProgramBanks& stored_banks, int bank);
};
