#include "MidiTestRig.h"

#include "StartupSeams.h"
#include "format/SessionState.h"
#include "midi/MIDI_Module.h"
#include "midi/N_o_t_e_s.h"
#include "model/Declaration_Module.h"
#include "model/Declarations.h"
#include "model/EditBuffer.h"
#include "services/Add_MIDI_Module.h"
#include "services/Bank_Module.h"
#include "services/Key_Piano_Module.h"
#include "services/MIDI_IO.h"
#include "services/Module_MIDI.h"
#include "services/Program_Module.h"

namespace carvelle_test {

void ResetMidiModules() {
  carvelle::SessionState::RenewCurrent();
  carvelle::SetMidiService(nullptr);
  InstallStartupSeams();
}

LightCounter::LightCounter() {
  QObject::connect(&MIDI_Module::ProgramTransport(), &carvelle::Transport::ActivityChanged,
                   &connections, [this](carvelle::MidiActivity activity) {
                     switch (activity) {
                       case carvelle::MidiActivity::kIn: ++in; break;
                       case carvelle::MidiActivity::kOut: ++out; break;
                       case carvelle::MidiActivity::kKeyboard: ++kbd; break;
                     }
                   });
}

Announcements::Announcements() {
  carvelle::Transport& transport = MIDI_Module::ProgramTransport();
  QObject::connect(&transport, &carvelle::Transport::NoteReceived, &connections,
                   [this](carvelle::PortRole role, bool on, int channel, int note) {
                     calls.push_back(QString("%1%2 %3 %4")
                                         .arg(role == carvelle::PortRole::kKeyboard ? "kbd " : "")
                                         .arg(on ? "on" : "off")
                                         .arg(channel)
                                         .arg(note));
                   });
  QObject::connect(&transport, &carvelle::Transport::SequencerStepReached, &connections,
                   [this](int layer, int step) { calls.push_back(QString("%1:%2").arg(layer).arg(step)); });
  QObject::connect(&transport, &carvelle::Transport::SequencerStepsStopped, &connections,
                   [this](bool layer_a, bool layer_b) {
                     calls.push_back(QString("stopped %1 %2").arg(int(layer_a)).arg(int(layer_b)));
                   });
}

// The test runner has brought every module to its start-up state; other
// rigs of the same test may already have installed their seams.
MidiTestRig::MidiTestRig() : service_(std::make_unique<carvelle::LoopbackMidiService>()) {
  service_->SetPorts({kInstrumentPort, kKeyboardPort}, {kInstrumentPort});
  MIDI_Module::Ports().MIDI_IN_STRING = kInstrumentPort;
  MIDI_Module::Ports().MIDI_OUT_STRING = kInstrumentPort;
  (void)Module_MIDI::MidiInitialize(service_.get());
  MIDI_IO::Get().SearchForIF.stop();
  MIDI_IO::Get().SetReceivedChangeTarget(&changes_);
  Program_Module::SetDumpRoutingTarget(&routing_);
}

// The ports must close while the service still lives.
MidiTestRig::~MidiTestRig() { ResetMidiModules(); }

std::vector<QByteArray> MidiTestRig::TakeSent() {
  std::vector<QByteArray> packets;
  for (const auto& [port, packet] : service_->Sent()) packets.push_back(packet);
  service_->ClearSent();
  return packets;
}

void MidiTestRig::OpenKeyboard() {
  MIDI_Module::Ports().MIDI_KBD_NUMBER = 1;
  Module_MIDI::MidiKbdActivate();
}

void MidiTestRig::Receive(const std::vector<QByteArray>& packets) {
  for (const QByteArray& packet : packets) service_->Inject(kInstrumentPort, packet);
  service_->DeliverPending();
}

void ChangeRecorder::Note(const QString& call) {
  calls.push_back(call);
  guard_up.push_back(carvelle::FollowingOutsideChange(Declaration_Module::State().EVL_EDIT.Changes()));
}

QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

}  // namespace carvelle_test
