#pragma once

#include <QString>

#include <cstdint>
#include <optional>

class UndoHistory;
namespace EditorMemory {
class ProgramBanks;
}
namespace carvelle {
class BankListSignals;
class CategoryNames;
class MidiOutput;
class Questions;
}  // namespace carvelle

namespace CategoryPopUp {

// The category pop-up of the rename dialog (code "RN"), the write dialog
// ("WR"), the add-to-library dialog ("AP") and the program lists ("BN").
// Banks above 7 (Add-on, offspring) get no menu. The menu offers categories
// 0..29 by their `names` and returns the choice, which the dialogs show.
// Nothing when the menu was dismissed or not shown. The menu opens through
// `questions`.
std::optional<int> PopCatMenu(const carvelle::Questions& questions,
                              const carvelle::CategoryNames& names, int64_t bank);

// The program lists' pop-up ("BN"): the choice also becomes the category of
// program (bank, program) of `banks`, which is then written into its slot
// of the instrument through `output` and announced on `bank_lists`. Nothing
// when the menu was dismissed, not shown, or (bank, program) names no
// stored slot. A change stored while the instrument is off-line is told
// through `questions`; a write resets the edit buffer's undo history `undo`.
std::optional<int> PopSlotCategoryMenu(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                                       carvelle::Questions& questions, carvelle::MidiOutput& output,
                                       carvelle::BankListSignals& bank_lists,
                                       const carvelle::CategoryNames& names, int64_t bank,
                                       int64_t program);

}  // namespace CategoryPopUp
