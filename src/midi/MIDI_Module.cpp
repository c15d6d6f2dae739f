#include "midi/MIDI_Module.h"

#include <algorithm>
#include <vector>

#include "midi/Key_Piano_Module.h"
#include "midi/MIDI_IO.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/MIDI_PC_Module.h"
#include "midi/MidiService.h"
#include "midi/MidiStreamSplitter.h"
#include "midi/N_o_t_e_s.h"
#include "midi/Ulm_MIDI_Module.h"
#include "model/Declarations.h"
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
QByteArray sMIDIMes;
int PAR_MSB = 255;
int PAR_LSB = 255;
int VAL_MSB = 0;
int VAL_LSB = 0;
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
carvelle::MidiStreamSplitter g_splitter;

std::span<const uint8_t> Bytes(const QByteArray& data) {
  return {reinterpret_cast<const uint8_t*>(data.constData()), static_cast<size_t>(data.size())};
}

// Hands `message` to `send` in consecutive slices of `slice` bytes.
template <class Send>
void SendSliced(std::span<const uint8_t> message, size_t slice, Send&& send) {
  for (size_t at = 0; at < message.size(); at += slice) {
    send(message.subspan(at, std::min(slice, message.size() - at)));
  }
}

void FlashOut() {
  if (g_activity) g_activity->Trigger_OUT();
}

template <class Report>
void ReportTraffic(Report&& report) {
  if (g_traffic.empty()) return;
  for (carvelle::MidiTrafficView* view : std::vector(g_traffic)) report(*view);
}

void ReportSent(std::span<const uint8_t> message) {
  ReportTraffic([message](carvelle::MidiTrafficView& view) { view.MessageSent(message); });
}

// ---- Classification of one whole message ----

void ArmQueueTimer() { MIDI_IO::Get().ArmParameterTimer(); }

void NrpnComplete(int x) {
  PAR_ON = 1;
  VAL_LSB = x;
  PRMC.Add(PAR_MSB * 128 + PAR_LSB, VAL_MSB * 128 + VAL_LSB);
  ReportTraffic([](carvelle::MidiTrafficView& view) {
    view.NrpnReceived(PAR_MSB * 128 + PAR_LSB, VAL_MSB * 128 + VAL_LSB);
  });
  ArmQueueTimer();
}

void SelectProgram() {
  PAR_ON = 2;
  ArmQueueTimer();
}

void Controller(int c, int x) {
  switch (c) {
    case 99: PAR_MSB = x; break;
    case 98: PAR_LSB = x; break;
    case 6: VAL_MSB = x; break;
    case 38: NrpnComplete(x); break;
    case 32:
      // Only a stored bank can become current: the current bank indexes
      // the stored banks everywhere.
      g_foreign_bank = x >= kStoredBanks;
      if (!g_foreign_bank) {
        Program_Module::Cur_SBn = x;
        SelectProgram();
      }
      break;
    default: break;
  }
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

// Returns true when the message is one that flashes the input light.
bool Classify(std::span<const uint8_t> m) {
  const uint8_t st = m[0];
  if (st == 0xF0) {
    sMIDIMes = QByteArray(reinterpret_cast<const char*>(m.data()), static_cast<qsizetype>(m.size()));
    // Handed over whole and then cleared, so no later fragment can be
    // appended to a message already dispatched.
    const QByteArray message = std::move(sMIDIMes);
    sMIDIMes.clear();
    if (g_sysex_receiver) {
      g_sysex_receiver(message);
    } else {
      Ulm_MIDI_Module::MIDIExclRec(message);
    }
    return true;
  }
  if (st == 0xF8) {
    if (running_A) Runner_RUN_A();
    if (running_B) Runner_RUN_B();
    return false;
  }
  if (st >= 0xF0) return false;
  switch (st & 0xF0) {
    case 0xB0: Controller(m[1], m[2]); break;
    case 0xC0:
      if (g_foreign_bank) break;
      Program_Module::Cur_SPr = m[1];
      SelectProgram();
      break;
    case 0x80: Note(false, st & 0x0F, m[1]); break;
    // A note-on with velocity 0 is a note-off.
    case 0x90: Note(m[2] != 0, st & 0x0F, m[1]); break;
    default: break;
  }
  return true;
}

}  // namespace

// ---- Sending ----

void Send_CC(int status, int data1, int data2) {
  const uint8_t message[3] = {static_cast<uint8_t>(status), static_cast<uint8_t>(data1),
                              static_cast<uint8_t>(data2)};
  if (Declarations::MACX) {
    MIDI_OSX_Module::MSBMIDIActionOutCC(status, data1, data2);
    ReportSent(message);
    return;
  }
  if (!MIDI_PC_Module::MIDI_PC_OUTPUT_OUT) return;
  MIDI_PC_Module::MIDI_PC_OUTPUT_OUT->SendMessage(status, data1, data2);
  FlashOut();
  ReportSent(message);
}

void Send_NRPN(int n, int v) {
  const int status = 0xB0 + Key_Piano_Module::MIDI_CH;
  Send_CC(status, 99, n / 128);
  Send_CC(status, 98, n % 128);
  Send_CC(status, 6, v / 128);
  Send_CC(status, 38, v % 128);
  ReportTraffic([n, v](carvelle::MidiTrafficView& view) { view.NrpnSent(n, v); });
}

void Send_PR(int status, int program) {
  const uint8_t buffer[2] = {static_cast<uint8_t>(status), static_cast<uint8_t>(program)};
  if (Declarations::MACX) {
    MIDI_OSX_Module::MSBMIDIActionOutPR(status, program);
    ReportSent(buffer);
    return;
  }
  if (!MIDI_PC_Module::MIDI_PC_OUTPUT_OUT) return;
  MIDI_PC_Module::MIDI_PC_OUTPUT_OUT->SendData(buffer);
  FlashOut();
  ReportSent(buffer);
}

void Send_sysex(std::span<const uint8_t> message) {
  if (Declarations::MACX) {
    SendSliced(message, 256, MIDI_OSX_Module::MSBMIDIActionOutSYX);
    ReportSent(message);
    return;
  }
  auto* out = MIDI_PC_Module::MIDI_PC_OUTPUT_OUT.get();
  if (out == nullptr) return;
  if (Declarations::XP_ON) {
    out->SendData(message);
  } else {
    SendSliced(message, 128, [out](std::span<const uint8_t> s) { out->SendData(s); });
  }
  FlashOut();
  ReportSent(message);
}

void Send_sysex(const QByteArray& message) { Send_sysex(Bytes(message)); }

void Send_sysexEB(std::span<const uint8_t> message) {
  if (Declarations::MACX) {
    if (message.size() < 50) {
      MIDI_OSX_Module::MSBMIDIActionOutSYX(message);
    } else {
      const bool twelve = MIDI_OUT_STRING.left(2).toLower() == QLatin1String("re");
      SendSliced(message, twelve ? 12 : 3, MIDI_OSX_Module::MSBMIDIActionOutSYX);
    }
    ReportSent(message);
    return;
  }
  auto* out = MIDI_PC_Module::MIDI_PC_OUTPUT_OUT.get();
  if (out == nullptr) return;
  if (message.size() <= 256) {
    out->SendData(message);
  } else {
    SendSliced(message, 128, [out](std::span<const uint8_t> s) { out->SendData(s); });
  }
  ReportSent(message);
}

void Send_sysexEB(const QByteArray& message) { Send_sysexEB(Bytes(message)); }

// ---- Receiving ----

void SysexFilter(std::span<const uint8_t> packet) {
  bool flash = false;
  g_splitter.Feed(packet, [&flash](std::span<const uint8_t> message) {
    ReportTraffic([message](carvelle::MidiTrafficView& view) { view.MessageReceived(message); });
    if (Classify(message)) flash = true;
  });
  if (flash && g_activity) g_activity->Trigger_IN();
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
  void SendEditBufferDump(const QByteArray& message) override { Send_sysexEB(message); }
  void SendControlChange(int status, int data1, int data2) override { Send_CC(status, data1, data2); }
  void SendProgramChange(int status, int program) override { Send_PR(status, program); }
  void RequestDump(int type, int bank, int program) override {
    Ulm_MIDI_Module::Dump_Request(type, bank, program);
  }
  void StartSequencerCursor() override { Runner_START(); }
  void StopSequencerCursor() override { Runner_STOP(); }
  void ResetNrpnReceiver() override { PAR_MSB = PAR_LSB = 255; }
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
  sMIDIMes.clear();
  PAR_MSB = PAR_LSB = 255;
  VAL_MSB = VAL_LSB = 0;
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
  g_splitter.Reset();
}

namespace {
const carvelle::ModuleState kState(&Reset);
}  // namespace

}  // namespace MIDI_Module
