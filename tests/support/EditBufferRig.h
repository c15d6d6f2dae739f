#pragma once

#include <QByteArray>
#include <QStringList>
#include <utility>
#include <vector>

#include "RecordingViews.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// The edit path from a clean state: the parameter table built, the edit
// buffer holding PatternProgram(), a recording editor following it, an empty
// undo history, sync off, changes taken as the editor's, and the MIDI transport on a
// loopback service with the instrument on-line. Everything is reset again
// on destruction.
class EditBufferRig {
 public:
  EditBufferRig();
  ~EditBufferRig();
  EditBufferRig(const EditBufferRig&) = delete;
  EditBufferRig& operator=(const EditBufferRig&) = delete;

  // The lines of the group panels' steps in the log ("A5 ..." and
  // "B5 ...", written by support/ui/RecordingPanels in ui tests), in order.
  QStringList PanelCalls() const;
  // The NRPNs sent since the last look, as (number, value), in order.
  std::vector<std::pair<int, int>> SentNrpns();
  // The SysEx messages sent since the last look, reassembled from slices.
  std::vector<QByteArray> SentSysex();
  // Other channel messages (controllers, notes, pitch bend) sent since the
  // last look, one message each.
  std::vector<QByteArray> SentControls();

  // The loopback MIDI under the edit path (for a simulated instrument).
  MidiTestRig& midi() { return midi_; }

  QStringList log;
  RecordingEditor editor{carvelle_test::CurrentSession().edit_buffer().parameter_signals(), &log};

 private:
  void Take();
  MidiTestRig midi_;
  std::vector<std::pair<int, int>> nrpns_;
  std::vector<QByteArray> sysex_;
  std::vector<QByteArray> controls_;
};

}  // namespace carvelle_test
