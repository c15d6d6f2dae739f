#pragma once

#include <array>

// First-in, first-out queue of received NRPN (parameter, value) pairs,
// emptied by the parameter-queue timer. The head pair is at position 0.
// Holds at most kCapacity pairs; a pair added to a full queue is dropped.
// Intentionally copyable.
class NrpnQueue {
 public:
  static constexpr int kCapacity = 3001;

  std::array<int, kCapacity> numbers{};  // parameter numbers
  std::array<int, kCapacity> values{};  // values
  int count = 0;                   // positions 0..Count-1 are valid

  // Appends a pair. Returns false (and drops it) when the queue is full.
  bool Add(int a, int b);
  // Drops the head pair; nothing happens on an empty queue.
  void Remove();
  void Clear() { count = 0; }
};
