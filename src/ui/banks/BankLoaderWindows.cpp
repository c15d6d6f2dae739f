#include "ui/banks/BankLoaderWindows.h"

#include "format/SessionState.h"
#include "services/ProgramLists.h"
#include "services/Ulm_FileL_Module.h"
#include "ui/banks/ADOSUP.h"
#include "ui/banks/M_REC.h"
#include "ui/banks/PstLoader.h"

namespace carvelle {

namespace {

// Stands for the bank loader window until a load needs it: staging banks
// makes the window, and a window not yet made has no programs selected.
class LoaderOnDemand final : public BankLoader, public ProgramListLink {
 public:
  void LoadBanksToBanks(const QByteArray& data, const QString& status, int bank) override {
    PstLoader::Get().LoadBanksToBanks(data, status, bank);
  }
  void LoadSysexToBanks(const QString& status, int bank) override {
    PstLoader::Get().LoadSysexToBanks(status, bank);
  }
  std::vector<PX_program> SelectedPrograms(int bank) override {
    return PstLoader::Exists() ? PstLoader::Get().SelectedPrograms(bank) : std::vector<PX_program>();
  }
  void Append(const PX_program& program) override {
    if (PstLoader::Exists()) PstLoader::Get().Append(program);
  }
};

// The one stand-in of the session; it keeps nothing, so a renewal leaves
// the places it is installed in good.
LoaderOnDemand& Loader() { return SessionState::Of<LoaderOnDemand>(); }

}  // namespace

void InstallBankLoaderWindows() {
  (void)M_REC::Get();
  Ulm_FileL_Module::SetBankLoader(&Loader());
  SetProgramList(ProgramListKind::kBankLoader, &Loader());
  Ulm_FileL_Module::SetOsUpdater([] { ADOSUP::Open(); });
}

}  // namespace carvelle
