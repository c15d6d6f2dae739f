#pragma once

#include "midi/MidiObservers.h"

// Moves the play-step cursors of the two sequencer panels for the MIDI-clock
// followers: a layer's pulse and stop go to that layer's sequencer panel of
// the registered editor. The sequencer window's ruler is not served here.
class PanelSequencerCursors : public carvelle::SequencerCursorView {
 public:
  void runner_Pulse(int layer, int step) override;
  void runner_Stop(int layer) override;
};
