#include "model/VerU_FunctionsModule.h"

namespace VerU_FunctionsModule {

std::array<std::optional<CopyGroupClass>, 31> GroupCopy;

void Reset() { GroupCopy.fill(std::nullopt); }

}  // namespace VerU_FunctionsModule
