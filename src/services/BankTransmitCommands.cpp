/*
 * Carries out the menu commands that write banks into the instrument. Each one checks or asks
 * first, then passes its banks on: the stored banks go through an OutgoingBank, the shipped
 * factory banks straight to ShowAndSend. A refusal or a declined question returns before any bank
 * is built.
 */
#include "services/BankTransmitCommands.h"

#include <vector>

#include "format/ResourceLayouts.h"
#include "io/ResourceFiles.h"
#include "model/BankNames.h"
#include "model/Question.h"
#include "services/BankTransmit.h"
#include "services/InstrumentCheck.h"
#include "services/OutgoingBank.h"

namespace BankTransmitCommands {
namespace {

namespace layout = carvelle::resource_layout;

constexpr int kFirstFactoryBank = 4;
constexpr int kLastWritableBank = 7;

// The four factory banks as they ship, each in a bank object of its own.
// A bank the shipped data does not cover stays without programs.
std::vector<OutgoingBank> ShippedFactoryBanks(carvelle::ResourceFiles::Files& files) {
  // The payload starts after the marker. Program k of bank i lies at i * kBankSize + k *
  // kProgramSize within it, so program 2 of the second bank starts at kBankSize + 2 *
  // kProgramSize.
  const QByteArray& file = DefaultBanksData(files);
  const QByteArray payload = file.mid(layout::kBankMarkerLength, layout::kBankPayloadSize);
  std::vector<OutgoingBank> banks;
  for (int i = 0; i < layout::kBanksInFile; ++i) {
    banks.emplace_back(kFirstFactoryBank + i);
    for (int k = 0; k < OutgoingBank::kPrograms; ++k) {
      const qsizetype offset = static_cast<qsizetype>(i) * layout::kBankSize +
                               static_cast<qsizetype>(k) * carvelle::kProgramSize;
      (void)banks.back().programs[static_cast<size_t>(k)].SetData(
          payload.mid(offset, carvelle::kProgramSize));
    }
  }
  return banks;
}

}  // namespace

void MenuTransmitBank(carvelle::TransmitSession& transmit, int bank) {
  // Tested before the instrument check, so an Add-on bank gets this message whether or not the
  // instrument is on-line.
  if (bank < 0 || bank > kLastWritableBank) {
    transmit.questions().Tell(
        carvelle::BankName(bank, carvelle::BankNameForm::kMenuName) +
        " cannot be written into the instrument: only the User and Factory banks take "
        "program dumps.");
    return;
  }
  // The computer already holds the bank: without the instrument there is
  // nothing to do, so say so before asking.
  if (!carvelle::CheckInstrument(transmit.questions(), transmit.output(),
                                 QStringLiteral("Transmit Bank")))
    return;
  const QString question =
      "This will replace " + carvelle::BankName(bank, carvelle::BankNameForm::kName) + ". Are you sure?";
  // Any answer other than Yes leaves the instrument bank as it is.
  if (transmit.questions().Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes)
    return;
  OutgoingBank object(bank);
  object.WriteBank(transmit, bank, true);
}

void MenuTransmitAllUser(carvelle::TransmitSession& transmit) {
  if (!carvelle::CheckInstrument(transmit.questions(), transmit.output(),
                                 QStringLiteral("Transmit All User Banks")))
    return;
  OutgoingBank object(0);
  object.WriteBanksUser(transmit, true);
}

void MenuTransmitAllFactoryBanksCategorized(carvelle::TransmitSession& transmit,
                                            carvelle::ResourceFiles::Files& files) {
  // There is no instrument check here: off-line, ShowAndSend stores the shipped programs in the
  // computer's copy of banks 4..7 instead.
  if (transmit.questions().Ask({QStringLiteral("Send Banks to ") + carvelle::kSynthName + "? ",
                                carvelle::Choices::kCancelOkNo}) != carvelle::Answer::kOk) {
    return;
  }
  // Shipped bank i goes to destination 4 + i, so the file must yield exactly four banks;
  // ShowAndSend refuses lists of unequal length.
  transmit.ShowAndSend(carvelle::TransmitSession::kAllFactory, ShippedFactoryBanks(files),
                       {4, 5, 6, 7}, true);
}

}  // namespace BankTransmitCommands
