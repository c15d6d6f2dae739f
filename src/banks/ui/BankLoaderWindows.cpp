/*
 * Creates the hidden windows through their Get functions and hands one and the same loader object
 * to the file readers and the library.
 */
#include "banks/ui/BankLoaderWindows.h"

#include "banks/ui/ADOSUP.h"
#include "banks/ui/M_REC.h"
#include "banks/ui/PstLoader.h"
#include "files/Ulm_FileL_Module.h"
#include "library/ProgramLists.h"

namespace carvelle {

void InstallBankLoaderWindows() {
  (void)M_REC::Get();
  PstLoader& loader = PstLoader::Get();
  Ulm_FileL_Module::SetBankLoader(&loader);
  SetProgramList(ProgramListKind::kBankLoader, &loader);
  Ulm_FileL_Module::SetOsUpdater([] { ADOSUP::Open(); });
}

}  // namespace carvelle
