#pragma once

#include <QString>

#include "model/Question.h"

// The one check of every action the user starts that needs the instrument
// (sending or receiving banks and programs, requests, the OS update, the
// sample list, the edit-buffer jobs). It reads the on-line state of the
// output the action would send through (MidiOutput::InstrumentOnLine) and
// answers at once, in a message box over the window the user is working
// in (through the Questions it is handed), so that no action waits for an
// answer that cannot come or ends without a word.
namespace carvelle {

class MidiOutput;

// True when the instrument can be reached through `output`. Otherwise
// shows NotConnectedText(action) and returns false; the caller then does
// nothing that needs the instrument.
[[nodiscard]] bool CheckInstrument(Questions& questions, const MidiOutput& output,
                                   const QString& action);

// Tells the user that `done` (e.g. "User Bank 1 on this computer holds the
// programs.") was done on the computer only and nothing reached the
// instrument.
void TellNotWritten(Questions& questions, const QString& done);

// After programs were written into a bank: while the instrument is not
// on-line through `output`, tells "The computer's copy of <where> now holds
// <what>." as TellNotWritten does; on-line it says nothing.
void TellIfNotWritten(Questions& questions, const MidiOutput& output, const QString& where,
                      const QString& what);

// The texts of the two messages.
QString NotConnectedText(const QString& action);
QString NotWrittenText(const QString& done);

}  // namespace carvelle
