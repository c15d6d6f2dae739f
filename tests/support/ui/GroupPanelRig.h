#pragma once

#include <QWidget>
#include <initializer_list>
#include <map>
#include <utility>

#include "services/SequencerClock.h"
#include "support/EditBufferRig.h"
#include "support/SessionForTest.h"
#include "ui/editor/PanelSequencerCursors.h"

class GroupPanel;

namespace carvelle_test {

// Real group panels of both layers for the listed kinds, built and shown
// over the edit path of EditBufferRig (parameter table, edit buffer,
// loopback MIDI), with the sequencer drawing model and the built-in sample
// list. The panels follow the model's announcements as the main window's
// do, so the edit buffer's stores reach them. Everything is reset on
// destruction.
class GroupPanelRig {
 public:
  explicit GroupPanelRig(std::initializer_list<int> kinds);
  ~GroupPanelRig();
  GroupPanelRig(const GroupPanelRig&) = delete;
  GroupPanelRig& operator=(const GroupPanelRig&) = delete;

  GroupPanel& panel(int layer, int kind);
  // Shows the edit buffer anew, as a program load does: the parameter
  // table takes every byte, then every panel refreshes.
  void RefreshAll();

  // As the main window shows a program; follows
  // ParameterSignals::ProgramReplaced.
  void VoiceDisplay();
  // The panel of `kind` in `layer` (0 A, other B), or nullptr when the rig
  // has none.
  GroupPanel* Find(int layer, int kind);

  EditBufferRig edit;
  QWidget host;

 private:
  // The panels' play-step cursors follow the test session's sequencer model.
  const EditBufferSequencerClock clock_{CurrentSession().sequencer(),
                                        CurrentSession().edit_buffer().program()};
  QObject cursor_connections_;
  std::map<std::pair<int, int>, GroupPanel*> panels_;
};

}  // namespace carvelle_test
