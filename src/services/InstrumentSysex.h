#pragma once

#include <QByteArray>
#include <QString>

namespace carvelle {
class EditBuffer;
struct EditBufferJobMarks;
struct MidiState;
}
namespace ProgramExchange {
class SlotExchange;
}

// SysEx handling of the instrument's messages.
namespace InstrumentSysex {

// The message as readable hexadecimal text: each byte in upper case without
// leading zeros, single blanks between them ("F0 1 30 2 F7"); empty for an
// empty message.
QString DisplayExcl(const QByteArray& message);

// Dispatches one complete SysEx message received from the instrument,
// F0 .. F7 included, on its message number (byte 3), as changes from the
// instrument (carvelle::ChangeOrigin::kInstrument):
// 02 program dump, 03 edit-buffer dump, 0F global parameters (which also
// show the instrument on-line in the MIDI setup), 69 sample names. A
// program, edit-buffer or global dump marks the instrument as present.
// What it applies goes to the edit buffer `edit`, as the instrument's.
// Only messages that begin F0 01 30 and end F7 are taken; global and
// sample dumps must have a length they can be read from. Anything else is
// dropped and changes nothing. An edit-buffer dump serves the jobs `jobs`
// marks (CurrentProgram::PanelDump); a program dump fills a slot of the
// stored banks of `exchange`. While `exchange` guards against the echo of
// its writes, the first complete message is dropped and ends the guard.
void ReceiveSysex(carvelle::MidiState& midi, carvelle::EditBuffer& edit,
                  carvelle::EditBufferJobMarks& jobs, ProgramExchange::SlotExchange& exchange,
                  const QByteArray& message);

// Builds the request of `type` and sends it through `midi`: 5 asks for program `prog` of
// `bank` (both sent as given); 6 the edit buffer and 14 the global
// parameters, each after a connection check.
// REQUIRES: type is 5, 6 or 14.
void DumpRequest(carvelle::MidiState& midi, int type, int bank, int prog);

}  // namespace InstrumentSysex
