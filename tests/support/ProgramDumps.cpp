#include "ProgramDumps.h"

#include "model/PX_program.h"
#include "services/ZZZZZ.h"

namespace carvelle_test {

QByteArray EditDumpOf(const QByteArray& record) {
  PX_program program;
  program.SetData(record);
  return ZZZZZ::FormatPxProgramEdit(program);
}

QByteArray ProgramDumpOf(const QByteArray& record, int bank, int slot) {
  PX_program program;
  program.SetData(record);
  return program.FormatProgramRom(bank, slot);
}

}  // namespace carvelle_test
