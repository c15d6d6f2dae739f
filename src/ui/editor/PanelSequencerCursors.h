#pragma once

class QObject;

namespace carvelle {
class Transport;
}  // namespace carvelle

// Moves the play-step cursors of the registered editor's sequencer panels as
// the MIDI-clock followers announce them on `transport`: a layer's step and
// stop go to that layer's sequencer panel. The connections end when
// `context` is destroyed.
void ConnectPanelSequencerCursors(carvelle::Transport& transport, QObject* context);
