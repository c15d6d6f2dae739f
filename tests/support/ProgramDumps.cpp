/*
 * Wraps raw program bytes in a ProgramRecord and has the program's own formatters turn it into a
 * dump, so expected dumps follow the production format.
 */
#include "ProgramDumps.h"

#include "model/ProgramRecord.h"
#include "services/ProgramMessages.h"

namespace carvelle_test {

QByteArray EditDumpOf(const QByteArray& record) {
  ProgramRecord program;
  program.SetData(record);
  return ProgramMessages::FormatPxProgramEdit(program);
}

QByteArray ProgramDumpOf(const QByteArray& record, int bank, int slot) {
  ProgramRecord program;
  program.SetData(record);
  return program.FormatProgramRom(bank, slot);
}

}  // namespace carvelle_test
