#include "ui/banks/TransferWindows.h"

#include "model/Question.h"
#include "services/BankTransmit.h"
#include "services/BankTransmitCommands.h"
#include "services/WinPrgSendQueue.h"
#include "ui/banks/TransmitWindow.h"
#include "ui/banks/WinPrgSend.h"

namespace carvelle {

void InstallTransferWindows() {
  // The windows live for the whole run; the sessions are told their views
  // at every install, so a session brought back to its start-up state (a
  // fresh main window) finds them again. The write dialog is made when it
  // is first opened.
  Transmitter().SetView(&TransmitWindow::Get());
  WriteQueue().SetView(&WinPrgSend::Get());
}

void TransmitFactoryPresets() {
  if (Ask({QString::fromLatin1(BankTransmitCommands::kFactoryPresetsQuestion),
           Choices::kCancelOk}) == Answer::kOk) {
    BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized();
  }
}

}  // namespace carvelle
