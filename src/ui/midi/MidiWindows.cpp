#include "ui/midi/MidiWindows.h"

#include <QWidget>

#include "ui/midi/MidiSetupWindow.h"

namespace carvelle {

MidiWindows::MidiWindows(QWidget* owner) : QObject(owner), owner_(owner) {}

MidiWindows::~MidiWindows() {
  MidiSetupTimers* io = MidiSetupTimers::Existing();
  if (io != nullptr && io->View() == this) io->SetView(nullptr);
}

void MidiWindows::ShowSetup() {
  auto* window = new MidiSetupWindow(owner_);
  connect(window, &MidiSetupWindow::GlobalSetupRequested, this, &MidiWindows::GlobalSetupRequested);
  window->ShowSetup();
}

MidiWindows* CreateMidiWindows(QWidget* owner) {
  auto* windows = new MidiWindows(owner);
  MidiSetupTimers::Get().SetView(windows);
  return windows;
}

}  // namespace carvelle
