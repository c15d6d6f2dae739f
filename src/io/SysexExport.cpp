/*
 * Turns program records into dump messages and collects them in a queue the caller owns; a whole
 * bank goes slot by slot through the single-program function.
 */
#include "io/SysexExport.h"

#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"

namespace SysexExport {

void FormatProgramSet(ExportQueue& queue, const ProgramRecord& program, int bank, int prog) {
  if (!program.OK()) return;
  queue.program_dumps.append(program.FormatProgramRom(bank, prog));
}

void FormatProgramBank(ExportQueue& queue,
                       const std::array<std::array<ProgramRecord, EditorMemory::kBankColumns>,
                                        EditorMemory::kBankRows>& programs,
                       int bank, bool reset) {
  Q_ASSERT(bank >= 0 && bank < EditorMemory::kBankRows);
  if (reset) queue.program_dumps.clear();
  // Unloaded slots leave no placeholder, but each dump carries its own slot number.
  for (int i = 0; i < carvelle::kProgramsPerBank; ++i) {
    FormatProgramSet(queue, programs[static_cast<size_t>(bank)][static_cast<size_t>(i)], bank, i);
  }
}

}  // namespace SysexExport
