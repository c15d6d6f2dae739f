#include "model/ProgramBanks.h"

#include <new>

#include "format/MemoryPages.h"

namespace EditorMemory {

void ProgramBanks::Unmake::operator()(Rows* rows) const {
  rows->~Rows();
  ::operator delete(rows);
}

ProgramBanks::Rows& ProgramBanks::Made() const {
  std::call_once(made_, [this] {
    // Every program is written as it is made: the pages come in one call
    // instead of one fault each.
    void* room = ::operator new(sizeof(Rows));
    carvelle::MakePagesPresent(room, sizeof(Rows));
    rows_.reset(new (room) Rows());
    // The offspring row is filled only when the genetics view lists its
    // children, and column 128 never: until written, the pages of their
    // empty records go back to the system.
    Rows& rows = *rows_;
    carvelle::ReturnZeroPages(&rows[kBankRows - 1], sizeof(Row));
    for (int row = 0; row < kBankRows - 1; ++row) {
      carvelle::ReturnZeroPages(&rows[static_cast<size_t>(row)][kBankColumns - 1],
                                sizeof(ProgramRecord));
    }
  });
  return *rows_;
}

}  // namespace EditorMemory
