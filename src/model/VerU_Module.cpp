#include "model/VerU_Module.h"

#include "globals/Global_Module.h"
#include "model/VerU_Par_Module.h"

namespace VerU_Module {

std::array<std::unique_ptr<KvoVirCont>, 4101> ParV;
std::array<std::unique_ptr<KvoVirCont>, 4101> GateV;
std::array<int, 6001> PAMP{};
std::array<QString, 201> GrpName;
std::array<QString, 201> GrpNameS;
std::array<int, 31> GrpLeft{};
std::array<int, 31> GrpTop{};
std::array<int, 101> GrpWidth{};
std::array<int, 101> GrpHeight{};

void Load_P6_Parameters() {
  for (int i = 0; i < carvelle::kParameterCount; ++i) {
    ParV[i] = std::make_unique<KvoVirCont>();
  }
  VerU_Par_Module::ConstructPar();
  PAMP.fill(0);
  // Several controls can carry one NRPN number; the highest index wins.
  for (int j = 0; j < carvelle::kParameterCount; ++j) {
    const int nrpn = ParV[j]->NRPN;
    if (nrpn >= 0 && nrpn < static_cast<int>(PAMP.size())) PAMP[nrpn] = j;
  }
  // Every undefined row (and the category) carries NRPN 0, or 2048 in layer
  // B, so the loop leaves these two entries at the last such row; give them
  // back to parameter 0 and its layer-B twin.
  PAMP[0] = 0;
  PAMP[carvelle::kLayerParameterCount] = carvelle::kLayerParameterCount;
}

void Reset() {
  for (auto& control : ParV) control.reset();
  for (auto& control : GateV) control.reset();
  PAMP.fill(0);
  GrpName.fill(QString());
  GrpNameS.fill(QString());
  GrpLeft.fill(0);
  GrpTop.fill(0);
  GrpWidth.fill(0);
  GrpHeight.fill(0);
  VerU_Par_Module::Reset();
  Global_Module::Reset();
}

}  // namespace VerU_Module
