/*
 * Puts a confirmation question in front of the command that transmits all factory banks; any
 * answer other than OK ends here and nothing is sent.
 */
#include "ui/banks/TransferWindows.h"

#include "model/Question.h"
#include "services/BankTransmit.h"
#include "services/BankTransmitCommands.h"

namespace carvelle {

void TransmitFactoryPresets(TransmitSession& transmit, ResourceFiles::Files& files) {
  if (transmit.questions().Ask({QString::fromLatin1(BankTransmitCommands::kFactoryPresetsQuestion),
                                Choices::kCancelOk}) == Answer::kOk) {
    BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized(transmit, files);
  }
}

}  // namespace carvelle
