#pragma once

namespace carvelle {

// Creates the bank loader window (hidden until a load shows it) and
// registers it as the file readers' bank loader and as the library's bank
// loader list, and registers the OS update window's opener
// (Ulm_FileL_Module::OSUPDATER). Called once by the main window.
void InstallBankLoaderWindows();

}  // namespace carvelle
