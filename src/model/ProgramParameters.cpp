#include "model/ProgramParameters.h"

#include <memory>

#include "format/SessionState.h"
#include "model/EditBuffer.h"
#include "model/EditorMemory.h"
#include "model/ParameterLayout.h"

namespace ProgramParameters {

ParameterTable& Table() { return carvelle::SessionState::Of<ParameterTable>(); }

void LoadP6Parameters() {
  ParameterTable& table = Table();
  table.param_defs.fill(carvelle::ParamDef{});
  ParameterLayout::ConstructPar();
  table.nrpn_parameters.fill(0);
  // Several parameters can carry one NRPN number; the highest index wins.
  for (int j = 0; j < carvelle::kParameterCount; ++j) {
    const int nrpn = table.param_defs[j].nrpn_number;
    if (nrpn >= 0 && nrpn < static_cast<int>(table.nrpn_parameters.size()))
      table.nrpn_parameters[nrpn] = j;
  }
  // Every undefined row (and the category) carries NRPN 0, or 2048 in layer
  // B, so the loop leaves these two entries at the last such row; give them
  // back to parameter 0 and its layer-B twin.
  table.nrpn_parameters[0] = 0;
  table.nrpn_parameters[carvelle::kLayerParameterCount] = carvelle::kLayerParameterCount;
  if (carvelle::EditBuffer* changes = EditorMemory::State().edit_buffer.Changes()) {
    emit changes->parameter_signals().TableBuilt();
  }
}

void Reset() {
  // In place: the table is too large for a temporary on the stack.
  ParameterTable& table = Table();
  std::destroy_at(&table);
  std::construct_at(&table);
  if (carvelle::EditBuffer* changes = EditorMemory::State().edit_buffer.Changes()) {
    emit changes->parameter_signals().TableReset();
  }
}

}  // namespace ProgramParameters
