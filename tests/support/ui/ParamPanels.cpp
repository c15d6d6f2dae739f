/*
 * Passes each envelope-point step that the editor's own choice yields from the session's
 * announcements to the graph registered for its layer and kind, and drops other steps.
 */
#include "support/ui/ParamPanels.h"

#include "support/SessionForTest.h"
#include "ui/editor/VoicePanelCalls.h"
#include "ui/widgets/param/EnvelopeGraph.h"

namespace carvelle_test {

ParamPanels::ParamPanels() {
  carvelle::FollowPanelAnnouncements(
      carvelle_test::CurrentSession().edit_buffer(), connections_,
      [this](const carvelle::PanelCall& call) {
        if (call.step != carvelle::PanelStep::kEnvelopePoint) return;
        // Checked before the casts below: a negative or larger number would index outside the
        // table of 2 by 25.
        if (call.layer < 0 || call.layer > 1 || call.kind < 0 || call.kind > 24) return;
        EnvelopeGraph* graph =
            envelopes_[static_cast<size_t>(call.layer)][static_cast<size_t>(call.kind)];
        if (graph != nullptr) graph->SetValue(call.args[0], call.args[1]);
      });
}

void ParamPanels::SetEnvelope(int layer, int kind, EnvelopeGraph* graph) {
  envelopes_[static_cast<size_t>(layer)][static_cast<size_t>(kind)] = graph;
}

}  // namespace carvelle_test
