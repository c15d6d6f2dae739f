/*
 * Looks the layer's panel up through `find` at each announcement instead of keeping a pointer, so
 * a panel made or replaced after connecting is still reached.
 */
#include "ui/editor/PanelSequencerCursors.h"

#include "midi/Transport.h"
#include "ui/editor/GroupPanel.h"

void ConnectPanelSequencerCursors(carvelle::Transport& transport, QObject* context,
                                  std::function<GroupPanel*(int layer)> find) {
  using carvelle::Transport;
  QObject::connect(&transport, &Transport::SequencerStepReached, context,
                   [find](int layer, int step) {
                     if (GroupPanel* panel = find(layer)) panel->RunnerPulse(step);
                   });
  QObject::connect(&transport, &Transport::SequencerStepsStopped, context,
                   [find](bool layer_a, bool layer_b) {
                     // One announcement can stop both layers; a layer whose flag is false keeps
                     // its cursor.
                     for (int layer : {0, 1}) {
                       if (!(layer == 0 ? layer_a : layer_b)) continue;
                       if (GroupPanel* panel = find(layer)) panel->StopRunner();
                     }
                   });
}
