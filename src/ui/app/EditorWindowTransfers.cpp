// The main window's part in bank receives, the bank loader's file loads
// and the OS update.
#include <array>

#include "services/DataKindFiles.h"
#include "services/FileCommands.h"
#include "services/Session.h"
#include "ui/app/EditorWindow.h"
#include "ui/app/MainMenuBar.h"
#include "ui/app/WindowConnections.h"
#include "ui/banks/ReceiveWindow.h"

namespace {

// The Receive Bank items and their receive codes.
struct ReceiveItem {
  // This must match the menu item's name exactly, as it is the key under which the handler is set.
  const char* name;
  // Single banks count from 1 here: 1..4 for U, 5..8 for F, 9..12 for A, and 21..23 for the three
  // whole groups. The transmit items use an index from 0, so U1 is 1 here but 0 there.
  int code;
};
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

// Connects the loader and receive windows to their signals before setting any handler, so that a
// load or receive started from the menu finds its listeners in place. The receive window is
// therefore already fetched here, not at the first choice of an item.
void EditorWindow::AddReceiveAndLoaderHandlers() {
  carvelle::BankLoaderSignals& loader = session_.bank_loader();
  FileChooser::Chooser& chooser = session_.file_chooser();
  carvelle::ConnectBankLoaderWindow(
      windows_, session_.midi(), chooser, loader, session_.bank_signals(), session_.staging(),
      session_.library(), session_.transmit(), session_.questions(), session_.edit_buffer());
  carvelle::ReceiveSession& receiver = session_.receiver();
  carvelle::ConnectReceiveWindow(receiver, ReceiveWindow::Get(windows_, receiver));
  MainMenuBar* m = menu_;
  for (const ReceiveItem& item : kReceiveItems) {
    // The handler keeps its own copy of the code and so does not depend on the table entry.
    const int code = item.code;
    m->SetHandler(item.name,
                  [this, &receiver, code] { ReceiveWindow::ShowMe(windows_, receiver, code); });
  }
  // The load is given the loader's signals, not the banks that saving takes.
  m->SetHandler("FileLoadAllSynthData", [&chooser, &loader] {
    DataKindFiles::LoadKind(chooser, loader, DataKindFiles::kAllBanksData);
  });
  m->SetHandler("FileLoadSysexFile", [&chooser, &loader] {
    DataKindFiles::LoadKind(chooser, loader, DataKindFiles::kUserBanksSysex, QString(),
                            DataKindFiles::kOptionToBankLoader);
  });
  m->SetArrayHandler("LoadProgramBanks", [&chooser, &loader](int bank) {
    (void)FileCommands::LoadSingleBankAs(chooser, loader, bank, QString());
  });
}
