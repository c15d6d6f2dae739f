#include "model/VerU_Module.h"

#include "model/VerU_Par_Module.h"

namespace VerU_Module {

std::array<carvelle::ParamDef, 4101> ParD;
std::array<int, 6001> PAMP{};
std::array<QString, 201> GrpName;
std::array<QString, 201> GrpNameS;
std::array<int, 31> GrpLeft{};
std::array<int, 31> GrpTop{};
std::array<int, 101> GrpWidth{};
std::array<int, 101> GrpHeight{};

namespace {
carvelle::ParameterControlsView g_no_controls;
carvelle::ParameterControlsView* g_controls = nullptr;
}  // namespace

void SetParameterControls(carvelle::ParameterControlsView* controls) { g_controls = controls; }

carvelle::ParameterControlsView& Controls() { return g_controls ? *g_controls : g_no_controls; }

void Load_P6_Parameters() {
  ParD.fill(carvelle::ParamDef{});
  VerU_Par_Module::ConstructPar();
  PAMP.fill(0);
  // Several parameters can carry one NRPN number; the highest index wins.
  for (int j = 0; j < carvelle::kParameterCount; ++j) {
    const int nrpn = ParD[j].NRPN;
    if (nrpn >= 0 && nrpn < static_cast<int>(PAMP.size())) PAMP[nrpn] = j;
  }
  // Every undefined row (and the category) carries NRPN 0, or 2048 in layer
  // B, so the loop leaves these two entries at the last such row; give them
  // back to parameter 0 and its layer-B twin.
  PAMP[0] = 0;
  PAMP[carvelle::kLayerParameterCount] = carvelle::kLayerParameterCount;
  Controls().TableBuilt();
}

void Reset() {
  ParD.fill(carvelle::ParamDef{});
  PAMP.fill(0);
  GrpName.fill(QString());
  GrpNameS.fill(QString());
  GrpLeft.fill(0);
  GrpTop.fill(0);
  GrpWidth.fill(0);
  GrpHeight.fill(0);
  VerU_Par_Module::Reset();
  Controls().TableReset();
}

}  // namespace VerU_Module
