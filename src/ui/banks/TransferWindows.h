#pragma once

// What the running program needs of the transfer windows: the windows
// registered as the views of the transmit session and the write queue, and
// the factory presets command of the main window's menu.
namespace carvelle {

// Creates the transmit window, the write queue window and the write dialog
// (hidden until used).
void InstallTransferWindows();

// MIDI > Transmit Bank > "All Factory Presets": asks the factory presets
// question (Cancel, OK) and on OK runs the categorised factory command.
void TransmitFactoryPresets();

}  // namespace carvelle
