#include "banks/Bank_Module.h"

namespace Bank_Module {

bool EXCH_ENA = false;

void Reset() { EXCH_ENA = false; }

}  // namespace Bank_Module
