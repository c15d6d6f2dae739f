/*
 * Keeps pairs packed from position 0, so removing the head shifts all later numbers and values
 * down in step.
 */
#include "midi/NrpnQueue.h"

#include <algorithm>

bool NrpnQueue::Add(int a, int b) {
  if (count >= kCapacity) return false;
  numbers[count] = a;
  values[count] = b;
  ++count;
  return true;
}

void NrpnQueue::Remove() {
  if (count == 0) return;
  std::copy(numbers.begin() + 1, numbers.begin() + count, numbers.begin());
  std::copy(values.begin() + 1, values.begin() + count, values.begin());
  --count;
}
