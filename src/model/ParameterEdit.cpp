// The path of an edited value: from a control to the edit buffer and, as
// one NRPN, to the instrument.
#include <algorithm>

#include "format/SessionState.h"
#include "model/EditorMemory.h"
#include "model/ParameterEdit.h"
#include "model/ProgramParameters.h"
#include "model/ValueMenus.h"

namespace ParameterEdit {

LastGroups& State() { return carvelle::SessionState::Of<LastGroups>(); }

namespace {

constexpr int kMenuKind = 99;
// Parameters 0..406 of each layer are mirrored by layer sync; 407 up (layer
// mode, split point, name, category, sequencer data) stay in their layer.
constexpr int kMirroredCount = 407;
constexpr int kArpA = carvelle::kArpSwitchByte;
constexpr int kArpB = carvelle::kLayerSize + carvelle::kArpSwitchByte;

void Store(int n, int value) {
  if (n < carvelle::kLayerSize) {
    EditorMemory::State().EVL_EDIT.SetParamChangeA(n, value);
  } else {
    EditorMemory::State().EVL_EDIT.SetParamChangeB(n, value);
  }
}

bool Mirrored(int n) { return n % carvelle::kLayerSize < kMirroredCount; }

// The edit buffer announces the change as NRPN `nrpn`; it goes to the
// instrument when the editor made it.
void Announce(int nrpn, int value) {
  if (carvelle::EditBuffer* changes = EditorMemory::State().EVL_EDIT.Changes()) {
    changes->AnnounceParameter(nrpn, value);
  }
}

}  // namespace

void SendParamChange(int kind, int n, int menu_kind, int nrpn, int value, bool send) {
  if (n < 0 || n >= carvelle::kProgramSize) return;
  const carvelle::ParamDef& def = ProgramParameters::Table().ParD[static_cast<size_t>(n)];
  if (def.is_MSB) {
    SendParamChangeMSB(n, nrpn, value, send);
    return;
  }
  if (def.is_LSB) return;
  if (kind == kMenuKind) {
    const int shown = ProgramParameters::Controls().ShownValue(n, 0);
    value = ProgramParameters::MenuParameter(menu_kind, 0, shown, def.Min, def.Max);
    if (value < 0) return;
  }
  if (n == kArpA && value > 0) ProgramParameters::SetSequencerOnOff(0, 0, false);
  if (n == kArpB && value > 0) ProgramParameters::SetSequencerOnOff(1, 0, false);

  const bool sync =
      ProgramParameters::Switches().PAR_SYNC || ProgramParameters::Switches().PadLayer_SYNC;
  if (sync && Mirrored(n)) {
    const int a = n % carvelle::kLayerSize;
    EditorMemory::State().EVL_EDIT.SetParamChangeA(a, value);
    EditorMemory::State().EVL_EDIT.SetParamChangeB(a + carvelle::kLayerSize, value);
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
