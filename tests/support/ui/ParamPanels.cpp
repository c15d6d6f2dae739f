#include "support/ui/ParamPanels.h"

#include "model/ProgramParameters.h"
#include "ui/widgets/param/EnvelopeGraph.h"
#include "ui/widgets/param/ParameterControls.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace carvelle_test {

ParamPanels::ParamPanels() {
  for (auto& layer : panels_) {
    for (Panel& panel : layer) panel.owner = this;
  }
}

carvelle::GroupPanelView* ParamPanels::ParGroupA(int layer, int group) {
  if (layer < 0 || layer > 1 || group < 0 || group > 24) return nullptr;
  return &panels_[static_cast<size_t>(layer)][static_cast<size_t>(group)];
}

void ParamPanels::SetEnvelope(int layer, int group, EnvelopeGraph* graph) {
  panels_[static_cast<size_t>(layer)][static_cast<size_t>(group)].envelope = graph;
}

void ParamPanels::Panel::ParSetValue(int n, int v, bool) {
  if (n < 0 || n >= static_cast<int>(ProgramParameters::Drawn().ParV.size())) return;
  if (ParameterWidget* c = ProgramParameters::Drawn().ParV[static_cast<size_t>(n)].get())
    c->setValueNS(v);
  if (owner->on_change) owner->on_change();
}

void ParamPanels::Panel::DrawParameter(int, bool) {
  if (owner->on_change) owner->on_change();
}

void ParamPanels::Panel::EnvelopeSetValue(int point, int v) {
  if (envelope != nullptr) envelope->SetValue(point, v);
  if (owner->on_change) owner->on_change();
}

}  // namespace carvelle_test
