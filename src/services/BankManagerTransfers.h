#pragma once

#include "io/ResourceFiles.h"

namespace carvelle {
class BankLoaderSignals;
class ReceiveSession;
class TransmitSession;
}  // namespace carvelle
namespace EditorMemory {
class ProgramBanks;
}
namespace FileChooser {
class Chooser;
}

namespace BankManagerTransfers {

// The bank manager's transfers of its current bank.
//   Writes stored bank `bank` into the same bank of the instrument through
//   the bank writes `transmit`. The Add-on banks take no program dumps: for
//   them nothing opens and the user is told so.
void TransmitStoredBank(carvelle::TransmitSession& transmit, int bank);
//   Opens the bank receive window of `receiver` for `bank` (receive code
//   bank + 1).
void ReceiveStoredBank(carvelle::ReceiveSession& receiver, int bank);
//   Saves bank `bank` of the stored `banks` as a program bank file through
//   the save dialog of `chooser`, suggesting "Zizirar I Bank U1" and so on.
void SaveStoredBank(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks,
                    int bank);
//   A program bank file chosen in the open dialog goes to the bank loader
//   `loader` with `bank` as its destination.
void LoadBankFile(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader, int bank);
//   An all-banks data file chosen in the open dialog goes to the bank
//   loader `loader`; the User banks of `banks` are saved as one through
//   the save dialog.
void LoadAllBanksFile(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader);
void SaveAllBanksFile(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks);
//   The factory presets that ship with the program (four banks) go to the
//   bank loader `loader` under the title "Factory Presets", proposed for
//   the Factory banks F1..F4, from the default banks of `files`. False when
//   no bank loader is connected to `loader`.
bool LoadFactoryPresets(carvelle::BankLoaderSignals& loader,
                               carvelle::ResourceFiles::Files& files);

}  // namespace BankManagerTransfers
