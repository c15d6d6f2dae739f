/*
 * Turns program writes asked for by the library into calls on the write queue. A clipboard paste
 * checks its target, clips the slot range to the bank, words the question and hands everything to
 * the queue, then announces the bank as changed. The BankWrites functions are the thin step
 * between: they fetch the programs from the library where needed and pass the range and both text
 * lines on unchanged.
 */
#include <algorithm>

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "services/BankWrites.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramListViews.h"
#include "services/ProgramWriteQueue.h"

namespace {

constexpr int kLastSlot = 127;

}  // namespace

void ProgramLibrary::CopyPasteToBank(carvelle::ProgramWriteQueue& queue,
                                     carvelle::BankListSignals& bank_lists, int bank, int slot) {
  // The last bank row is refused as a target, as are an empty clipboard and a slot outside 0 to
  // 127; nothing is queued or announced then.
  if (slot < 0 || slot > kLastSlot || clipboard.empty() || bank < 0 ||
      bank >= EditorMemory::kBankRows - 1)
    return;
  // Programs that would run past the end of the bank are cut off: 4 copied programs pasted at slot
  // 126 give min(129, 127) = 127, so two slots are named.
  const int last = std::min(slot + CopyCount() - 1, kLastSlot);
  // Slots are named as every list shows them, counted from 1.
  const QString line1 = last == slot ? QStringLiteral("Write/Replace Program: ") : QStringLiteral("Write/Replace Programs: ");
  QString line2;
  if (last == slot) {
    // A single target also shows the name of the program now stored there, the one about to be
    // replaced.
    line2 = carvelle::FormatPrg(bank, slot) + " " +
            queue.stored_banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)].TrimName();
  } else {
    line2 = carvelle::FormatPrg(bank, slot) + "  . . . " + carvelle::FormatPrg(bank, last);
  }
  BankWrites::ExePasteToProgramBank(queue, *this, bank, slot, last, line1, line2 + " in the Bank?");
  ProgramListViews::UpdateProgramBanks(bank_lists, bank);
}

namespace BankWrites {

void ExePasteToProgramBank(carvelle::ProgramWriteQueue& queue, const ProgramLibrary& library,
                           int bank, int first, int last, const QString& line1,
                           const QString& line2) {
  // The whole clipboard goes along even when the range was clipped, so first and last are what
  // bound the write.
  queue.ExePasteToProgramBank(bank, first, last, line1, line2, library.clipboard);
}

void ExeWriteProgramsFromLib(carvelle::ProgramWriteQueue& queue, const ProgramLibrary& library,
                             int bank, int first, int last, int category, const QString& line1,
                             const QString& line2, const std::vector<int>& indices) {
  std::vector<QByteArray> entries;
  entries.reserve(indices.size());
  // Item takes the index before the category, the reverse of GetName and GetCat. Entries keep the
  // order of indices.
  for (int index : indices) entries.push_back(library.Item(index, category));
  queue.ExeWriteProgramsFromLib(bank, first, last, line1, line2, entries);
}

void ExeInitializeProgramsInBank(carvelle::ProgramWriteQueue& queue,
                                 carvelle::ResourceFiles::Files& files, int bank,
                                 const QString& line1, const QString& line2,
                                 const std::vector<int>& targets) {
  queue.ExeInitializeProgramsInBank(files, bank, line1, line2, targets);
}

}  // namespace BankWrites
