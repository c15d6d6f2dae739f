#pragma once

#include <QString>

#include "model/Question.h"

// The one check of every action the user starts that needs the instrument
// (sending or receiving banks and programs, requests, Poll, the OS update,
// the sample list). It reads the on-line state of the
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

// Tells the user that `done` (e.g. "You are now editing the snapshot
// \"Pad\".") was done on the computer only and nothing was sent to the
// instrument.
void TellNotSent(Questions& questions, const QString& done);

// Tells the user that the instrument, not connected, was not asked for its
// current program and that `done` (e.g. "Copy Program copies the program
// you are editing.") takes the program being edited instead.
void TellNotAsked(Questions& questions, const QString& done);

// The texts of the messages.
QString NotConnectedText(const QString& action);
QString NotWrittenText(const QString& done);
QString NotAskedText(const QString& done);
QString NotSentText(const QString& done);
// NotConnectedText for an action of MIDI Setup itself, which says what to
// do there rather than pointing to it: pick the instrument's port, or
// (`midi_service` false: none, or one that found no MIDI) that no MIDI
// service was found.
QString NotConnectedInSetupText(const QString& action, bool midi_service);

}  // namespace carvelle
