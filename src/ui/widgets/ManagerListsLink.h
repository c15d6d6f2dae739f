#pragma once

#include <QObject>

class LibraryProgramList;
class BankProgramList;
namespace ProgramListViews {
struct ListState;
}

namespace carvelle {

// Passes the list updates (carvelle::BankListSignals) on to the bank
// manager window's two lists. Stored-bank changes repaint the bank
// list whatever bank it shows; a view mode gives both lists its row height
// (ProgramListViews::RowHeightOfMode), then announces it (RowHeightChanged)
// so that the window shows the library's current category again. Both act
// only while `list_views`.bank_manager_made is True. The lists and
// `list_views` must outlive the link.
class ManagerListsLink : public QObject {
  Q_OBJECT

 public:
  ManagerListsLink(BankProgramList* bank_list, LibraryProgramList* library_list,
                   const ProgramListViews::ListState& list_views);
  ~ManagerListsLink() override = default;
  ManagerListsLink(const ManagerListsLink&) = delete;
  ManagerListsLink& operator=(const ManagerListsLink&) = delete;

  void UpdateProgramBanks(int bank);
  void ChangeView(int mode);

 signals:
  void RowHeightChanged();

 private:
  BankProgramList* bank_list_;
  LibraryProgramList* library_list_;
  const ProgramListViews::ListState& list_views_;
};

}  // namespace carvelle
