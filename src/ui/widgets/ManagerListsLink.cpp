/*
 * Forwards stored-bank and view-mode changes to the manager's program lists, as long as those
 * lists are in use.
 */
#include "ui/widgets/ManagerListsLink.h"

#include "services/ProgramListViews.h"
#include "ui/widgets/BankProgramList.h"
#include "ui/widgets/LibraryProgramList.h"

namespace carvelle {

// The state is held by reference, so both methods read the flag as it is at the time of each call.
ManagerListsLink::ManagerListsLink(BankProgramList* bank_list, LibraryProgramList* library_list,
                                   const ProgramListViews::ListState& list_views)
    : bank_list_(bank_list), library_list_(library_list), list_views_(list_views) {}

void ManagerListsLink::UpdateProgramBanks(int) {
  if (list_views_.bank_manager_made) bank_list_->RefreshMe();
}

void ManagerListsLink::ChangeView(int mode) {
  if (!list_views_.bank_manager_made) return;
  const int row_height = ProgramListViews::RowHeightOfMode(mode);
  bank_list_->SetDefaultRowHeight(row_height);
  library_list_->SetDefaultRowHeight(row_height);
  // Comes last so that receivers find both lists already at the new row height.
  emit RowHeightChanged();
}

}  // namespace carvelle
