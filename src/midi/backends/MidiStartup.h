#pragma once

#include <QObject>
#include <QString>

#include "model/Status.h"

namespace carvelle {

// Starts MIDI for the running program: opens the system's MIDI service
// (owned by `owner`, which must live until quit) and runs
// Module_MIDI::MIDI_INITIALIZE over it. When MIDI does not work, fails with
// the message to show the user once (MIDI is then unavailable and the
// program works offline).
Status StartMidi(QObject* owner);

}  // namespace carvelle
