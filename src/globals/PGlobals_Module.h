#pragma once

// Builds the table of the instrument's global settings.
namespace PGlobals_Module {

// Creates a new control for every index 0..100 of Global_Module::MprV and
// defines the 27 settings the instrument has (group 77, NRPN numbers
// 4102..4145). Draws and sends nothing; leaves Global_Module::MAIN_PAR
// alone. Called once, as the last step of the parameter-table build.
void ConstructMain();

}  // namespace PGlobals_Module
