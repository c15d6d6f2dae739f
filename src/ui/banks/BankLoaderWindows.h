#pragma once

namespace carvelle {

// Registers the bank loader window as the file readers' bank loader (the
// window is made, and shown, by the first load that stages banks there).
// Called once by the main window.
void InstallBankLoaderWindows();

}  // namespace carvelle
