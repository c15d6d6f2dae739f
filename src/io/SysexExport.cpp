#include "io/SysexExport.h"

#include "format/SessionState.h"
#include "model/ProgramBanks.h"
#include "model/ProgramRecord.h"

namespace SysexExport {

ExportQueue& State() { return carvelle::SessionState::Of<ExportQueue>(); }

void FormatProgramSet(const ProgramRecord& program, int bank, int prog) {
  if (!program.OK()) return;
  State().program_dumps.append(program.FormatProgramRom(bank, prog));
}

void FormatProgramBank(
    const std::array<std::array<ProgramRecord, EditorMemory::kBankColumns>,
                     EditorMemory::kBankRows>& programs,
    int bank, bool reset) {
  Q_ASSERT(bank >= 0 && bank < EditorMemory::kBankRows);
  if (reset) State().program_dumps.clear();
  for (int i = 0; i < carvelle::kProgramsPerBank; ++i) {
    FormatProgramSet(programs[static_cast<size_t>(bank)][static_cast<size_t>(i)], bank, i);
  }
}

}  // namespace SysexExport
