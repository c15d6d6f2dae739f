#pragma once

#include <utility>
#include <vector>

#include "model/MenuItem.h"

class ProgramLibrary;
class ProgramRecord;
namespace EditorMemory {
class ProgramBanks;
}

// The rules of the layer library: which stored programs a list shows and
// how one layer of a stored program goes into the edit buffer.
namespace carvelle::LayerLibrary {

// A list entry: (bank 0..11, program 0..127) of the stored banks.
using Entry = std::pair<int, int>;

// The 128 programs of `bank`, in program order.
std::vector<Entry> BankEntries(int bank);
// Every program of the User and Factory banks (0..7) of `banks` whose
// category byte is `category`, bank by bank, program by program.
std::vector<Entry> CategoryEntries(const EditorMemory::ProgramBanks& banks, int category);
// The category menu: the names `library` gives categories 0..29, tagged
// with their numbers.
MenuItem CategoryMenu(const ProgramLibrary& library);
// Copies layer `from_layer` (0 A, 1 B) of the program `entry` of `banks` into
// layer `to_layer` of the edit buffer, keeping its A/B mode and split
// point, and sends the edit buffer as one dump with the undo step "Import
// Layer". The stored program is not changed. False (nothing done) for an
// entry outside the stored banks.
bool ImportLayer(const EditorMemory::ProgramBanks& banks, ProgramRecord& edit, const Entry& entry,
                 int from_layer, int to_layer);

}  // namespace carvelle::LayerLibrary
