#include "ui/midi/MidiWindows.h"

#include <QWidget>

#include "ui/midi/MidiSetupWindow.h"

namespace carvelle {

MidiWindows::MidiWindows(QWidget* owner) : QObject(owner), owner_(owner) {}

void MidiWindows::ShowSetup() {
  auto* window = new MidiSetupWindow(owner_);
  connect(window, &MidiSetupWindow::GlobalSetupRequested, this, &MidiWindows::GlobalSetupRequested);
  emit SetupWindowMade(window);
  window->ShowSetup();
}

MidiWindows* CreateMidiWindows(QWidget* owner) { return new MidiWindows(owner); }

}  // namespace carvelle
