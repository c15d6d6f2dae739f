#pragma once

#include <functional>

class GroupPanel;
class QObject;

namespace carvelle {
class Transport;
}  // namespace carvelle

// Moves the play-step cursors of the sequencer panels as the MIDI-clock
// followers announce them on `transport`: a layer's step and stop go to the
// sequencer panel `find` gives for that layer (0 A, 1 B; nullptr: none), at
// the time of each announcement. The connections end when `context` is
// destroyed.
void ConnectPanelSequencerCursors(carvelle::Transport& transport, QObject* context,
                                  std::function<GroupPanel*(int layer)> find);
