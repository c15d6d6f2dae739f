#pragma once

#include <QMenuBar>

class QAction;

// The application menu bar: Edit (undo, redo), Voice (the nine pages of the
// voice editor) and Sequencer (the two sequencer windows and the sequencer
// and arpeggiator switches). Its items answer through the App handlers, so
// they work the same from every window that shows this bar. Owned by the
// window that shows it.
class MenuBarApp : public QMenuBar {
  Q_OBJECT

 public:
  explicit MenuBarApp(QWidget* parent = nullptr);

  // The item of that name (as "EditUndo", "VoiceEFFECT"), or nullptr.
  QAction* Item(const QString& name) const;
};
