/*
 * Owns the parameter controls and gives the model access to them through the view that Install
 * registers. TableBuilt fills ParV from ParD, so that slot n answers for parameter n, and
 * TableReset empties it again. While a slot is empty, or for a number outside the table, showing
 * or storing a value does nothing and reading one gives the caller's fallback.
 */
#include "controls/param/ParameterControls.h"

#include "globals/PGlobals_Module.h"
#include "model/VerU_Module.h"

namespace VerU_Module {

std::array<std::unique_ptr<KvoVirCont>, 4101> ParV;
std::array<std::unique_ptr<KvoVirCont>, 4101> GateV;

}  // namespace VerU_Module

namespace carvelle::ParameterControls {

namespace {

using VerU_Module::ParV;

KvoVirCont* At(int n) {
  if (n < 0 || n >= kParameterCount) return nullptr;
  return ParV[static_cast<size_t>(n)].get();
}

class Controls final : public ParameterControlsView {
 public:
  void TableBuilt() override {
    for (int n = 0; n < kParameterCount; ++n) {
      auto control = std::make_unique<KvoVirCont>();
      control->Define(VerU_Module::ParD[static_cast<size_t>(n)]);
      // Replaces and destroys the control of an earlier build, so a raw pointer taken from ParV
      // must not be kept across a rebuild.
      ParV[static_cast<size_t>(n)] = std::move(control);
    }
    PGlobals_Module::ConstructMain();
  }
  void TableReset() override {
    for (auto& control : ParV) control.reset();
    for (auto& control : VerU_Module::GateV) control.reset();
    PGlobals_Module::Reset();
  }
  void ShowValue(int n, int v) override {
    if (KvoVirCont* c = At(n)) c->setValueNS(v);
  }
  // Sets the field alone: unlike ShowValue it neither limits the value to Min and Max nor
  // repaints.
  void StoreShownValue(int n, int v) override {
    if (KvoVirCont* c = At(n)) c->xValue = v;
  }
  int ShownValue(int n, int fallback) const override {
    const KvoVirCont* c = At(n);
    return c ? c->xValue : fallback;
  }
};

Controls g_controls;

}  // namespace

void Install() { VerU_Module::SetParameterControls(&g_controls); }

}  // namespace carvelle::ParameterControls
