// The main window's part in bank receives, the bank loader's file loads
// and the OS update.
#include <array>

#include "services/BankReceive.h"
#include "services/File_Manager.h"
#include "services/Files_Module.h"
#include "ui/app/EditX.h"
#include "ui/app/MenuEdit.h"
#include "ui/banks/BankLoaderWindows.h"
#include "ui/banks/M_REC.h"

namespace {

// The Receive Bank items and their receive codes.
struct ReceiveItem {
  const char* name;
  // Program banks take 1 to 12 in the order U, F, A; the three group items take 21 to 23, outside
  // that run.
  int code;
};
// The size is fixed by hand: one entry too many fails to compile, one too few leaves a last item
// with a null name and code 0.
constexpr std::array<ReceiveItem, 15> kReceiveItems = {{
    {"ReceiveBankProgramBankU1", 1},
    {"ReceiveBankProgramBankU2", 2},
    {"ReceiveBankProgramBankU3", 3},
    {"ReceiveBankProgramBankU4", 4},
    {"ReceiveBankAllBanks", 21},
    {"ReceiveBankProgramBankF1", 5},
    {"ReceiveBankProgramBankF2", 6},
    {"ReceiveBankProgramBankF3", 7},
    {"ReceiveBankProgramBankF4", 8},
    {"ReceiveBankAllFactoryBanks", 22},
    {"ReceiveBankProgramBankA1", 9},
    {"ReceiveBankProgramBankA2", 10},
    {"ReceiveBankProgramBankA3", 11},
    {"ReceiveBankProgramBankA4", 12},
    {"ReceiveBankAllAddonBanks", 23},
}};

}  // namespace

void EditX::AddReceiveAndLoaderHandlers() {
  carvelle::InstallBankLoaderWindows();
  MenuEdit* m = menu_;
  for (const ReceiveItem& item : kReceiveItems) {
    // Captured by value, so each handler keeps its own code after the loop ends:
    // ReceiveBankProgramBankF1 calls ShowMe(5).
    const int code = item.code;
    m->SetHandler(item.name, [code] { M_REC::ShowMe(code); });
  }
  m->SetHandler("FileLoadAllSynthData", [] { Files_Module::FLoad(Files_Module::kAllBanksData); });
  m->SetHandler("FileLoadSysexFile", [] {
    Files_Module::FLoad(Files_Module::kUserBanksSysex, QString(),
                         Files_Module::kOptionToBankLoader);
  });
  // One handler serves the whole item array and gets the bank as its argument; the load's result
  // is dropped, so nothing here reacts to it.
  m->SetArrayHandler("LoadProgramBanks",
                     [](int bank) { (void)File_Manager::LoadSingleBankAs(bank, QString()); });
}

// This and the two methods below keep no receive state: each fetches the receiver anew and passes
// its arguments on unchanged.
void EditX::ReceiveProgress(int value, const QString& status) {
  carvelle::Receiver().ReceiveProgress(value, status);
}

void EditX::Fire_Req(int type, int bank, int program) {
  carvelle::Receiver().Fire_Req(type, bank, program);
}

void EditX::CloseReceive() { carvelle::Receiver().CloseReceive(); }
