#pragma once

#include <QByteArray>
#include <QStringList>

#include "services/EditBufferJobs.h"

namespace carvelle {
class ReceivedDataSignals;
}

// The current bank and program, the bank-receive flag, and the handlers of
// the two program dumps the instrument sends.
namespace CurrentProgram {

struct ProgramSelection {
  int current_bank = 0;     // current bank, 0..11
  int current_program = 0;  // current program, 0..127
  bool receiving = false;   // true while a bank receive runs
  int receive_kind =
      0;  // kind of the bank receive under way (1..12 one bank, 21..23 a group), 0 none
  // The slot of the last program request sent (SetRequestedSlot); -1 when
  // none waits.
  int requested_bank = -1;
  int requested_program = -1;
};

// This session's current program, bank receive and requested slot.
ProgramSelection& State();

// Pops up a menu of `items` at screen position (x, y) and waits: "-" adds a
// separator, an empty text adds nothing but keeps its index. Returns the
// index in `items` of the chosen caption, or -1 when the menu was dismissed
// (also for an empty list). Defined in CurrentProgramPopMenu.cpp.
int PopMenu(const QStringList& items, int x, int y);

// What the dumps bring beyond the edit buffer and the slots (the bank
// lists' refresh, the receive's steps, the waiting jobs, the message for a
// short dump) is announced on the carvelle::ReceivedDataSignals they are
// handed (the MIDI state's, MidiState::received_data).
//
// A program dump (message 02). A whole, well-formed dump for a stored slot
// (bank 0..11, program 0..127) is unpacked into that slot. Outside a bank
// receive it also becomes the edit buffer and the current bank and program.
// During a bank receive only the slot that was asked for last is taken; it
// fills the slot, shows the progress and asks for the next program. A dump
// of 0..15 bytes is shown in a message box; anything else is ignored and
// changes nothing.
void SoundDump(carvelle::ReceivedDataSignals& announcer, const QByteArray& message);

// An edit-buffer dump (message 03). A whole, well-formed dump becomes the
// edit buffer, then every job `jobs` marks is announced once (library, phantom
// bank, write dialog, clipboard, save), each flag cleared before its job,
// and the edit buffer is shown. Short dumps as for SoundDump; anything else
// is ignored and changes nothing.
void PanelDump(carvelle::ReceivedDataSignals& announcer, carvelle::EditBufferJobMarks& jobs,
               const QByteArray& message);

// The slot of the last program request sent (InstrumentSysex::DumpRequest
// with type 5); a bank receive takes only the dump for this slot.
void SetRequestedSlot(int bank, int program);

}  // namespace CurrentProgram
