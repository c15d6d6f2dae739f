#include "ui/banks/TransferWindows.h"

#include "model/Question.h"
#include "services/BankTransmitCommands.h"

namespace carvelle {

void TransmitFactoryPresets(ResourceFiles::Files& files) {
  if (Ask({QString::fromLatin1(BankTransmitCommands::kFactoryPresetsQuestion),
           Choices::kCancelOk}) == Answer::kOk) {
    BankTransmitCommands::MenuTransmitAllFactoryBanksCategorized(files);
  }
}

}  // namespace carvelle
