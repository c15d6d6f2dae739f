/*
 * Runs the bank transmit commands and turns slot numbers and list selections into text or numbers.
 * The commands test and ask first and return at the first refusal, so nothing is sent until every
 * check has passed. Single-bank and User transfers go through an OutgoingBank, while the shipped
 * factory programs are built into banks here and go straight to the transmitter. The range
 * functions only read their input.
 */
#include "services/Window_Menus.h"

#include <algorithm>
#include <cmath>

#include "format/ResourceLayouts.h"
#include "io/ResourceFiles.h"
#include "model/BankNames.h"
#include "model/Declaration_Module.h"
#include "model/Question.h"
#include "services/BankTransmit.h"
#include "services/Declaration_Module_Shell.h"
#include "services/InstrumentCheck.h"
#include "services/NewLibrary_Module.h"
#include "services/OutgoingBank.h"

namespace Window_Menus {
namespace {

namespace layout = carvelle::resource_layout;

// Banks 0..3 are User, 4..7 Factory and 8..11 Add-on; these constants mark the edges of those
// groups.
constexpr int kFirstFactoryBank = 4;
constexpr int kLastWritableBank = 7;
constexpr int kLastStoredBank = 11;
constexpr int kLastSlot = 127;

// Indexes PX_PROG without a range check, so callers must clamp both numbers first.
QString EndText(int bank, int slot) {
  return Declaration_Module::FormatPrg(bank, slot) + "  " +
         Declaration_Module::State().PX_PROG[static_cast<size_t>(bank)][static_cast<size_t>(slot)].trimName();
}

// The four factory banks as they ship, each in a bank object of its own.
// A bank the shipped data does not cover stays without programs.
std::vector<OutgoingBank> ShippedFactoryBanks() {
  const QByteArray& file = zizirar_i_user();
  // Skips the marker at the front, so the offsets below count from the first program of the first
  // bank.
  const QByteArray payload = file.mid(layout::kBankMarkerLength, layout::kBankPayloadSize);
  std::vector<OutgoingBank> banks;
  for (int i = 0; i < layout::kBanksInFile; ++i) {
    banks.emplace_back(kFirstFactoryBank + i);
    for (int k = 0; k < OutgoingBank::kPrograms; ++k) {
      // Programs lie back to back: program 2 of the second bank starts at kBankSize + 2 *
      // kProgramSize. Past the end of the data mid() gives a short or empty array, and the result
      // of SetData is ignored so that the loop goes on to the next program.
      const qsizetype offset = static_cast<qsizetype>(i) * layout::kBankSize +
                               static_cast<qsizetype>(k) * carvelle::kProgramSize;
      (void)banks.back().PRG[static_cast<size_t>(k)].SetData(payload.mid(offset, carvelle::kProgramSize));
    }
  }
  return banks;
}

}  // namespace

void MenuTransmitBank(int bank) {
  if (bank < 0 || bank > kLastWritableBank) {
    carvelle::Tell(carvelle::BankName(bank, carvelle::BankNameForm::kName) +
                   " cannot be written into the instrument: only the User and Factory banks take "
                   "program dumps.");
    return;
  }
  // The computer already holds the bank: without the instrument there is
  // nothing to do, so say so before asking.
  if (!carvelle::CheckInstrument(QStringLiteral("Transmit Bank"))) return;
  const QString question =
      "This will replace " + carvelle::BankName(bank, carvelle::BankNameForm::kName) + ". Are you sure?";
  if (carvelle::Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes) return;
  OutgoingBank object(bank);
  object.WriteBank(bank, true);
}

void MenuTransmitAllUser() {
  if (!carvelle::CheckInstrument(QStringLiteral("Transmit All User Banks"))) return;
  OutgoingBank object(0);
  object.WriteBanksUser(true);
}

void MenuTransmitAllFactoryBanksCategorized() {
  if (carvelle::Ask({QStringLiteral("Send Banks to ") + NewLibrary_Module::SYNTH_NAME + "? ",
                     carvelle::Choices::kCancelOkNo}) != carvelle::Answer::kOk) {
    return;
  }
  // The list names the destinations in the order ShippedFactoryBanks builds its banks, 4 + i; both
  // must change together.
  carvelle::Transmitter().ShowAndSend(carvelle::TransmitSession::kAllFactory, ShippedFactoryBanks(),
                                      {4, 5, 6, 7}, true);
}

QString GetBankName(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kLabel); }

QString GetSynthBankName(int bank) { return carvelle::BankName(bank, carvelle::BankNameForm::kSynthFile); }

// Clamping comes before the comparison as well as the lookups: slots -3 and 0 of one bank both
// become 0 and give a single label. Slots 4 and 5 are joined by " and ", slots 4 and 9 by "... to
// ".
QString StringProgramRange(int first_bank, int first_slot, int last_bank, int last_slot) {
  auto bank_of = [](int bank) { return std::clamp(bank, 0, kLastStoredBank); };
  auto slot_of = [](int slot) { return std::clamp(slot, 0, kLastSlot); };
  first_bank = bank_of(first_bank);
  last_bank = bank_of(last_bank);
  first_slot = slot_of(first_slot);
  last_slot = slot_of(last_slot);
  const QString first = EndText(first_bank, first_slot);
  if (first_bank == last_bank && first_slot == last_slot) return first;
  const QString last = EndText(last_bank, last_slot).trimmed();
  const QString joint = last_slot == first_slot + 1 ? QStringLiteral(" and ") : QStringLiteral("... to ");
  return first.trimmed() + joint + last;
}

std::vector<int> GetProgramRange(const ProgramRangeList& list, int column) {
  std::vector<int> result;
  // A negative ListIndex ends the call before Selected is asked about any row.
  if (list.ListIndex() < 0 || list.RowCount() <= 0) return result;
  for (int row = 0; row < list.RowCount(); ++row) {
    if (!list.Selected(row)) continue;
    if (column < 0) {
      result.push_back(row);
    } else {
      bool ok = false;
      const double value = list.Cell(row, column).trimmed().toDouble(&ok);
      // Each selected row adds exactly one number, so results stay in step with the selection:
      // "12.9" gives 12, "-3.7" gives -3 and "abc" gives 0. Converting a double that does not fit
      // an int is undefined, so infinities, NaN and magnitudes from 2e9 up also become 0.
      result.push_back(ok && std::isfinite(value) && std::abs(value) < 2e9 ? static_cast<int>(std::trunc(value)) : 0);
    }
  }
  return result;
}

}  // namespace Window_Menus
