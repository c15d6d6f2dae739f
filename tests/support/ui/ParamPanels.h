#pragma once

#include <QObject>
#include <array>

class EnvelopeGraph;

namespace carvelle_test {

// Stands in for the voice editor's panels where parameter controls are
// hosted on a test canvas: follows this session's announcements through the
// editor's own choice of panel steps while it lives, and moves the envelope
// graph a panel shows when a stage of its envelope changes. The controls
// take their values themselves (ParameterControls).
class ParamPanels {
 public:
  ParamPanels();
  ParamPanels(const ParamPanels&) = delete;
  ParamPanels& operator=(const ParamPanels&) = delete;

  // The envelope graph that panel (layer 0 or 1, kind) shows, or nullptr.
  // `graph` must outlive its use here.
  void SetEnvelope(int layer, int kind, EnvelopeGraph* graph);

 private:
  std::array<std::array<EnvelopeGraph*, 25>, 2> envelopes_{};
  QObject connections_;
};

}  // namespace carvelle_test
