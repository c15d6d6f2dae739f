#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "ui/editor/VoicePanelCalls.h"

namespace carvelle_test {

// The voice editor's panels as a log: follows this session's announcements
// through the editor's own choice of panel steps (FollowPanelAnnouncements)
// while it lives, and writes each step into `log` as one line naming the
// panel ("A5" is layer A's kind 5) and the panel method it stands for, with
// its numbers: "A5 Envelope_SetValue 0 40", "A4 Draw_Parameter 172".
// Connected when constructed: a listener connected earlier hears each
// announcement first.
class RecordingPanels {
 public:
  explicit RecordingPanels(QStringList* log);
  RecordingPanels(const RecordingPanels&) = delete;
  RecordingPanels& operator=(const RecordingPanels&) = delete;

  // The line a step is written as.
  static QString Line(const carvelle::PanelCall& call);

 private:
  QObject connections_;
};

}  // namespace carvelle_test
