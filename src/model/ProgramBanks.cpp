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
  });
  return *rows_;
}

}  // namespace EditorMemory
