// Dragged programs dropped on bank slots.
#include <algorithm>

#include "model/BankNames.h"
#include "model/ProgramBanks.h"
#include "model/Question.h"
#include "services/BankNaming.h"
#include "services/InstrumentCheck.h"
#include "services/ProgramLibrary.h"
#include "services/ProgramMessages.h"

namespace {

constexpr int kLastSlot = carvelle::kProgramsPerBank - 1;

// Slots are named as every list shows them, counted from 1.
QString Slot(const EditorMemory::ProgramBanks& banks, int bank, int slot) {
  // Neither index is checked here; DragToBankProgram calls this only after its own range checks.
  return carvelle::FormatPrg(bank, slot) + " " +
         banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)].TrimName();
}

}  // namespace

QString ProgramLibrary::DragToBankProgram(EditorMemory::ProgramBanks& banks, UndoHistory& undo,
                                          carvelle::Questions& questions,
                                          carvelle::BankListSignals& bank_lists,
                                          carvelle::MidiOutput& output, const QString& kind,
                                          int bank, int slot) {
  const bool programs = kind.compare("Obj_Program", Qt::CaseInsensitive) == 0 ||
                        kind.compare("Obj_Library", Qt::CaseInsensitive) == 0;
  // These drops return the same "" as a finished one, so the caller has nothing to show, and the
  // drag list is kept.
  if (!programs || dragged.empty() || bank < 0 || bank >= carvelle::kBankCount || slot < 0 ||
      slot > kLastSlot) {
    return QString();
  }
  if (bank >= carvelle::kWritableBanks) {
    return QString("Programs cannot be dropped on %1: the instrument takes programs only in the User "
                   "and Factory banks.")
        .arg(carvelle::BankName(bank, carvelle::BankNameForm::kMenuName));
  }
  // Five programs dropped on slot 126 would end at 130; the limit makes `last` 127, so only the
  // first two are written.
  const int last = std::min(slot + DragCount() - 1, kLastSlot);
  QString question = "Replace: " + Slot(banks, bank, slot);
  if (DragCount() >= 2) question += "...  ..." + Slot(banks, bank, last);
  // The drag list is still whole after a refusal, as it is emptied only at the end.
  if (questions.Ask({question + "?", carvelle::Choices::kOkNo}) != carvelle::Answer::kOk)
    return QString();
  // Each program is stored and sent at once; the transport queues them.
  for (int i = 0; slot + i <= last; ++i) {
    // `last` is at most slot + DragCount() - 1, so `i` stays within the drag list.
    ProgramMessages::WriteOrStoreProgram(banks, undo, bank_lists, output,
                                         dragged[static_cast<size_t>(i)], bank, slot + i);
  }
  // The count comes from the slots written, not from the drag list: slots 126 to 127 give "the 2
  // dropped programs".
  carvelle::TellIfNotWritten(questions, output, BankNaming::BankNameLong(bank),
                             last == slot ? QStringLiteral("the dropped program")
                                          : QStringLiteral("the %1 dropped programs")
                                                .arg(last - slot + 1));
  // Programs that found no slot up to 127 are discarded along with the written ones.
  dragged.clear();
  return QString();
}
