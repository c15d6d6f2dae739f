#pragma once

#include <QByteArray>

namespace carvelle {

// Everything the model sends to the instrument or asks of the MIDI
// transport. The model owns this interface and calls nothing else of the
// MIDI layer; the transport implements it (TransportOutput, which the
// Session owns and hands down as Session::output()). This base sends
// nothing and answers as if no instrument were connected: the output of
// code that runs without a transport (tests, benchmarks).
class MidiOutput {
 public:
  virtual ~MidiOutput() = default;
  // One NRPN: parameter `n`, value `v`, on the editor's channel.
  virtual void SendNrpn(int n, int v) { (void)n, (void)v; }
  // A whole SysEx message (requests, program dumps).
  virtual void SendSysex(const QByteArray& message) { (void)message; }
  // A control change and a program change, status byte included.
  virtual void SendControlChange(int status, int data1, int data2) { (void)status, (void)data1, (void)data2; }
  virtual void SendProgramChange(int status, int program) { (void)status, (void)program; }
  // Asks the instrument for a dump: 5 program `program` of `bank`, 6 the
  // edit buffer, 14 the global parameters (InstrumentSysex::DumpRequest).
  virtual void RequestDump(int type, int bank, int program) { (void)type, (void)bank, (void)program; }
  // The sequencer's play-step cursor follows the MIDI clock, or stops.
  virtual void StartSequencerCursor() {}
  virtual void StopSequencerCursor() {}
  // Forgets a half-received NRPN number.
  virtual void ResetNrpnReceiver() {}
  // The channel the editor sends on (0..15).
  virtual void SetSendChannel(int channel) { (void)channel; }
  virtual int SendChannel() const { return 0; }
  // Whether the instrument can be reached now (a port is open and it
  // answered). Without a transport it cannot.
  virtual bool InstrumentOnLine() const { return false; }
};

}  // namespace carvelle
