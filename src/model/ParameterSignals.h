#pragma once

#include <QObject>

#include "model/ChangeOrigin.h"
#include "model/ProgramParameters.h"

namespace carvelle {

// Announces what the parameter controls and the voice editor take from the
// model: the parameter table was built or emptied, one value of the edit
// buffer changed, the edit buffer holds a new program, and the editor's
// switches (layer sync, sequencer, edited layer) were set. The edit
// buffer's announcer owns one (EditBuffer::parameter_signals()); the model
// emits through the one its edit buffer is linked to, the controls and the
// voice editor are connected to the session's and read what they show from
// the edit buffer and the parameter table. The signals carry parameter numbers and values, never
// where they are shown. Slots must not send anything to the instrument:
// the origin says where a change came from.
class ParameterSignals : public QObject {
  Q_OBJECT

 public:
  explicit ParameterSignals(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // The table was built (BuildParameterTable; `table` is the one built, kept
  // by the edit buffer's announcer) or emptied (Reset).
  void TableBuilt(const ProgramParameters::ParameterTable& table);
  void TableReset();
  // Parameter n of the edit buffer now holds `value`, limited to its
  // range: its control shows it, without sending and without an undo step.
  // For a 16-bit pair, n is its high byte and `value` the pair's 0..999.
  // Emitted once per stored parameter; a control connected before the
  // voice editor holds the value when the editor draws it.
  void ParameterChanged(int n, int value, carvelle::ChangeOrigin origin);
  // Every value of the edit buffer was replaced (a program was taken,
  // received or brought back by undo): the controls take all of theirs
  // and the voice editor redraws both layers, once.
  void ProgramReplaced();
  // The layer-sync switches were set, also to what they held;
  // `layers_linked` is the edit buffer's SyncSwitches::layers_linked.
  void LayerSyncChanged(bool layers_linked);
  // The poly sequencer was switched on (`state` not 0) or off; it is one
  // switch for both layers.
  void SequencerSwitched(int state);
  // The layer edited on the instrument is now 0 (A) or 1 (B).
  void EditedLayerChanged(int layer);
};

}  // namespace carvelle
