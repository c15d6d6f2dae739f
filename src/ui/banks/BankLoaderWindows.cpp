#include "ui/banks/BankLoaderWindows.h"

#include "format/SessionState.h"
#include "services/FileLoading.h"
#include "ui/banks/ReceiveWindow.h"
#include "ui/banks/StagedBanksWindow.h"

namespace carvelle {

namespace {

// Stands for the bank loader window until a load needs it: staging banks
// makes the window, and a window not yet made has no programs selected.
class LoaderOnDemand final : public BankLoader {
 public:
  void LoadBanksToBanks(const QByteArray& data, const QString& status, int bank) override {
    StagedBanksWindow::Get().LoadBanksToBanks(data, status, bank);
  }
  void LoadSysexToBanks(const QString& status, int bank) override {
    StagedBanksWindow::Get().LoadSysexToBanks(status, bank);
  }
};

// The one stand-in of the session; it keeps nothing, so a renewal leaves
// the places it is installed in good.
LoaderOnDemand& Loader() { return SessionState::Of<LoaderOnDemand>(); }

}  // namespace

void InstallBankLoaderWindows() {
  (void)ReceiveWindow::Get();
  FileLoading::SetBankLoader(&Loader());
}

}  // namespace carvelle
