/*
 * Holds the shared bank, program and receive state, which Reset returns to its start-up values.
 */
#include "model/Program_Module.h"

namespace Program_Module {

int Cur_SBn = 0;
int Cur_SPr = 0;
bool Receive_ON = false;

void Reset() {
  Cur_SBn = 0;
  Cur_SPr = 0;
  Receive_ON = false;
}

}  // namespace Program_Module
