#include "model/Declarations.h"
#include "format/ModuleState.h"

namespace Declarations {

QByteArray QHEAD = QByteArray::fromHex("F00130");
bool XP_ON = false;

void Reset() {
  QHEAD = QByteArray::fromHex("F00130");
  XP_ON = false;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Declarations
