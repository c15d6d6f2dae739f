#include "ui/midi/MidiWindows.h"

#include <QWidget>

#include "ui/midi/MidiSetupWindow.h"

namespace carvelle {

MidiWindows::MidiWindows(QWidget* owner) : QObject(owner), owner_(owner) {}

void MidiWindows::ShowSetup() {
  window_ = new MidiSetupWindow(owner_);
  connect(window_, &MidiSetupWindow::GlobalSetupRequested, this, &MidiWindows::GlobalSetupRequested);
  emit SetupWindowMade();
  window_->ShowSetup();
}

MidiWindows* CreateMidiWindows(QWidget* owner) { return new MidiWindows(owner); }

}  // namespace carvelle
