// The path of an edited value: from a control to the edit buffer and, as
// one NRPN, to the instrument.
#include "model/ParameterEdit.h"

#include <algorithm>

#include "model/EditorMemory.h"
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

void Store(int n, int value) {
  if (n < carvelle::kLayerSize) {
    EditorMemory::State().edit_buffer.SetParamChangeA(n, value);
  } else {
    EditorMemory::State().edit_buffer.SetParamChangeB(n, value);
  }
}

bool Mirrored(int n) { return n % carvelle::kLayerSize < kMirroredCount; }

// The edit buffer announces the change as NRPN `nrpn`; it goes to the
// instrument when the editor made it.
void Announce(int nrpn, int value) {
  if (carvelle::EditBuffer* changes = EditorMemory::State().edit_buffer.Changes()) {
    changes->AnnounceParameter(nrpn, value);
  }
}

}  // namespace

void SendParamChange(int kind, int n, int menu_kind, int nrpn, int value, bool send) {
  if (n < 0 || n >= carvelle::kProgramSize) return;
  // The parameter table is the announcer's the edit buffer links to.
  const carvelle::EditBuffer* changes = EditorMemory::State().edit_buffer.Changes();
  if (changes == nullptr) return;
  const carvelle::ParamDef& def = changes->parameters().param_defs[static_cast<size_t>(n)];
  if (def.is_msb) {
    SendParamChangeMSB(n, nrpn, value, send);
    return;
  }
  if (def.is_lsb) return;
  if (kind == kMenuKind) {
    const int held = EditorMemory::State().edit_buffer.data_bytes[static_cast<size_t>(n)];
    value = ProgramParameters::MenuParameter(changes->questions(), changes->parameters(), menu_kind,
                                             0, held, def.min_value, def.max_value);
    if (value < 0) return;
  }
  if (n == kArpA && value > 0) ProgramParameters::SetSequencerOnOff(0, 0, false);
  if (n == kArpB && value > 0) ProgramParameters::SetSequencerOnOff(1, 0, false);

  const bool sync =
      changes->sync_switches().layers_linked || changes->sync_switches().pad_layers_linked;
  if (sync && Mirrored(n)) {
    const int a = n % carvelle::kLayerSize;
    EditorMemory::State().edit_buffer.SetParamChangeA(a, value);
    EditorMemory::State().edit_buffer.SetParamChangeB(a + carvelle::kLayerSize, value);
  } else {
    Store(n, value);
  }
  if (send) Announce(nrpn, value);
}

void SendParamChangeMSB(int n, int nrpn, int value, bool send) {
  Store(n, value);
  if (send) Announce(nrpn, value);
}

}  // namespace ParameterEdit
