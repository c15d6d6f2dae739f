#pragma once

#include <QObject>
#include <QString>

namespace carvelle {

// Starts MIDI for the running program: opens the system's MIDI service
// (owned by `owner`, which must live until quit) and runs
// Module_MIDI::MIDI_INITIALIZE over it. Returns an empty text when MIDI
// works; otherwise the message to show the user once (MIDI is then
// unavailable and the program works offline).
[[nodiscard]] QString StartMidi(QObject* owner);

}  // namespace carvelle
