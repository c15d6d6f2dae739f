#pragma once

#include <QObject>

#include "services/MidiSetupTimers.h"

class QWidget;

namespace carvelle {

// Stands for the MIDI setup window of the running program until it is first
// shown: MidiSetupTimers::ShowMidiSetup makes it when first called, and shows it.
// The window reads the MIDI state when it is made and then takes this one's
// place as the view, so the changes before that need no showing. Owned by
// `owner` (the main window), which also owns the window once made.
class MidiWindows final : public QObject, public MidiSetupView {
  Q_OBJECT

 public:
  explicit MidiWindows(QWidget* owner);
  ~MidiWindows() override;

  void ShowSetup() override;

 signals:
  // The setup window's "Global Settings" button was clicked.
  void GlobalSetupRequested();

 private:
  QWidget* owner_;
};

// Readies the MIDI setup window once MIDI has started.
MidiWindows* CreateMidiWindows(QWidget* owner);

}  // namespace carvelle
