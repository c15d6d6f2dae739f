#include "services/CategoryPopUp.h"

#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/MenuItem.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramMessages.h"

namespace CategoryPopUp {

namespace {

// Categories offered by the pop-up: 0..29 (the library's slot 30 is not).
constexpr int kMenuCategories = 30;
// Only the User and Factory banks can take a category here.
constexpr int64_t kLastCategoryBank = 7;
constexpr int64_t kLastProgram = 127;

}  // namespace

std::optional<int> PopCatMenu(const carvelle::Questions& questions,
                              const carvelle::CategoryNames& names, int64_t bank) {
  if (bank > kLastCategoryBank) return std::nullopt;
  carvelle::MenuItem menu;
  for (int i = 0; i < kMenuCategories; ++i) menu.AddItem(names.Name(i), i);
  const int category = questions.PopUpMenu(menu, 0);
  if (category < 0) return std::nullopt;
  return category;
}

std::optional<int> PopSlotCategoryMenu(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                                       carvelle::Questions& questions, carvelle::MidiOutput& output,
                                       carvelle::BankListSignals& bank_lists,
                                       const carvelle::CategoryNames& names, int64_t bank,
                                       int64_t program) {
  const std::optional<int> category = PopCatMenu(questions, names, bank);
  if (!category) return std::nullopt;
  // The row of a list always names a stored slot; anything else is refused.
  if (bank < 0 || program < 0 || program > kLastProgram) return std::nullopt;
  ProgramRecord& stored = banks[bank][program];
  stored.SetCat(*category);
  ProgramMessages::WriteOrStoreProgram(banks, undo, bank_lists, output, stored,
                                       static_cast<int>(bank), static_cast<int>(program));
  carvelle::TellIfNotWritten(questions, output, carvelle::FormatPrg(bank, program),
                             QStringLiteral("the new category"));
  return category;
}

}  // namespace CategoryPopUp
