#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

#include "model/ProgramRecord.h"

namespace EditorMemory {

inline constexpr int kBankRows = 13;
inline constexpr int kBankColumns = 129;

// The stored copy of the instrument's banks, about 7 MB: row = bank 0..11
// (User 0..3, Factory 4..7, Add-on 8..11), column = program 0..127. Row 12
// holds the genetics offspring copies for listing; column 128 is never used.
// The Session owns the program's one (Session::banks()) and hands it to what
// reads or changes the stored programs; tests of the model layer and the
// fuzzers make their own. Not copyable. The rows are made on
// first use, by whichever thread reaches them first: at start-up that is
// the worker that reads the bank files, so the window's thread never waits
// for their pages. Reaching them is safe from that worker and the GUI
// thread; what they hold is not locked.
class ProgramBanks {
 public:
  using Row = std::array<ProgramRecord, kBankColumns>;
  using Rows = std::array<Row, kBankRows>;

  ProgramBanks() = default;
  ProgramBanks(const ProgramBanks&) = delete;
  ProgramBanks& operator=(const ProgramBanks&) = delete;

  Rows& rows() { return Made(); }
  const Rows& rows() const { return Made(); }
  operator Rows&() { return Made(); }
  operator const Rows&() const { return Made(); }

  Row& operator[](std::size_t row) { return Made()[row]; }
  const Row& operator[](std::size_t row) const { return Made()[row]; }
  static constexpr std::size_t size() { return kBankRows; }
  Row* begin() { return Made().data(); }
  Row* end() { return Made().data() + kBankRows; }
  const Row* begin() const { return Made().data(); }
  const Row* end() const { return Made().data() + kBankRows; }

 private:
  struct Unmake {
    void operator()(Rows* rows) const;
  };
  Rows& Made() const;

  mutable std::once_flag made_;
  mutable std::unique_ptr<Rows, Unmake> rows_;
};

}  // namespace EditorMemory
