#pragma once

class QWidget;

namespace carvelle {

// Creates the MIDI setup window of the running program once MIDI has
// started, hidden; MIDI_Module::Show_MIDI_Setup shows it. It is owned by
// `owner` (the main window), whose top frame carries the activity lights
// and the on-line indicator.
void CreateMidiWindows(QWidget* owner);

}  // namespace carvelle
