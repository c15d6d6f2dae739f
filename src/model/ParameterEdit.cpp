// The path of an edited value: from a control to the edit buffer and, as
// one NRPN, to the instrument.
#include "model/ParameterEdit.h"

#include <algorithm>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "model/ValueMenus.h"

namespace ParameterEdit {

namespace {

constexpr int kMenuKind = 99;
// Parameters 0..406 of each layer are mirrored by layer sync; 407 up (layer
// mode, split point, name, category, sequencer data) stay in their layer.
constexpr int kMirroredCount = 407;
constexpr int kArpA = carvelle::kArpSwitchByte;
constexpr int kArpB = carvelle::kLayerSize + carvelle::kArpSwitchByte;

void Store(ProgramRecord& program, int n, int value) {
  if (n < carvelle::kLayerSize) {
    program.SetParamChangeA(n, value);
  } else {
    program.SetParamChangeB(n, value);
  }
}

bool Mirrored(int n) { return n % carvelle::kLayerSize < kMirroredCount; }

}  // namespace

void SendParamChange(carvelle::EditBuffer& edit, int kind, int n, int menu_kind, int nrpn,
                     int value, bool send) {
  if (n < 0 || n >= carvelle::kProgramSize) return;
  const carvelle::ParamDef& def = edit.parameters().param_defs[static_cast<size_t>(n)];
  if (def.is_msb) {
    SendParamChangeMSB(edit, n, nrpn, value, send);
    return;
  }
  if (def.is_lsb) return;
  ProgramRecord& program = edit.program();
  if (kind == kMenuKind) {
    const int held = program.data_bytes[static_cast<size_t>(n)];
    value = ProgramParameters::MenuParameter(edit.questions(), edit.parameters(), menu_kind, 0,
                                             held, def.min_value, def.max_value);
    if (value < 0) return;
  }
  if (n == kArpA && value > 0) ProgramParameters::SetSequencerOnOff(edit, 0, 0, false);
  if (n == kArpB && value > 0) ProgramParameters::SetSequencerOnOff(edit, 1, 0, false);

  const bool sync = edit.sync_switches().layers_linked || edit.sync_switches().pad_layers_linked;
  if (sync && Mirrored(n)) {
    const int a = n % carvelle::kLayerSize;
    program.SetParamChangeA(a, value);
    program.SetParamChangeB(a + carvelle::kLayerSize, value);
  } else {
    Store(program, n, value);
  }
  // It goes to the instrument when the editor made it.
  if (send) edit.AnnounceParameter(nrpn, value);
}

void SendParamChangeMSB(carvelle::EditBuffer& edit, int n, int nrpn, int value, bool send) {
  Store(edit.program(), n, value);
  if (send) edit.AnnounceParameter(nrpn, value);
}

}  // namespace ParameterEdit
