#include "midi/NrpnQueue.h"

#include <algorithm>

bool NrpnQueue::Add(int a, int b) {
  if (Count >= kCapacity) return false;
  A[Count] = a;
  B[Count] = b;
  ++Count;
  return true;
}

void NrpnQueue::Remove() {
  if (Count == 0) return;
  std::copy(A.begin() + 1, A.begin() + Count, A.begin());
  std::copy(B.begin() + 1, B.begin() + Count, B.begin());
  --Count;
}
