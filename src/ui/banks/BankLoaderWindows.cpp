#include "ui/banks/BankLoaderWindows.h"

#include "format/SessionState.h"
#include "services/FileLoading.h"
#include "services/ProgramLists.h"
#include "ui/banks/ReceiveWindow.h"
#include "ui/banks/StagedBanksWindow.h"

namespace carvelle {

namespace {

// Stands for the bank loader window until a load needs it: staging banks
// makes the window, and a window not yet made has no programs selected.
class LoaderOnDemand final : public BankLoader, public ProgramListLink {
 public:
  void LoadBanksToBanks(const QByteArray& data, const QString& status, int bank) override {
    StagedBanksWindow::Get().LoadBanksToBanks(data, status, bank);
  }
  void LoadSysexToBanks(const QString& status, int bank) override {
    StagedBanksWindow::Get().LoadSysexToBanks(status, bank);
  }
  std::vector<ProgramRecord> SelectedPrograms(int bank) override {
    return StagedBanksWindow::Exists() ? StagedBanksWindow::Get().SelectedPrograms(bank)
                                       : std::vector<ProgramRecord>();
  }
  void Append(const ProgramRecord& program) override {
    if (StagedBanksWindow::Exists()) StagedBanksWindow::Get().Append(program);
  }
};

// The one stand-in of the session; it keeps nothing, so a renewal leaves
// the places it is installed in good.
LoaderOnDemand& Loader() { return SessionState::Of<LoaderOnDemand>(); }

}  // namespace

void InstallBankLoaderWindows() {
  (void)ReceiveWindow::Get();
  FileLoading::SetBankLoader(&Loader());
  SetProgramList(ProgramListKind::kBankLoader, &Loader());
}

}  // namespace carvelle
