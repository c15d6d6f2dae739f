// The library's entry points into the bank transfers and the bank loader.
#include "format/ProgramFormat.h"
#include "io/ProgramFiles.h"
#include "io/ResourceFiles.h"
#include "model/Question.h"
#include "services/BankReceive.h"
#include "services/FileCommands.h"
#include "services/FileLoading.h"
#include "services/Files_Module.h"
#include "services/NewLibrary_Module.h"
#include "services/OutgoingBank.h"

namespace NewLibrary_Module {
namespace {

// DO NOT CHANGE: the framing of the shipped bank data and its size.
constexpr char kDataStart[] = "PX______Data>";
constexpr char kDataEnd[] = "<PX______Data";
constexpr int kPresetPrograms = 4 * 128;
// The factory presets go to the Factory banks F1..F4.
constexpr int kFactoryBanks = 4;
// Files_Module's kind of the all-banks data file.
constexpr int kAllBanksData = 6;

}  // namespace

void ProgLibTransmitBank(int bank) {
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  if (bank >= carvelle::kWritableBanks) {
    carvelle::Tell(QString("%1 cannot be transmitted: the instrument takes programs only in the User and "
                           "Factory banks.")
                       .arg(BankNameLong(bank)));
    return;
  }
  OutgoingBank transfer(bank);
  transfer.WriteBank(bank, false);
}

QString SavedBankName(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kSynthFile); }

void ProgLibSaveBank(int bank) { (void)FileCommands::SaveSingleBankAs(bank, SavedBankName(bank)); }

void ProgLibLoadBank(int bank) { (void)FileCommands::LoadSingleBankAs(bank, QString()); }

void ProgLibLoadAllData() { Files_Module::FLoad(kAllBanksData); }

void ProgLibSaveAllData() { Files_Module::FSave(kAllBanksData); }

void ProgLibReceiveBank(int bank) { carvelle::Receiver().ShowMe(bank + 1); }

bool ProgLibLoadFactoryPresets() {
  carvelle::BankLoader* loader = FileLoading::BankLoaderWindow();
  if (loader == nullptr) return false;
  QByteArray data;
  // The end marker counts only where the 512th program ends, so a program
  // named like the marker cannot cut the presets short.
  if (!carvelle::TaggedRecords(QByteArray(kDataStart), QByteArray(kDataEnd),
                                       zizirar_i_user(), carvelle::kProgramSize, kPresetPrograms,
                                       QStringLiteral("factory presets"), &data)
           .ok()) {
    return false;
  }
  loader->LoadBanksToBanks(data, QStringLiteral("Factory Presets"), kFactoryBanks);
  return true;
}

}  // namespace NewLibrary_Module
