#include "model/ProgramParameters.h"

#include <memory>

#include "model/EditBuffer.h"
#include "model/MidiOutput.h"
#include "model/ParameterLayout.h"

namespace ProgramParameters {

void BuildParameterTable(carvelle::EditBuffer& announcer) {
  ParameterTable& table = announcer.parameters();
  // No NRPN number has arrived yet.
  announcer.output().ResetNrpnReceiver();
  table.param_defs.fill(carvelle::ParamDef{});
  ParameterLayout::ConstructPar(table);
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
  emit announcer.parameter_signals().TableBuilt(table);
}

void Empty(ParameterTable& table) {
  // In place: the table is too large for a temporary on the stack.
  std::destroy_at(&table);
  std::construct_at(&table);
}

void Reset(carvelle::EditBuffer& announcer) {
  Empty(announcer.parameters());
  emit announcer.parameter_signals().TableReset();
}

}  // namespace ProgramParameters
