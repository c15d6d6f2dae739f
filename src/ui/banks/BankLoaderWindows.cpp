#include "ui/banks/BankLoaderWindows.h"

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
  void Load_BanksToBanks(const QByteArray& data, const QString& status, int bank) override {
    PstLoader::Get().Load_BanksToBanks(data, status, bank);
  }
  void Load_SysexToBanks(const QString& status, int bank) override {
    PstLoader::Get().Load_SysexToBanks(status, bank);
  }
  std::vector<PX_program> SelectedPrograms(int bank) override {
    return PstLoader::Exists() ? PstLoader::Get().SelectedPrograms(bank) : std::vector<PX_program>();
  }
  void Append(const PX_program& program) override {
    if (PstLoader::Exists()) PstLoader::Get().Append(program);
  }
};

LoaderOnDemand loader_on_demand;

}  // namespace

void InstallBankLoaderWindows() {
  (void)M_REC::Get();
  Ulm_FileL_Module::SetBankLoader(&loader_on_demand);
  SetProgramList(ProgramListKind::kBankLoader, &loader_on_demand);
  Ulm_FileL_Module::SetOsUpdater([] { ADOSUP::Open(); });
}

}  // namespace carvelle
