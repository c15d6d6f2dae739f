#pragma once

#include <cstdint>
#include <vector>

#include "model/ProgramRecord.h"

// Program lists of other windows that the library's clipboard and drag
// list reach: the snapshots window, the bank loader and the genetics
// panel's top offspring. Each window implements ProgramListLink and
// registers while it exists; the library never includes a window's header.
namespace carvelle {

class ProgramListLink {
 public:
  virtual ~ProgramListLink() = default;
  // Copies of the selected programs in row order; for the bank loader, of
  // its loaded bank `bank` (other lists ignore the argument).
  virtual std::vector<ProgramRecord> SelectedPrograms(int bank) = 0;
  // Appends a copy of `program` to the list.
  virtual void Append(const ProgramRecord& program) = 0;
};

enum class ProgramListKind : uint8_t { kSnapshots = 0, kBankLoader, kTopOffspring };
inline constexpr int kProgramListKinds = 3;

// nullptr removes the list; a registered list must stay valid until then.
void SetProgramList(ProgramListKind kind, ProgramListLink* list);
ProgramListLink* ProgramList(ProgramListKind kind);

}  // namespace carvelle
