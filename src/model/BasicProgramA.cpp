/*
 * Builds a zero-filled record and writes one space-padded name into both layers, kLayerSize bytes
 * apart.
 */
#include "model/BasicProgramA.h"

#include "format/ProgramFormat.h"

namespace carvelle {

QByteArray BuildBasicProgram() {
  QByteArray program(kProgramSize, '\0');
  const QByteArray name = QByteArrayLiteral("Basic Program       ");
  // A name of another length would make replace change the record's size.
  static_assert(sizeof("Basic Program       ") - 1 == kNameLength);
  program.replace(kNameOffset, kNameLength, name);
  program.replace(kLayerSize + kNameOffset, kNameLength, name);
  program[kCategoryByte] = 0;
  return program;
}

}  // namespace carvelle
