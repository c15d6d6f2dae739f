#pragma once

#include <QObject>

#include "model/EditBuffer.h"

namespace carvelle {

// Announces what the parameter controls take from the model: the parameter
// table was built or emptied, one value of the edit buffer changed, the
// edit buffer holds a new program. One per session (Current()); the model
// emits, the controls and the voice editor are connected to it and read
// what they show from the edit buffer and the parameter table. Slots must
// not send anything to the instrument: the origin says where a change came
// from.
class ParameterSignals : public QObject {
  Q_OBJECT

 public:
  explicit ParameterSignals(QObject* parent = nullptr) : QObject(parent) {}

  // This session's announcer.
  static ParameterSignals& Current();

 signals:
  // The table was built (LoadP6Parameters) or emptied (Reset).
  void TableBuilt();
  void TableReset();
  // Parameter n of the edit buffer now holds `value`, limited to its
  // range: its control shows it, without sending and without an undo step.
  void ParameterChanged(int n, int value, carvelle::ChangeOrigin origin);
  // Every value of the edit buffer was replaced (a program was taken,
  // received or brought back by undo): the controls take all of theirs
  // and the voice editor redraws both layers, once.
  void ProgramReplaced();
};

}  // namespace carvelle
