/*
 * Applies parameter changes and program selections received over MIDI, a short delay after they
 * arrive. PArMIDITimer_Action drains the pair queue in MIDI_Module through FirePar, which hands
 * each pair to the registered target, and then loads a stored program if PAR_ON asks for one.
 * Declarations::GONOT is up while the pairs are applied.
 */
#include "midi/MIDI_IO.h"

#include <QCoreApplication>

#include <algorithm>

#include "midi/MIDI_Module.h"
#include "midi/MidiObservers.h"
#include "model/Declarations.h"
#include "model/Program_Module.h"

namespace {

// Cleared by the destructor too, so no stale pointer stays here when the application object
// deletes its child.
MIDI_IO* g_instance = nullptr;

// NRPN numbers of the editor's own switches (not program parameters).
constexpr int kNrpnSequencer = 4188;
constexpr int kNrpnLayer = 4190;
constexpr int kNrpnUnison = 4191;
constexpr int kNrpnIgnored = 4192;
// Numbers 0 to 2047 belong to layer A and 2048 to 4095 to layer B, below the switches.
constexpr int kLayerSize = 2048;
constexpr int kBankCount = 12;
constexpr int kProgramsPerBank = 128;

// Keeps the echo guard up for a scope, and brings it down even when a view
// throws, so that later edits still reach the instrument.
class EchoGuard {
 public:
  EchoGuard() { Declarations::GONOT = true; }
  // Clears the flag instead of restoring its earlier value, so guards must not be nested.
  ~EchoGuard() { Declarations::GONOT = false; }
  EchoGuard(const EchoGuard&) = delete;
  EchoGuard& operator=(const EchoGuard&) = delete;
};

}  // namespace

MIDI_IO& MIDI_IO::Get() {
  if (g_instance == nullptr) g_instance = new MIDI_IO(QCoreApplication::instance());
  return *g_instance;
}

void MIDI_IO::Reset() {
  delete g_instance;
  g_instance = nullptr;
}

MIDI_IO::MIDI_IO(QObject* parent) : QObject(parent) {
  PArMIDITimer.setInterval(10);
  PArMIDITimer.setSingleShot(true);
  SearchForIF.setInterval(1000);
  SearchForIF.setSingleShot(true);
  TimerConn.setInterval(500);
  TimerNote.setInterval(10);
  WinMIDITimer.setInterval(100);
  connect(&PArMIDITimer, &QTimer::timeout, this, &MIDI_IO::PArMIDITimer_Action);
}

MIDI_IO::~MIDI_IO() {
  if (g_instance == this) g_instance = nullptr;
}

void MIDI_IO::ArmParameterTimer() { PArMIDITimer.start(); }

void MIDI_IO::PArMIDITimer_Action() {
  PArMIDITimer.stop();
  // Taken and cleared before any pair is applied, so a selection arriving meanwhile is kept for
  // the next run.
  const int job = MIDI_Module::PAR_ON;
  MIDI_Module::PAR_ON = 0;
  if (MIDI_Module::PRMC.Count > 0) {
    EchoGuard guard;
    ColClass& queue = MIDI_Module::PRMC;
    while (queue.Count > 0) {
      const int n = queue.A[0];
      const int v = queue.B[0];
      // Removed before it is applied, so a pair whose handling throws is not tried again.
      queue.Remove();
      FirePar(n, v);
    }
  }
  if (job == 2 && target_ != nullptr) {
    const int bank = Program_Module::Cur_SBn;
    const int program = Program_Module::Cur_SPr;
    // A selection naming no stored slot leaves the edit buffer alone.
    if (bank >= 0 && bank < kBankCount && program >= 0 && program < kProgramsPerBank) {
      target_->LoadStoredProgram(bank, program);
    }
  }
}

void MIDI_IO::FirePar(int n, int v) {
  if (target_ == nullptr || n < 0 || n == kNrpnIgnored) return;
  if (n < 2 * kLayerSize) {
    const int index = target_->ParameterIndex(n);
    // Index 0 is accepted only for number 0; for other numbers it counts as no match and the pair
    // is dropped.
    if (index == 0 && n != 0) return;
    int min = 0;
    int max = 0;
    // With a range of 0 to 100, a received 130 becomes 100; without a range the value goes on as
    // received.
    if (target_->ParameterRange(index, &min, &max)) v = std::clamp(v, min, max);
    if (n < kLayerSize) {
      target_->SetParamChange_A(index, v);
    } else {
      target_->SetParamChange_B(index, v);
    }
    return;
  }
  switch (n) {
    case kNrpnLayer:
      if (v == 0 || v == 1) target_->Set_Current_Layer(v);
      return;
    case kNrpnUnison:
      target_->SetUnisonMaximum(v != 0 ? 16 : 8);
      return;
    case kNrpnSequencer:
      target_->Set_Sequencer_OnOff(0, v == 1);
      target_->Set_Sequencer_OnOff(1, v == 1);
      return;
    default:
      target_->MAIN_Parameter(n, v);
      return;
  }
}
