#include "ui/editor/PanelSequencerCursors.h"

#include "midi/Transport.h"
#include "model/ProgramViews.h"
#include "ui/editor/GroupPanel.h"

namespace {

constexpr int kSequencerKind = 17;

GroupPanel* SequencerPanel(int layer) {
  return dynamic_cast<GroupPanel*>(carvelle::ProgramViews::Panel(layer, kSequencerKind));
}

}  // namespace

void ConnectPanelSequencerCursors(carvelle::Transport& transport, QObject* context) {
  using carvelle::Transport;
  QObject::connect(&transport, &Transport::SequencerStepReached, context, [](int layer, int step) {
    if (GroupPanel* panel = SequencerPanel(layer)) panel->RunnerPulse(step);
  });
  QObject::connect(&transport, &Transport::SequencerStepsStopped, context,
                   [](bool layer_a, bool layer_b) {
                     for (int layer : {0, 1}) {
                       if (!(layer == 0 ? layer_a : layer_b)) continue;
                       if (GroupPanel* panel = SequencerPanel(layer)) panel->StopRunner();
                     }
                   });
}
