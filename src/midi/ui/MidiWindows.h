#pragma once

class QMainWindow;

namespace carvelle {

// Creates the MIDI windows of the running program once MIDI has started:
// the MIDI setup window (hidden; shown by MIDI_Module::Show_MIDI_Setup and
// by a "MIDI Setup..." item of a "MIDI" menu added to `main_window`), and
// the activity lights and on-line indicator, placed in the main window's
// status bar and registered with the transport. Everything is owned by
// `main_window`.
void CreateMidiWindows(QMainWindow* main_window);

}  // namespace carvelle
