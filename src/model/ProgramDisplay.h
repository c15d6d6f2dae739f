#pragma once

#include <QByteArray>
#include <QObject>

namespace carvelle {

// Announces what the windows that show the edit buffer beside the voice
// editor take again: the whole program, the sequencer functions' step
// range and current track, the pads' layer sync, the blocks of a dump
// check. The edit buffer's announcer owns one (EditBuffer::display()); the
// model emits through the one its edit buffer is linked to, the windows are
// connected to the session's and read what they show from the edit buffer
// and the sequencer model.
class ProgramDisplay : public QObject {
  Q_OBJECT

 public:
  explicit ProgramDisplay(QObject* parent = nullptr) : QObject(parent) {}

 signals:
  // Every value of the edit buffer was shown in the voice editor: the
  // poly sequencer and the template windows take all of theirs again.
  void ProgramShown();
  // The sequencer functions' step range (function_start..function_end of the
  // sequencer model) changed.
  void StepRangeChanged();
  // The sequencer editor's current track (SequencerEditorState's
  // current_track) was set to `track`: its track buttons and view follow.
  void SequencerTrackChanged(int track);
  // The pads' layer sync switch is `on`; the pads' check boxes show it
  // without a click of their own.
  void PadSyncChanged(bool on);
  // A dump check: `reference` is the block that was expected, `dump` the
  // edit buffer's own dump after taking it; shown one after the other.
  void DumpChecked(const QByteArray& reference, const QByteArray& dump);
};

}  // namespace carvelle
