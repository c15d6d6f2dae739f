// The library's entry points into the bank transfers, the bank files and
// the bank loader.
#include "banks/BankClass.h"
#include "banks/BankReceive.h"
#include "banks/Bank_Module.h"
#include "files/File_Manager.h"
#include "files/Files_Module.h"
#include "files/Ulm_FileL_Module.h"
#include "library/NewLibrary_Module.h"
#include "model/ProgramFormat.h"
#include "model/ZZZZZ_MOKBox.h"
#include "resources/ResourceFiles.h"

namespace NewLibrary_Module {
namespace {

// DO NOT CHANGE: the framing of the shipped bank data and its size.
constexpr char kDataStart[] = "PX______Data>";
constexpr char kDataEnd[] = "<PX______Data";
constexpr int kPresetPrograms = 4 * 128;
// The factory presets go to the Factory banks F1..F4.
constexpr int kFactoryBanks = 4;

}  // namespace

void ProgLib_Receive_Bank(int bank) { carvelle::Receiver().ShowMe(bank + 1); }

bool ProgLib_Transmit_Bank(int bank) {
  if (bank < 0 || bank >= carvelle::kBankCount) return false;
  if (Bank_Module::IsAddOnBank(bank)) {
    ZZZZZ::MOKBox(QStringLiteral("The Add-On banks take no program dumps: ") + Bank_Name_Long(bank) +
                      " cannot be written into the instrument.",
                  false, true, false);
    return false;
  }
  BankClass object(bank);
  object.Write_Bank(bank, false);
  return true;
}

void ProgLib_Save_Bank(int bank) {
  (void)File_Manager::Save_Single_Bank_As(bank, QString::fromLatin1(SYNTH_NAME) + " Bank " + Bank_Name_Short(bank));
}

void ProgLib_Load_Bank(int bank) { (void)File_Manager::Load_Single_Bank_As(bank, QString()); }

void ProgLib_Load_ALL_Data() { Files_Module::F_LOAD(Files_Module::kAllBanksData); }

void ProgLib_Save_All_Data() { Files_Module::F_SAVE(Files_Module::kAllBanksData); }

bool ProgLib_Load_Factory_Presets() {
  carvelle::BankLoader* loader = Ulm_FileL_Module::BankLoaderWindow();
  if (loader == nullptr) return false;
  QByteArray data;
  // The end marker counts only where the 512th program ends, so a program
  // named like the marker cannot cut the presets short.
  if (!Ulm_FileL_Module::TaggedRecords(QByteArray(kDataStart), QByteArray(kDataEnd),
                                       zizirar_i_user(), carvelle::kProgramSize, kPresetPrograms,
                                       QStringLiteral("factory presets"), &data)
           .ok()) {
    return false;
  }
  loader->Load_BanksToBanks(data, QStringLiteral("Factory Presets"), kFactoryBanks);
  return true;
}

}  // namespace NewLibrary_Module
