/*
 * Lists stored programs as bank and program pairs, by bank or by category, and copies one layer of
 * such a program into an edit record. Pairs from either list suit ImportLayer, which still checks
 * them before indexing the banks. Nothing is kept between calls.
 */
#include "services/LayerLibrary.h"

#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "services/ProgramLibrary.h"

namespace carvelle::LayerLibrary {

namespace {

constexpr int kPrograms = 128;
constexpr int kBanks = 12;
constexpr int kSearchedBanks = 8;  // User and Factory
constexpr int kMenuCategories = 30;

}  // namespace

std::vector<Entry> BankEntries(int bank) {
  std::vector<Entry> entries;
  if (bank < 0 || bank >= kBanks) return entries;
  for (int program = 0; program < kPrograms; ++program) entries.emplace_back(bank, program);
  return entries;
}

std::vector<Entry> CategoryEntries(const EditorMemory::ProgramBanks& banks, int category) {
  std::vector<Entry> entries;
  for (int bank = 0; bank < kSearchedBanks; ++bank) {
    for (int program = 0; program < kPrograms; ++program) {
      if (banks[static_cast<size_t>(bank)][static_cast<size_t>(program)].Cat() == category) {
        entries.emplace_back(bank, program);
      }
    }
  }
  return entries;
}

MenuItem CategoryMenu(const ProgramLibrary& library) {
  MenuItem root;
  for (int c = 0; c < kMenuCategories; ++c) {
    root.AddItem(library.category_names[static_cast<size_t>(c)], c);
  }
  return root;
}

bool ImportLayer(const EditorMemory::ProgramBanks& banks, ProgramRecord& edit, const Entry& entry,
                 int from_layer, int to_layer) {
  const auto [bank, program] = entry;
  // Bank 11 with program 127 is the last pair let through to the indexing; bank 12 or program 128
  // is refused.
  if (bank < 0 || bank >= kBanks || program < 0 || program >= kPrograms) return false;
  const ProgramRecord& source = banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  // The target layer comes first here, the reverse of this function's own parameter order.
  edit.ImportLayerFromProgram(to_layer, from_layer, source, true);
  return true;
}

}  // namespace carvelle::LayerLibrary
