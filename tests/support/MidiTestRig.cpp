/*
 * Records what the program's MIDI transport and received-data announcer signal, and sets up a
 * loopback MIDI service for tests to exchange packets with the program. The three recorders
 * connect lambdas to the session's signal objects and turn each signal into a count or a line of
 * text. The rig's constructor wires a loopback service into the session, Receive pushes packets
 * in, TakeSent takes out what was sent, and the destructor resets the session's MIDI state. The
 * recorders attach to the session current when they are made.
 */
#include "MidiTestRig.h"

#include "TestSession.h"
#include "midi/MidiConnection.h"
#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "model/EditBuffer.h"
#include "services/EditBufferRequests.h"
#include "services/MidiPorts.h"
#include "services/MidiSetupTimers.h"
#include "services/ProgramExchange.h"
#include "support/SessionForTest.h"

namespace carvelle_test {

// The session is renewed first and the service pointer cleared last, so the renewal still runs
// with the old service in place.
void ResetMidiModules() {
  RenewSession();
  carvelle_test::SessionMidi().service.Set(nullptr);
}

// The member connections is the context object of the connect call, so Qt drops the connection
// when it is destroyed. Being declared after the counters, it goes before them.
LightCounter::LightCounter() {
  QObject::connect(&carvelle_test::SessionMidi().transport, &carvelle::Transport::ActivityChanged,
                   &connections, [this](carvelle::MidiActivity activity) {
                     switch (activity) {
                       case carvelle::MidiActivity::kIn:
                         ++in;
                         break;
                       case carvelle::MidiActivity::kOut:
                         ++out;
                         break;
                       case carvelle::MidiActivity::kKeyboard:
                         ++kbd;
                         break;
                     }
                   });
}

Announcements::Announcements() {
  carvelle::Transport& transport = carvelle_test::SessionMidi().transport;
  QObject::connect(&transport, &carvelle::Transport::NoteReceived, &connections,
                   [this](carvelle::PortRole role, bool on, int channel, int note) {
                     // Only the keyboard role adds a prefix: note 60 on channel 4 gives "kbd on 4
                     // 60" from the keyboard and "on 4 60" from the instrument.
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
  // The keyboard stands second in the input list, which gives it index 1, the number OpenKeyboard
  // uses. Reordering this list means changing that number too. The members lights_ and received_
  // are connected before this body runs, so they also record what start-up announces.
  service_->SetPorts({kInstrumentPort, kKeyboardPort}, {kInstrumentPort});
  // The port names must be in place before MidiInitialize runs, since it opens the ports from this
  // state.
  carvelle_test::SessionMidi().ports.in_port_name = kInstrumentPort;
  carvelle_test::SessionMidi().ports.out_port_name = kInstrumentPort;
  (void)MidiPorts::MidiInitialize(carvelle_test::SessionMidi(),
                                  carvelle_test::CurrentSession().settings(), service_.get());
  // Stopping the search timer keeps it from firing later in a test that runs the event loop and
  // adding traffic the test did not cause.
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).instrument_search_timer.stop();
}

// The ports must close while the service still lives.
MidiTestRig::~MidiTestRig() { ResetMidiModules(); }

// The port names are dropped, so a test sees only the bytes. A second call with nothing sent in
// between returns an empty vector.
std::vector<QByteArray> MidiTestRig::TakeSent() {
  std::vector<QByteArray> packets;
  for (const auto& [port, packet] : service_->Sent()) packets.push_back(packet);
  service_->ClearSent();
  return packets;
}

void MidiTestRig::OpenKeyboard() {
  carvelle_test::SessionMidi().ports.keyboard_port = 1;
  MidiPorts::MidiKbdActivate(carvelle_test::SessionMidi());
}

// The whole batch is injected before the single delivery, so the packets are pending together when
// the program starts to handle them.
void MidiTestRig::Receive(const std::vector<QByteArray>& packets) {
  for (const QByteArray& packet : packets) service_->Inject(kInstrumentPort, packet);
  service_->DeliverPending();
}

ReceivedRecorder::ReceivedRecorder() {
  using carvelle::ReceivedDataSignals;
  ReceivedDataSignals& received = carvelle_test::SessionMidi().received_data;
  // Pairs a signal with a function that takes the same arguments and returns the line to log. The
  // generic lambda forwards however many values the signal carries, so a new signal needs just one
  // more call here.
  const auto note = [this, &received](auto signal, auto describe) {
    QObject::connect(&received, signal, &connections,
                     [this, describe](auto... values) { calls.push_back(describe(values...)); });
  };
  note(&ReceivedDataSignals::MessageRequested, [](const QString& text) { return "message " + text; });
  note(&ReceivedDataSignals::BankReceived, [](int bank) { return QString("banks %1").arg(bank); });
  note(&ReceivedDataSignals::ReceiveProgressed, [](int value, const QString& status) {
    return QString("progress %1 %2").arg(value).arg(status);
  });
  note(&ReceivedDataSignals::ReceiveRequestDue, [](int type, int bank, int program) {
    return QString("request %1 %2 %3").arg(type).arg(bank).arg(program);
  });
  note(&ReceivedDataSignals::ReceiveFinished, [] { return QString("close"); });
  note(&ReceivedDataSignals::EditBufferForLibrary, [] { return QString("library"); });
  note(&ReceivedDataSignals::EditBufferForPhantom, [] { return QString("phantom"); });
  note(&ReceivedDataSignals::EditBufferForWriteDialog, [] { return QString("write"); });
  note(&ReceivedDataSignals::EditBufferForClipboard, [] { return QString("copy"); });
  // For dumps and messages only the byte count is logged, which keeps the lines short; a test of
  // the contents has to look elsewhere.
  note(&ReceivedDataSignals::EditBufferForFile, [](const QByteArray& dump, const QString& name) {
    return QString("save %1 %2").arg(dump.size()).arg(name);
  });
  note(&ReceivedDataSignals::GlobalsDumpReceived,
       [](const QByteArray& message) { return QString("globals %1").arg(message.size()); });
  note(&ReceivedDataSignals::GlobalValueReceived,
       [](int n, int v) { return QString("global %1=%2").arg(n).arg(v); });
  note(&ReceivedDataSignals::SampleNamesReceived,
       [](const QByteArray& message) { return QString("samples %1").arg(message.size()); });
}

// "B0 63 20" becomes the three bytes B0, 63 and 20. QByteArray::fromHex skips characters that are
// not hex digits, so a typing mistake gives different bytes rather than an error.
QByteArray Hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

}  // namespace carvelle_test
