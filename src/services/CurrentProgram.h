#pragma once

#include <QByteArray>
#include <QStringList>

#include "model/Question.h"
#include "services/EditBufferJobs.h"

class ProgramRecord;
namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {
class ReceivedDataSignals;
struct ProgramSelection;
}  // namespace carvelle

// The handlers of the two program dumps the instrument sends, which move
// the current bank and program and a bank receive (the ProgramSelection the
// MIDI state keeps).
namespace CurrentProgram {

// Pops up a menu of `items` at screen position (x, y) and waits: "-" adds a
// separator, an empty text adds nothing but keeps its index. Returns the
// index in `items` of the chosen caption, or -1 when the menu was dismissed
// (also for an empty list). Defined in CurrentProgramPopMenu.cpp.
int PopMenu(const carvelle::Questions& questions, const QStringList& items, int x, int y);

// What the dumps bring beyond the edit buffer and the slots (the bank
// lists' refresh, the receive's steps, the waiting jobs, the message for a
// short dump) is announced on the carvelle::ReceivedDataSignals they are
// handed (the MIDI state's, MidiState::received_data).
//
// A program dump (message 02). A whole, well-formed dump for a stored slot
// (bank 0..11, program 0..127) is unpacked into that slot. Outside a bank
// receive (`selection`) it also becomes the edit buffer and the current bank
// and program of `selection`.
// During a bank receive only the slot that was asked for last is taken; it
// fills the slot, shows the progress and asks for the next program. A dump
// of 0..15 bytes is shown in a message box; anything else is ignored and
// changes nothing.
void SoundDump(EditorMemory::ProgramBanks& banks, ProgramRecord& edit,
               carvelle::ReceivedDataSignals& announcer, carvelle::ProgramSelection& selection,
               const QByteArray& message);

// An edit-buffer dump (message 03). A whole, well-formed dump becomes the
// edit buffer, then every job `jobs` marks is announced once (library, phantom
// bank, write dialog, clipboard, save), each flag cleared before its job,
// and the edit buffer is shown. Short dumps as for SoundDump; anything else
// is ignored and changes nothing.
void PanelDump(ProgramRecord& edit, carvelle::ReceivedDataSignals& announcer,
               carvelle::EditBufferJobMarks& jobs, const QByteArray& message);
// Announces every job `jobs` marks once, in PanelDump's order, each flag
// cleared before its job, with `edit` as the program they take. PanelDump
// serves them so once the dump is loaded; a request made while the
// instrument is not connected serves its own job so at once
// (EditBufferRequests).
void ServeEditBufferJobs(const ProgramRecord& edit, carvelle::ReceivedDataSignals& announcer,
                         carvelle::EditBufferJobMarks& jobs);

// Notes in `selection` the slot of the last program request sent
// (InstrumentSysex::DumpRequest with type 5); a bank receive takes only the
// dump for this slot.
void SetRequestedSlot(carvelle::ProgramSelection& selection, int bank, int program);

}  // namespace CurrentProgram
