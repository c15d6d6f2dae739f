#pragma once

#include <QByteArray>
#include <QObject>

#include "midi/MidiService.h"
#include "midi/MidiStreamSplitter.h"

// The controller keyboard's input port on the macOS path: MIDI thru to the
// instrument, the keyboard's notes on the on-screen keyboard, and the
// keyboard light. Nothing from the keyboard reaches the editor's data.
class MIDIInPortKbdClass : public QObject {
  Q_OBJECT

 public:
  // Listens to `service`, which must outlive this object.
  explicit MIDIInPortKbdClass(carvelle::MidiService* service);

  // Handles one delivered packet: channel messages are passed on unchanged
  // (and flash the keyboard light); system messages only with
  // MIDI_Module::ClockOn; SysEx messages are dropped whole, however many
  // packets they span.
  void Event_Read(carvelle::PortRole role, const QByteArray& packet);

 private:
  carvelle::MidiStreamSplitter splitter_;
};
