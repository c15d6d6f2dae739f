#pragma once

class QWidget;

// What the running program needs of the transfer windows: the question box,
// the windows registered as the views of the transmit session and the
// write queue, and the factory presets command of the main window's menu.
namespace carvelle {

// Installs the Yes/No question box (a QMessageBox over `parent`) and
// creates the transmit window, the write queue window and the write dialog
// (hidden until used).
void InstallTransferWindows(QWidget* parent);

// MIDI > Transmit Bank > "All Factory Presets": asks the factory presets
// question (Cancel, OK) and on OK runs the categorised factory command.
void TransmitFactoryPresets();

}  // namespace carvelle
