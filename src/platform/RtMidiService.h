#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "midi/MidiService.h"

class RtMidiIn;
class RtMidiOut;

namespace carvelle {

// The system's MIDI service through RtMidi (ALSA here, CoreMIDI and the
// Windows MIDI API elsewhere). RtMidi's errors become false results and
// LastError(); nothing is thrown out of this class.
//
// Threads: RtMidi calls back on its own thread. The callback only copies
// the packet and posts it to this object's (the GUI) thread, where
// PacketReceived is emitted in arrival order; no other code runs there.
class RtMidiService : public MidiService {
  Q_OBJECT

 public:
  // Opens the service under the client name `client_name`. When the system
  // has no MIDI (no ALSA sequencer, no driver) Available() is false.
  explicit RtMidiService(const QString& client_name = QStringLiteral("Carvelle"));
  ~RtMidiService() override;

  bool Available() const override { return available_; }
  QString LastError() const override { return last_error_; }
  QStringList InputPortNames() override;
  QStringList OutputPortNames() override;
  bool OpenOutput(int index) override;
  void CloseOutput() override;
  bool OpenInput(PortRole role, int index) override;
  void CloseInput(PortRole role) override;
  int OpenOutputIndex() const override;
  int OpenInputIndex(PortRole role) const override;
  void Send(std::span<const uint8_t> bytes) override;

  // A port name as shown and saved: the system's name without the trailing
  // client and port numbers ("Zizirar I:Zizirar I MIDI 1 24:0" becomes
  // "Zizirar I:Zizirar I MIDI 1"), which change from run to run.
  static QString DisplayName(const QString& system_name);

 private:
  struct Input;
  // Runs on RtMidi's thread: copies the packet and posts it to the GUI thread.
  static void OnInput(double delta, std::vector<unsigned char>* message, void* user);

  std::unique_ptr<Input> inputs_[2];
  std::unique_ptr<RtMidiOut> output_;
  QString open_output_;
  QString open_input_[2];
  bool available_ = false;
  QString last_error_;
  QString client_name_;
};

}  // namespace carvelle
