#include "midi/ui/MidiWindows.h"

#include <QWidget>

#include "midi/ui/MidiSetupWindow.h"

namespace carvelle {

void CreateMidiWindows(QWidget* owner) {
  auto* setup = new MidiSetupWindow(owner);
  setup->hide();
}

}  // namespace carvelle
