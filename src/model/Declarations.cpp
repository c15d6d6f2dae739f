#include "model/Declarations.h"
#include "model/ModuleState.h"

namespace Declarations {

bool GONOT = false;
QByteArray QHEAD = QByteArray::fromHex("F00130");
bool XP_ON = false;

void Reset() {
  GONOT = false;
  QHEAD = QByteArray::fromHex("F00130");
  XP_ON = false;
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace Declarations
