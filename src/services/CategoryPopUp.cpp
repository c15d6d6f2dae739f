#include "services/CategoryPopUp.h"

#include "model/BankNames.h"
#include "model/CategoryNames.h"
#include "model/EditorMemory.h"
#include "model/MenuItem.h"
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

std::optional<int> PopCatMenu(carvelle::Questions& questions, const QString& code, int64_t bank,
                              int64_t program, carvelle::BankListSignals* bank_lists) {
  if (bank > kLastCategoryBank) return std::nullopt;
  carvelle::MenuItem menu;
  for (int i = 0; i < kMenuCategories; ++i) menu.AddItem(carvelle::CategoryName(i), i);
  const int category = carvelle::PopUpMenu(menu, 0);
  if (category < 0) return std::nullopt;
  if (code == QLatin1String("BN")) {
    // The row of a list always names a stored slot; anything else is refused.
    if (bank < 0 || program < 0 || program > kLastProgram) return std::nullopt;
    Q_ASSERT(bank_lists != nullptr);
    ProgramRecord& stored = EditorMemory::State().stored_banks[bank][program];
    stored.SetCat(category);
    ProgramMessages::WriteOrStoreProgram(*bank_lists, stored, static_cast<int>(bank),
                                         static_cast<int>(program));
    carvelle::TellIfNotWritten(questions, carvelle::FormatPrg(bank, program),
                               QStringLiteral("the new category"));
  }
  return category;
}

}  // namespace CategoryPopUp
