#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace carvelle {
class BankListSignals;
class Questions;
}  // namespace carvelle
namespace CategoryPopUp {

// The category pop-up of the rename dialog (code "RN"), the write dialog
// ("WR"), the add-to-library dialog ("AP") and the program lists ("BN").
// Banks above 7 (Add-on, offspring) get no menu. The menu offers categories
// 0..29 by their names and returns the choice, which the dialogs show; for
// "BN" the choice also becomes the category of the stored program (bank,
// program), which is then written into its slot of the instrument and
// announced on `bank_lists` (null for the dialogs' codes). Nothing when the
// menu was dismissed, not shown, or "BN" names no stored slot. A "BN" change
// stored while the instrument is off-line is told through `questions`.
// REQUIRES: `bank_lists` is not null for "BN".
std::optional<int> PopCatMenu(carvelle::Questions& questions, const QString& code, int64_t bank,
                              int64_t program, carvelle::BankListSignals* bank_lists);

}  // namespace CategoryPopUp
