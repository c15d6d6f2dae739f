#include "midi/MIDI_Module.h"

#include <algorithm>
#include <vector>

#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_IO.h"
#include "midi/MidiService.h"
#include "midi/N_o_t_e_s.h"
#include "midi/Ulm_MIDI_Module.h"
#include "model/Program_Module.h"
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
int Win_MIDI_IO = 0;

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

carvelle::MidiActivityView* g_activity = nullptr;
carvelle::OnlineIndicatorView* g_online = nullptr;
carvelle::KeyboardView* g_keyboard = nullptr;
carvelle::SequencerCursorView* g_cursors = nullptr;
const carvelle::SequencerClockSource* g_clock = nullptr;
std::function<void(const QByteArray&)> g_sysex_receiver;
std::vector<carvelle::MidiTrafficView*> g_traffic;

using carvelle::MidiEvent;

std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

template <class Report>
void ReportTraffic(Report&& report) {
  if (g_traffic.empty()) return;
  for (carvelle::MidiTrafficView* view : std::vector(g_traffic)) report(*view);
}

void ReportSent(std::span<const uint8_t> message) {
  ReportTraffic([message](carvelle::MidiTrafficView& view) { view.MessageSent(message); });
}

// ---- Received events ----

void ArmQueueTimer() { MIDI_IO::Get().ArmParameterTimer(); }

void NrpnComplete(int number, int value) {
  PAR_ON = 1;
  PRMC.Add(number, value);
  ReportTraffic(
      [number, value](carvelle::MidiTrafficView& view) { view.NrpnReceived(number, value); });
  ArmQueueTimer();
}

void SelectProgram() {
  PAR_ON = 2;
  ArmQueueTimer();
}

void Note(bool on, int channel, int note) {
  if (g_keyboard == nullptr) return;
  if (Key_Piano_Module::VPiano_Win && channel == Key_Piano_Module::MIDI_CH) {
    if (on) {
      g_keyboard->NoteON(note);
    } else {
      g_keyboard->NoteOFF(note);
    }
  }
  if (on) g_keyboard->SetSplitNote(note);
}

// Acts on one message from the instrument. Returns true when the message
// is one that flashes the input light.
bool HandleInstrumentEvent(const MidiEvent& event) {
  switch (event.kind) {
    case MidiEvent::Kind::kSysex:
      if (g_sysex_receiver) {
        g_sysex_receiver(event.bytes);
      } else {
        Ulm_MIDI_Module::MIDIExclRec(event.bytes);
      }
      return true;
    case MidiEvent::Kind::kClock:
      if (running_A) Runner_RUN_A();
      if (running_B) Runner_RUN_B();
      return false;
    case MidiEvent::Kind::kSystem:
      return false;
    case MidiEvent::Kind::kNrpn:
      NrpnComplete(event.number, event.value);
      return true;
    case MidiEvent::Kind::kController:
      if (event.number == 32) {
        // Only a stored bank can become current: the current bank indexes
        // the stored banks everywhere.
        g_foreign_bank = event.value >= kStoredBanks;
        if (!g_foreign_bank) {
          Program_Module::Cur_SBn = event.value;
          SelectProgram();
        }
      }
      return true;
    case MidiEvent::Kind::kProgramChange:
      if (!g_foreign_bank) {
        Program_Module::Cur_SPr = event.number;
        SelectProgram();
      }
      return true;
    case MidiEvent::Kind::kNoteOn:
    case MidiEvent::Kind::kNoteOff:
      Note(event.kind == MidiEvent::Kind::kNoteOn, event.channel, event.number);
      return true;
    case MidiEvent::Kind::kChannelOther:
      return true;
  }
  return false;
}

void InstrumentPacket(const std::vector<MidiEvent>& events) {
  bool flash = false;
  for (const MidiEvent& event : events) {
    ReportTraffic(
        [&event](carvelle::MidiTrafficView& view) { view.MessageReceived(Bytes(event.bytes)); });
    if (HandleInstrumentEvent(event)) flash = true;
  }
  if (flash && g_activity) g_activity->Trigger_IN();
}

// The controller keyboard: channel messages pass on to the instrument (and
// flash the keyboard light once per packet), its notes show on the
// on-screen keyboard; system messages pass on only with ClockOn; SysEx is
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
    const bool note =
        event.kind == MidiEvent::Kind::kNoteOn || event.kind == MidiEvent::Kind::kNoteOff;
    if (!note || !Key_Piano_Module::VPiano_Win || event.channel != Key_Piano_Module::MIDI_CH)
      continue;
    if (g_keyboard == nullptr) continue;
    if (event.kind == MidiEvent::Kind::kNoteOn) {
      g_keyboard->NoteON_R(event.number);
    } else {
      g_keyboard->NoteOFF_R(event.number);
    }
  }
  if (channel_message && g_activity) g_activity->Trigger_KBD();
}

// Connects the program's transport to the lights, the traffic logs and the
// receivers above.
void Wire(carvelle::Transport& transport) {
  QObject::connect(&transport, &carvelle::Transport::PacketSent, &transport, [] {
    if (g_activity) g_activity->Trigger_OUT();
  });
  QObject::connect(&transport, &carvelle::Transport::MessageSent, &transport,
                   [](const QByteArray& message) { ReportSent(Bytes(message)); });
  QObject::connect(&transport, &carvelle::Transport::Received, &transport,
                   [&transport](carvelle::PortRole role, const std::vector<MidiEvent>& events) {
                     if (role == carvelle::PortRole::kInstrument) {
                       InstrumentPacket(events);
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

void Send_NRPN(int n, int v) {
  ProgramTransport().SendNrpn(Key_Piano_Module::MIDI_CH, n, v);
  ReportTraffic([n, v](carvelle::MidiTrafficView& view) { view.NrpnSent(n, v); });
}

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

void SetSysexReceiver(std::function<void(const QByteArray&)> receiver) {
  g_sysex_receiver = std::move(receiver);
}

bool InstrumentAnswers() {
  const carvelle::MidiService* service = carvelle::CurrentMidiService();
  if (service == nullptr || service->OpenOutputIndex() < 0) return false;
  // A check under way clears ON_LINE until its answer; the setup's status
  // keeps the last probe's outcome meanwhile.
  const MIDI_IO* io = MIDI_IO::Existing();
  return N_o_t_e_s::ON_LINE || (io != nullptr && io->StatusState() == MIDI_IO::Status::kOnLine);
}

void Poll() {
  MIDI_IO::Get().SetOffLine();
  N_o_t_e_s::OnLine_test();
  Ulm_MIDI_Module::Dump_Request(14, Program_Module::Cur_SBn, Program_Module::Cur_SPr);
}

void Show_MIDI_Setup() {
  if (carvelle::MidiSetupView* view = MIDI_IO::Get().View()) view->ShowSetup();
}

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
  if (g_cursors == nullptr) return;
  const int window_layer = g_cursors->SequencerWindowLayer();
  if (window_layer >= 0 && (window_layer != 0) == (f.layer != 0)) g_cursors->ruler_Pulse(step);
  g_cursors->runner_Pulse(f.layer, step);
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
  if (running_A) {
    running_A = false;
    if (g_cursors) g_cursors->runner_Stop(0);
  }
  if (running_B) {
    running_B = false;
    if (g_cursors) g_cursors->runner_Stop(1);
  }
  if (g_cursors && g_cursors->SequencerWindowLayer() >= 0) g_cursors->ruler_Stop();
}

void Runner_RUN_A() { RunOneClock(FollowerA()); }
void Runner_RUN_B() { RunOneClock(FollowerB()); }

// ---- Views ----

void SetActivityView(carvelle::MidiActivityView* view) { g_activity = view; }
carvelle::MidiActivityView* ActivityView() { return g_activity; }
void SetOnlineIndicator(carvelle::OnlineIndicatorView* view) { g_online = view; }
carvelle::OnlineIndicatorView* OnlineIndicator() { return g_online; }
void SetKeyboardView(carvelle::KeyboardView* view) { g_keyboard = view; }
carvelle::KeyboardView* KeyboardViewOrNull() { return g_keyboard; }
void SetSequencerCursorView(carvelle::SequencerCursorView* view) { g_cursors = view; }

void AddTrafficView(carvelle::MidiTrafficView* view) {
  if (view != nullptr && std::find(g_traffic.begin(), g_traffic.end(), view) == g_traffic.end()) {
    g_traffic.push_back(view);
  }
}

void RemoveTrafficView(carvelle::MidiTrafficView* view) { std::erase(g_traffic, view); }
void SetSequencerClockSource(const carvelle::SequencerClockSource* source) { g_clock = source; }

namespace {

class TransportOutput final : public carvelle::MidiOutput {
 public:
  void SendNrpn(int n, int v) override { Send_NRPN(n, v); }
  void SendSysex(const QByteArray& message) override { Send_sysex(message); }
  void SendControlChange(int status, int data1, int data2) override { Send_CC(status, data1, data2); }
  void SendProgramChange(int status, int program) override { Send_PR(status, program); }
  void RequestDump(int type, int bank, int program) override {
    Ulm_MIDI_Module::Dump_Request(type, bank, program);
  }
  void StartSequencerCursor() override { Runner_START(); }
  void StopSequencerCursor() override { Runner_STOP(); }
  void ResetNrpnReceiver() override { ProgramTransport().ForgetNrpnNumber(); }
  void SetSendChannel(int channel) override { Key_Piano_Module::MIDI_CH = channel; }
  int SendChannel() const override { return Key_Piano_Module::MIDI_CH; }
  bool InstrumentOnLine() const override { return InstrumentAnswers(); }
};

}  // namespace

carvelle::MidiOutput& Output() {
  static TransportOutput output;
  return output;
}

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
  Win_MIDI_IO = 0;
  SYSEXSTR.clear();
  Receive_TYPE = 0;
  PRMC.Clear();
  PAR_ON = 0;
  g_foreign_bank = false;
  running_A = running_B = false;
  run_Pos_A = run_Pos_B = run_Tick_A = run_Tick_B = run_mTick_A = run_mTick_B = 0;
  g_activity = nullptr;
  g_online = nullptr;
  g_keyboard = nullptr;
  g_cursors = nullptr;
  g_traffic.clear();
  g_clock = nullptr;
  g_sysex_receiver = nullptr;
  carvelle::Transport& transport = ProgramTransport();
  transport.ListenTo(nullptr);
  transport.SetOptions(carvelle::TransportOptions());
  transport.ResetReceiving();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MIDI_Module
