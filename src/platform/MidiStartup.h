#pragma once

#include <QObject>

#include "format/Status.h"
#include "midi/MidiService.h"

namespace carvelle {

// The system's MIDI service for the running program, owned by `owner`
// (which must live until quit). On a system without MIDI it is there but
// not available; starting MIDI over it then fails.
MidiService* NewSystemMidiService(QObject* owner);

// The result of starting MIDI over `service`: `started`, with the
// backend's own last error on a new line when starting failed and the
// backend has one to add. This is the message the user sees once (MIDI is
// then unavailable and the program works offline).
Status ExplainMidiStart(const Status& started, const MidiService& service);

}  // namespace carvelle
