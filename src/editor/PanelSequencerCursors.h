#pragma once

#include "midi/MidiObservers.h"

// Moves the play-step cursors for the MIDI-clock followers: a layer's pulse
// and stop go to that layer's sequencer panel of the registered editor, and
// the ruler calls to the step ruler of the poly sequencer window while it is
// open.
class PanelSequencerCursors : public carvelle::SequencerCursorView {
 public:
  void runner_Pulse(int layer, int step) override;
  void runner_Stop(int layer) override;
  int SequencerWindowLayer() const override;
  void ruler_Pulse(int step) override;
  void ruler_Stop() override;
};
