/*
 * Makes the MIDI setup window when asked, announces it before showing it, and passes the window's
 * request for global setup on as a signal of its own.
 */
#include "ui/midi/MidiWindows.h"

#include <QWidget>

#include "ui/midi/MidiSetupWindow.h"

namespace carvelle {

MidiWindows::MidiWindows(MidiState& midi, Questions& questions, MidiOutput& output, QWidget* owner)
    : QObject(owner), midi_(midi), questions_(questions), output_(output), owner_(owner) {}

void MidiWindows::ShowSetup() {
  window_ = new MidiSetupWindow(midi_, questions_, output_, owner_);
  connect(window_, &MidiSetupWindow::GlobalSetupRequested, this, &MidiWindows::GlobalSetupRequested);
  // window_ is set by now, so a slot on this signal can already call SetupWindow.
  emit SetupWindowMade();
  window_->ShowSetup();
}

MidiWindows* CreateMidiWindows(MidiState& midi, Questions& questions, MidiOutput& output,
                               QWidget* owner) {
  return new MidiWindows(midi, questions, output, owner);
}

}  // namespace carvelle
