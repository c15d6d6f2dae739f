#pragma once

#include "io/ResourceFiles.h"

namespace carvelle {
class ReceiveSession;
}  // namespace carvelle
namespace FileChooser {
class Chooser;
}

namespace BankManagerTransfers {

// The bank manager's transfers of its current bank.
//   Writes stored bank `bank` into the same bank of the instrument through
//   the bank transmit window. The Add-on banks take no program dumps: for
//   them nothing opens and the user is told so.
void ProgLibTransmitBank(int bank);
//   Opens the bank receive window of `receiver` for `bank` (receive code
//   bank + 1).
void ProgLibReceiveBank(carvelle::ReceiveSession& receiver, int bank);
//   Saves stored bank `bank` as a program bank file through the save
//   dialog of `chooser`, suggesting "Zizirar I Bank U1" and so on.
void ProgLibSaveBank(FileChooser::Chooser& chooser, int bank);
//   A program bank file chosen in the open dialog goes to the bank loader
//   with `bank` as its destination.
void ProgLibLoadBank(FileChooser::Chooser& chooser, int bank);
//   An all-banks data file chosen in the open dialog goes to the bank
//   loader; the User banks are saved as one through the save dialog.
void ProgLibLoadAllData(FileChooser::Chooser& chooser);
void ProgLibSaveAllData(FileChooser::Chooser& chooser);
//   The factory presets that ship with the program (four banks) go to the
//   bank loader under the title "Factory Presets", proposed for the Factory
//   banks F1..F4, from the default banks of `files`. False when no bank
//   loader is there.
bool ProgLibLoadFactoryPresets(carvelle::ResourceFiles::Files& files);

}  // namespace BankManagerTransfers
