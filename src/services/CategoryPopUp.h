#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace CategoryPopUp {

// The category pop-up of the rename dialog (code "RN"), the write dialog
// ("WR") and the program lists ("BN"). Banks above 7 (Add-on, offspring)
// get no menu. The menu offers categories 0..29 by their names; the choice
// goes to the dialog that registered for `code` ("RN", "WR"), or, for "BN",
// becomes the category of the stored program (bank, program), which is then
// written into its slot of the instrument. A dismissed menu changes nothing.
void PopCatMenu(const QString& code, int64_t bank, int64_t program);
// The dialogs that show a category register here; nullptr removes one.
void SetCategoryReceiver(const QString& code, std::function<void(int category)> receiver);

}  // namespace CategoryPopUp
