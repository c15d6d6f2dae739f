#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "model/ProgramRecord.h"

namespace EditorMemory {

// The children of the last breeding, 0..127 used: 129 programs, about half
// a megabyte, made (empty, as ProgramRecord makes them) when anything first
// reaches them, so that a run that breeds nothing does not hold them. Reads,
// writes and copies as the array it holds.
class OffspringChildren {
 public:
  using Rows = std::array<ProgramRecord, 129>;

  OffspringChildren() = default;
  OffspringChildren(const OffspringChildren& other)
      : rows_(other.rows_ ? std::make_unique<Rows>(*other.rows_) : nullptr) {}
  OffspringChildren& operator=(const OffspringChildren& other) {
    if (this != &other) Made() = other.Made();
    return *this;
  }
  operator const Rows&() const { return Made(); }

  ProgramRecord& operator[](std::size_t i) { return Made()[i]; }
  const ProgramRecord& operator[](std::size_t i) const { return Made()[i]; }
  Rows::iterator begin() { return Made().begin(); }
  Rows::iterator end() { return Made().end(); }
  Rows::const_iterator begin() const { return Made().begin(); }
  Rows::const_iterator end() const { return Made().end(); }
  static constexpr std::size_t size() { return std::tuple_size_v<Rows>; }

 private:
  Rows& Made() const {
    if (!rows_) rows_ = std::make_unique<Rows>();
    return *rows_;
  }

  mutable std::unique_ptr<Rows> rows_;
};

// What the genetics generator bred and what the user kept of it: the
// children of the last breeding and the list of top offspring. Empty until
// the first breeding; the phantom banks and the library can take the top
// offspring over.
struct Offspring {
  // The children of the last breeding, 0..127 used.
  OffspringChildren children;
  // The top offspring the user kept: the first top_count entries of top.
  std::vector<ProgramRecord> top;
  int top_count = 0;
};

}  // namespace EditorMemory
