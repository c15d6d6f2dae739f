/*
 * Queues program dumps for export in one session-wide list, so successive calls accumulate until a
 * bank call asks for a reset.
 */
#include "io/Ulm_Format.h"

#include "format/SessionState.h"
#include "model/PX_program.h"

namespace Ulm_Format {

ExportQueue& State() { return carvelle::SessionState::Of<ExportQueue>(); }

void FormatProgramSet(const PX_program& program, int bank, int prog) {
  if (!program.OK()) return;
  State().Q_BANK_SYX.append(program.FormatProgramRom(bank, prog));
}

void FormatProgramBank(
    const std::array<std::array<PX_program, Declaration_Module::kBankColumns>,
                     Declaration_Module::kBankRows>& programs,
    int bank, bool reset) {
  Q_ASSERT(bank >= 0 && bank < Declaration_Module::kBankRows);
  if (reset) State().Q_BANK_SYX.clear();
  // Slots that are not loaded are skipped, so the queue may grow by fewer entries than the bank
  // has slots.
  for (int i = 0; i < carvelle::kProgramsPerBank; ++i) {
    FormatProgramSet(programs[static_cast<size_t>(bank)][static_cast<size_t>(i)], bank, i);
  }
}

}  // namespace Ulm_Format
