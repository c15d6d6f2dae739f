#pragma once

class QMenu;
class QWidget;

// What the running program needs of the transfer windows: the question box,
// the windows registered as the views of the transmit session and the
// write queue, and the handlers of the menu items that start transfers.
namespace carvelle {

// Installs the Yes/No question box (a QMessageBox over `parent`) and
// creates the transmit window, the write queue window and the write dialog
// (hidden until used).
void InstallTransferWindows(QWidget* parent);

// MIDI > Transmit Bank > "All Factory Presets": asks the factory presets
// question (Cancel, OK) and on OK runs the categorised factory command.
void TransmitFactoryPresets();

// Fills `menu` with the "Transmit Bank" items in their order: U-1..U-4,
// All User Banks, F-1..F-4, All Factory Presets, A-1..A-4 (disabled: the
// Add-on banks take no program dumps).
void AddTransmitBankItems(QMenu* menu);

}  // namespace carvelle
