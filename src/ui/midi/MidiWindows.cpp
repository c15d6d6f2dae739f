#include "ui/midi/MidiWindows.h"

#include <QWidget>

#include "ui/midi/MidiSetupWindow.h"

namespace carvelle {

MidiWindows::MidiWindows(MidiState& midi, QWidget* owner)
    : QObject(owner), midi_(midi), owner_(owner) {}

void MidiWindows::ShowSetup() {
  window_ = new MidiSetupWindow(midi_, owner_);
  connect(window_, &MidiSetupWindow::GlobalSetupRequested, this, &MidiWindows::GlobalSetupRequested);
  emit SetupWindowMade();
  window_->ShowSetup();
}

MidiWindows* CreateMidiWindows(MidiState& midi, QWidget* owner) {
  return new MidiWindows(midi, owner);
}

}  // namespace carvelle
