#pragma once

#include <array>
#include <functional>

#include "model/ProgramViews.h"

class EnvelopeGraph;

namespace carvelle_test {

// Group panels that do what the voice editor's panels do with the values
// the edit buffer pushes to them: each value goes onto its parameter
// control through setValueNS, each envelope point onto the panel's envelope
// graph. Register with carvelle::ProgramViews::SetEditor.
class ParamPanels : public carvelle::EditorView {
 public:
  ParamPanels();
  ParamPanels(const ParamPanels&) = delete;
  ParamPanels& operator=(const ParamPanels&) = delete;

  carvelle::GroupPanelView* ParGroupA(int layer, int group) override;

  // The envelope graph that panel (layer 0 or 1, group) shows, or nullptr.
  // `graph` must outlive its use here.
  void SetEnvelope(int layer, int group, EnvelopeGraph* graph);
  // Runs after every value a panel showed.
  std::function<void()> on_change;

 private:
  class Panel : public carvelle::GroupPanelView {
   public:
    void ParSetValue(int n, int v, bool redraw) override;
    void DrawParameter(int n, bool redraw) override;
    void EnvelopeSetValue(int point, int v) override;
    ParamPanels* owner = nullptr;
    EnvelopeGraph* envelope = nullptr;
  };
  std::array<std::array<Panel, 25>, 2> panels_;
};

}  // namespace carvelle_test
