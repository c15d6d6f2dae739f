#pragma once

#include "io/ResourceFiles.h"

// The factory presets command of the main window's menu. (The transfer
// windows are connected to their sessions in the composition root.)
namespace carvelle {

class TransmitSession;

// MIDI > Transmit Bank > "All Factory Presets": asks the factory presets
// question (Cancel, OK) and on OK runs the categorised factory command
// with the default banks of `files`, through the bank writes `transmit`.
void TransmitFactoryPresets(TransmitSession& transmit, ResourceFiles::Files& files);

}  // namespace carvelle
