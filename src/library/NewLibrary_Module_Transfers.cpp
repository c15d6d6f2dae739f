// The library's entry points into the bank receive and the bank loader.
#include "banks/BankReceive.h"
#include "files/Ulm_FileL_Module.h"
#include "library/NewLibrary_Module.h"
#include "model/ProgramFormat.h"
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
