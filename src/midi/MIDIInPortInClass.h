#pragma once

#include <QByteArray>
#include <QObject>

#include "midi/MidiService.h"

// The instrument's input port on the macOS path: every packet the service
// delivers for the instrument role goes to the classifier.
class MIDIInPortInClass : public QObject {
  Q_OBJECT

 public:
  // Listens to `service`, which must outlive this object.
  explicit MIDIInPortInClass(carvelle::MidiService* service);

  // Classifies one delivered packet (MIDI_Module::SysexFilter).
  void Event_Read(carvelle::PortRole role, const QByteArray& packet);
};
