#include "services/BankManagerTransfers.h"

#include "format/ProgramFormat.h"
#include "io/ProgramFiles.h"
#include "io/ResourceFiles.h"
#include "model/Question.h"
#include "services/BankLoaderSignals.h"
#include "services/BankNaming.h"
#include "services/BankReceive.h"
#include "services/BankTransmit.h"
#include "services/DataKindFiles.h"
#include "services/FileCommands.h"
#include "services/FileLoading.h"
#include "services/OutgoingBank.h"

// The library's entry points into the bank transfers and the bank loader.
namespace BankManagerTransfers {
namespace {

// DO NOT CHANGE: the framing of the shipped bank data and its size.
constexpr char kDataStart[] = "PX______Data>";
constexpr char kDataEnd[] = "<PX______Data";
constexpr int kPresetPrograms = 4 * 128;
// The factory presets go to the Factory banks F1..F4.
constexpr int kFactoryBanks = 4;

}  // namespace

void TransmitStoredBank(carvelle::TransmitSession& transmit, int bank) {
  if (bank < 0 || bank >= carvelle::kBankCount) return;
  if (bank >= carvelle::kWritableBanks) {
    transmit.questions().Tell(
        QString("%1 cannot be transmitted: the instrument takes programs only in the User and "
                "Factory banks.")
            .arg(carvelle::BankName(bank, carvelle::BankNameForm::kMenuName)));
    return;
  }
  OutgoingBank transfer(bank);
  transfer.WriteBank(transmit, bank, false);
}

void SaveStoredBank(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks,
                    int bank) {
  (void)FileCommands::SaveSingleBankAs(chooser, banks, bank, BankNaming::GetSynthBankName(bank));
}

void LoadBankFile(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader, int bank) {
  (void)FileCommands::LoadSingleBankAs(chooser, loader, bank, QString());
}

void LoadAllBanksFile(FileChooser::Chooser& chooser, carvelle::BankLoaderSignals& loader) {
  DataKindFiles::LoadKind(chooser, loader, DataKindFiles::kAllBanksData);
}

void SaveAllBanksFile(FileChooser::Chooser& chooser, const EditorMemory::ProgramBanks& banks) {
  DataKindFiles::SaveKind(chooser, banks, DataKindFiles::kAllBanksData);
}

void ReceiveStoredBank(carvelle::ReceiveSession& receiver, int bank) { receiver.ShowMe(bank + 1); }

bool LoadFactoryPresets(carvelle::BankLoaderSignals& loader,
                               carvelle::ResourceFiles::Files& files) {
  if (!loader.HasLoader()) return false;
  QByteArray data;
  // The end marker counts only where the 512th program ends, so a program
  // named like the marker cannot cut the presets short.
  if (!carvelle::TaggedRecords(QByteArray(kDataStart), QByteArray(kDataEnd),
                               DefaultBanksData(files), carvelle::kProgramSize, kPresetPrograms,
                               QStringLiteral("factory presets"), &data)
           .ok()) {
    return false;
  }
  loader.BanksLoaded(data, QStringLiteral("Factory Presets"), kFactoryBanks);
  return true;
}

}  // namespace BankManagerTransfers
