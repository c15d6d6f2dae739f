#pragma once

#include "io/ResourceFiles.h"

namespace carvelle {
class TransmitSession;
}  // namespace carvelle

// The main window's commands that write the stored banks into the
// instrument, each through the bank writes `transmit`.
namespace BankTransmitCommands {

// Asks "This will replace User Bank 3. Are you sure?" (Yes/No) and on Yes
// writes the stored bank into the instrument bank of the same number through
// the transmit window. The Add-on banks (8..11) take no program dumps: for
// them the user is told so and nothing is asked or sent. Returns when the
// window has closed.
void MenuTransmitBank(carvelle::TransmitSession& transmit, int bank);
// Writes the stored User banks U1..U4 (no question: Start confirms).
void MenuTransmitAllUser(carvelle::TransmitSession& transmit);
// Asks "Send Banks to Zizirar I? " (Cancel, NO, OK). Only OK goes on: the
// categorised factory programs that ship with the program are written into
// F1..F4; the stored factory banks take each program as it is sent, so a
// transfer closed early, NO or Cancel leave them as they were. The programs
// come from the default banks of `files`.
void MenuTransmitAllFactoryBanksCategorized(carvelle::TransmitSession& transmit,
                                            carvelle::ResourceFiles::Files& files);

// "Factory Programs F1 to F4 will be replaced with categorized factory
// programs.": the question the menu items ask before the command above.
inline constexpr char kFactoryPresetsQuestion[] =
    "Factory Programs F1 to F4 will be replaced with categorized factory programs.";

}  // namespace BankTransmitCommands
