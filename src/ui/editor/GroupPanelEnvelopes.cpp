// The envelope graphs of the filter, amplifier, envelope 3 and envelope 4
// panels: loading them from the edit buffer, moving one point, painting.
// Dragging a point goes through EnvelopeGraph, which stores and sends the value;
// the edit buffer's store moves the graph and the knob together.

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"
#include "ui/editor/GroupPanel.h"
#include "ui/widgets/param/ParameterWidget.h"

namespace {

// The attack parameter (layer A) of the panels' envelopes; decay, sustain
// and release follow it.
constexpr int kFilterAttack = 205;
constexpr int kAmplifierAttack = 217;
constexpr int kEnvelope3Attack = 229;
constexpr int kEnvelope4Attack = 241;

// Attack, decay, sustain and release of the panel's layer from the edit
// buffer, in the graph's own order of setters.
void LoadEnvelope(GroupPanel& panel, int attack) {
  if (!panel.envelope_graph) return;
  const auto& data = panel.edit().program().data_bytes;
  const int n = attack + panel.group_layer * carvelle::kLayerParameterCount;
  auto byte = [&](int i) { return static_cast<int>(data[static_cast<size_t>(n + i)]); };
  EnvelopeGraph& graph = *panel.envelope_graph;
  graph.SetValueX(1, byte(0));
  graph.SetValueX(2, byte(1));
  graph.SetValueY(2, byte(2));
  graph.SetValueX(4, byte(3));
  panel.EnvelopePaint();
}

}  // namespace

void GroupPanel::SetEnvelopesFLT() { LoadEnvelope(*this, kFilterAttack); }
void GroupPanel::SetEnvelopesVCA() { LoadEnvelope(*this, kAmplifierAttack); }
void GroupPanel::SetEnvelopesENV3() { LoadEnvelope(*this, kEnvelope3Attack); }
void GroupPanel::SetEnvelopesENV4() { LoadEnvelope(*this, kEnvelope4Attack); }

void GroupPanel::EnvelopeSetValue(int point, int v) {
  NeedPicture();
  if (!envelope_graph) return;
  envelope_graph->SetValue(point, v);  // a kind outside 0..3 changes nothing
  EnvelopePaint();
}

// The picture is kept up to date while the panel is hidden; only a shown
// panel touches the screen.
void GroupPanel::EnvelopePaint() {
  NeedPicture();
  if (!envelope_graph || !bgh) return;
  envelope_graph->Render(*bgh);
  if (panel_shown)
    RedrawRect(envelope_graph->left_px, envelope_graph->top_px, envelope_graph->width_px,
               envelope_graph->height_px, false);
}
