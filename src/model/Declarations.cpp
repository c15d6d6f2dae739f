#include "model/Declarations.h"

namespace Declarations {

bool GONOT = false;
QByteArray QHEAD = QByteArray::fromHex("F00130");

void Reset() {
  GONOT = false;
  QHEAD = QByteArray::fromHex("F00130");
}

}  // namespace Declarations
