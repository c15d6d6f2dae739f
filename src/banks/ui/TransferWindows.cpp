#include "banks/ui/TransferWindows.h"

#include <QMessageBox>
#include <QPointer>

#include "banks/BankTransmit.h"
#include "banks/WinPrgSendQueue.h"
#include "banks/Window_Menus.h"
#include "banks/ui/M_TRN.h"
#include "banks/ui/WinPrgSend.h"
#include "model/Declaration_Module.h"
#include "model/ZZZZZ_MOKBox.h"

namespace carvelle {

void InstallTransferWindows(QWidget* parent) {
  QPointer<QWidget> owner(parent);
  ZZZZZ::SetYesNoHandler([owner](const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Carvelle"), text, QMessageBox::Yes | QMessageBox::No,
                    owner.data());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
  });
  // The windows live for the whole run; the sessions are told their views
  // at every install, so a session brought back to its start-up state (a
  // fresh main window) finds them again. The write dialog is made when it
  // is first opened.
  Transmitter().SetView(&M_TRN::Get());
  WriteQueue().SetView(&WinPrgSend::Get());
}

void TransmitFactoryPresets() {
  ZZZZZ::MOKBox(QString::fromLatin1(Window_Menus::kFactoryPresetsQuestion), true, true, false);
  if (Declaration_Module::OKSelect == 1) Window_Menus::Menu_Transmit_All_Factory_Banks_Categorized();
}

}  // namespace carvelle
