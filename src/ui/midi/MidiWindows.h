#pragma once

#include <QObject>

class MidiSetupWindow;
class QWidget;

namespace carvelle {

class MidiOutput;
struct MidiState;
class Questions;

// Stands for the MIDI setup window of the running program until it is first
// shown: the first MidiSetupTimers::ShowMidiSetup makes it (ShowSetup) and
// shows it. The window reads the MIDI state when it is made and is then
// connected in this one's place, so the changes before that need no
// showing. Owned by `owner` (the main window), which also owns the window
// once made. The window shows `midi`, sends through `output` and tells
// through `questions`, which must outlive both.
class MidiWindows final : public QObject {
  Q_OBJECT

 public:
  MidiWindows(MidiState& midi, Questions& questions, MidiOutput& output, QWidget* owner);

  // Makes the setup window, announces it and shows it.
  void ShowSetup();
  // The setup window once made (it lives as long as the owner), else null.
  MidiSetupWindow* SetupWindow() const { return window_; }

 signals:
  // The setup window was made (SetupWindow).
  void SetupWindowMade();
  // The setup window's "Global Settings" button was clicked.
  void GlobalSetupRequested();

 private:
  MidiState& midi_;
  Questions& questions_;
  MidiOutput& output_;
  QWidget* owner_;
  MidiSetupWindow* window_ = nullptr;  // a child of owner_
};

// Readies the MIDI setup window once MIDI has started.
MidiWindows* CreateMidiWindows(MidiState& midi, Questions& questions, MidiOutput& output,
                               QWidget* owner);

}  // namespace carvelle
