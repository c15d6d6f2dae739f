#include "midi/ui/MidiWindows.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "midi/MIDI_Module.h"
#include "midi/ui/MIDIIndicator.h"
#include "midi/ui/MidiSetupWindow.h"
#include "midi/ui/OnLineClass.h"

namespace carvelle {

void CreateMidiWindows(QMainWindow* main_window) {
  auto* setup = new MidiSetupWindow(main_window);
  setup->hide();
  auto* lights = new MIDIIndicator(main_window);
  auto* online = new OnLineClass(main_window);
  online->setFixedSize(70, 14);
  main_window->statusBar()->addPermanentWidget(online);
  main_window->statusBar()->addPermanentWidget(lights);
  MIDI_Module::SetActivityView(lights);
  MIDI_Module::SetOnlineIndicator(online);
  QObject::connect(main_window, &QObject::destroyed, [] {
    MIDI_Module::SetActivityView(nullptr);
    MIDI_Module::SetOnlineIndicator(nullptr);
  });
  QMenu* menu = main_window->menuBar()->addMenu(QStringLiteral("MIDI"));
  menu->addAction(QStringLiteral("MIDI Setup..."), [] { MIDI_Module::Show_MIDI_Setup(); });
}

}  // namespace carvelle
