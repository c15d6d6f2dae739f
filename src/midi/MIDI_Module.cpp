#include "midi/MIDI_Module.h"

#include <algorithm>
#include <vector>

#include "midi/KeyboardSettings.h"
#include "midi/MidiService.h"
#include "model/ModuleState.h"

namespace MIDI_Module {

int MIDI_IN_NUMBER = 0;
int MIDI_OUT_NUMBER = 0;
int MIDI_KBD_NUMBER = 0;
QString MIDI_IN_STRING;
QString MIDI_OUT_STRING;
QString MIDI_KBD_STRING;
std::array<QString, kMaxPorts + 1> MIDIPORT_IN_NAME;
std::array<QString, kMaxPorts + 1> MIDIPORT_OUT_NAME;
int MIDIPORT_IN_COUNT = 0;
int MIDIPORT_OUT_COUNT = 0;

bool ClockOn = false;
bool RealTmCnt = false;
bool VsysexOn = false;
bool CCMapActive = false;
int xInterval = 10;

QByteArray SYSEXSTR;

ColClass PRMC;
int PAR_ON = 0;

bool running_A = false;
bool running_B = false;
int run_Pos_A = 0, run_Pos_B = 0, run_Tick_A = 0, run_Tick_B = 0, run_mTick_A = 0, run_mTick_B = 0;

namespace {

// Banks 0..11 are the stored banks (User, Factory, Add-on).
constexpr int kStoredBanks = 12;
// The instrument selected a bank beyond them: its program changes name no
// stored slot until it selects one of the twelve again.
bool g_foreign_bank = false;

const carvelle::SequencerClockSource* g_clock = nullptr;

using carvelle::MidiActivity;
using carvelle::MidiEvent;
using carvelle::PortRole;

std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

// ---- Received events ----

void NrpnComplete(carvelle::Transport& transport, int number, int value) {
  PAR_ON = 1;
  PRMC.Add(number, value);
  emit transport.NrpnReceived(number, value);
}

// Acts on one message from the instrument. Returns true when the message
// is one that flashes the input light.
bool HandleInstrumentEvent(carvelle::Transport& transport, const MidiEvent& event) {
  switch (event.kind) {
    case MidiEvent::Kind::kSysex:
      emit transport.SysexReceived(event.bytes);
      return true;
    case MidiEvent::Kind::kClock:
      if (running_A) Runner_RUN_A();
      if (running_B) Runner_RUN_B();
      return false;
    case MidiEvent::Kind::kSystem:
      return false;
    case MidiEvent::Kind::kNrpn:
      NrpnComplete(transport, event.number, event.value);
      return true;
    case MidiEvent::Kind::kController:
      if (event.number == 32) {
        // Only a stored bank can become current: the current bank indexes
        // the stored banks everywhere.
        g_foreign_bank = event.value >= kStoredBanks;
        if (!g_foreign_bank) {
          PAR_ON = 2;
          emit transport.StoredBankSelected(event.value);
        }
      }
      return true;
    case MidiEvent::Kind::kProgramChange:
      if (!g_foreign_bank) {
        PAR_ON = 2;
        emit transport.StoredProgramSelected(event.number);
      }
      return true;
    case MidiEvent::Kind::kNoteOn:
    case MidiEvent::Kind::kNoteOff:
      emit transport.NoteReceived(PortRole::kInstrument, event.kind == MidiEvent::Kind::kNoteOn,
                                  event.channel, event.number);
      return true;
    case MidiEvent::Kind::kChannelOther:
      return true;
  }
  return false;
}

void InstrumentPacket(carvelle::Transport& transport, const std::vector<MidiEvent>& events) {
  bool flash = false;
  for (const MidiEvent& event : events) {
    emit transport.MessageReceived(event.bytes);
    if (HandleInstrumentEvent(transport, event)) flash = true;
  }
  if (flash) emit transport.ActivityChanged(MidiActivity::kIn);
}

// The controller keyboard: channel messages pass on to the instrument (and
// flash the keyboard light once per packet), its notes are announced for
// the on-screen keyboard; system messages pass on only with ClockOn; SysEx is
// dropped. Nothing from the keyboard reaches the editor's data.
void KeyboardPacket(carvelle::Transport& transport, const std::vector<MidiEvent>& events) {
  bool channel_message = false;
  for (const MidiEvent& event : events) {
    switch (event.kind) {
      case MidiEvent::Kind::kSysex:
        continue;
      case MidiEvent::Kind::kClock:
      case MidiEvent::Kind::kSystem:
        if (ClockOn) transport.PassOn(Bytes(event.bytes));
        continue;
      case MidiEvent::Kind::kNoteOn:
      case MidiEvent::Kind::kNoteOff:
      case MidiEvent::Kind::kNrpn:
      case MidiEvent::Kind::kController:
      case MidiEvent::Kind::kProgramChange:
      case MidiEvent::Kind::kChannelOther:
        break;
    }
    channel_message = true;
    transport.PassOn(Bytes(event.bytes));
    if (event.kind == MidiEvent::Kind::kNoteOn || event.kind == MidiEvent::Kind::kNoteOff) {
      emit transport.NoteReceived(PortRole::kKeyboard, event.kind == MidiEvent::Kind::kNoteOn,
                                  event.channel, event.number);
    }
  }
  if (channel_message) emit transport.ActivityChanged(MidiActivity::kKeyboard);
}

// Connects the program's transport to the receive paths above.
void Wire(carvelle::Transport& transport) {
  QObject::connect(&transport, &carvelle::Transport::Received, &transport,
                   [&transport](PortRole role, const std::vector<MidiEvent>& events) {
                     if (role == PortRole::kInstrument) {
                       InstrumentPacket(transport, events);
                     } else {
                       KeyboardPacket(transport, events);
                     }
                   });
}

}  // namespace

carvelle::Transport& ProgramTransport() {
  static carvelle::Transport transport;
  static const bool wired = (Wire(transport), true);
  (void)wired;
  return transport;
}

// ---- Sending ----

void Send_CC(int status, int data1, int data2) {
  ProgramTransport().SendControlChange(status, data1, data2);
}

void Send_NRPN(int n, int v) { ProgramTransport().SendNrpn(Key_Piano_Module::MIDI_CH, n, v); }

void Send_PR(int status, int program) { ProgramTransport().SendProgramChange(status, program); }

void Send_sysex(std::span<const uint8_t> message) { ProgramTransport().SendSysex(message); }

void Send_sysex(const QByteArray& message) { Send_sysex(Bytes(message)); }

void Send_sysexEB(std::span<const uint8_t> message) {
  ProgramTransport().SendEditBufferDump(message, MIDI_OUT_STRING);
}

void Send_sysexEB(const QByteArray& message) { Send_sysexEB(Bytes(message)); }

// ---- Receiving ----

void SysexFilter(std::span<const uint8_t> packet) {
  ProgramTransport().Receive(carvelle::PortRole::kInstrument, packet);
}

void SysexFilter(const QByteArray& packet) { SysexFilter(Bytes(packet)); }

// ---- MIDI-clock followers ----

namespace {

struct Follower {
  bool& running;
  int& pos;
  int& tick;
  int& mtick;
  int layer;
};

Follower FollowerA() { return {running_A, run_Pos_A, run_Tick_A, run_mTick_A, 0}; }
Follower FollowerB() { return {running_B, run_Pos_B, run_Tick_B, run_mTick_B, 1}; }

void RunOneClock(const Follower& f) {
  if (!f.running || g_clock == nullptr) return;
  const int d = std::max(1, g_clock->getClockDivider(f.layer));
  const int last = std::max(0, g_clock->SeqLen(f.layer));
  if (f.pos > d * (last + 1) - 1) f.pos = 0;  // the sequence wrapped
  const int step = f.pos / d;
  f.tick = step;
  ++f.pos;
  if (step == f.mtick) return;  // the cursor is already there
  f.mtick = step;
  emit ProgramTransport().SequencerStepReached(f.layer, step);
}

}  // namespace

void Runner_START() {
  run_Pos_A = run_Pos_B = 0;
  running_A = running_B = false;
  if (g_clock == nullptr) return;
  if (g_clock->is_BPM_and_ClkDiv_the_same()) {
    running_A = running_B = true;
  } else if (g_clock->EditB_ON() == 0) {
    running_A = true;
  } else if (g_clock->get_ABmode() != 0) {
    running_A = true;
  } else {
    running_B = true;
  }
}

void Runner_STOP() {
  run_Pos_A = run_Pos_B = 0;
  const bool layer_a = running_A;
  const bool layer_b = running_B;
  running_A = running_B = false;
  emit ProgramTransport().SequencerStepsStopped(layer_a, layer_b);
}

void Runner_RUN_A() { RunOneClock(FollowerA()); }
void Runner_RUN_B() { RunOneClock(FollowerB()); }

void SetSequencerClockSource(const carvelle::SequencerClockSource* source) { g_clock = source; }

void Reset() {
  MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
  MIDI_IN_STRING.clear();
  MIDI_OUT_STRING.clear();
  MIDI_KBD_STRING.clear();
  MIDIPORT_IN_NAME.fill(QString());
  MIDIPORT_OUT_NAME.fill(QString());
  MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
  ClockOn = RealTmCnt = VsysexOn = CCMapActive = false;
  xInterval = 10;
  SYSEXSTR.clear();
  PRMC.Clear();
  PAR_ON = 0;
  g_foreign_bank = false;
  running_A = running_B = false;
  run_Pos_A = run_Pos_B = run_Tick_A = run_Tick_B = run_mTick_A = run_mTick_B = 0;
  g_clock = nullptr;
  carvelle::Transport& transport = ProgramTransport();
  transport.ListenTo(nullptr);
  transport.SetOptions(carvelle::TransportOptions());
  transport.ResetReceiving();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MIDI_Module
