#pragma once

class QWidget;

namespace carvelle {

// Readies the MIDI setup window of the running program once MIDI has
// started: MIDI_IO::Show_MIDI_Setup makes it when first called, and
// shows it. It is owned by `owner` (the main window), whose top frame
// carries the activity lights and the on-line indicator.
void CreateMidiWindows(QWidget* owner);

}  // namespace carvelle
