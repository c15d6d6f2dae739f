/*
 * Builds the starting state of a transfer test and drives the transfer by hand. The constructor
 * fills the session's banks, then connects the signals of the transmit session and the write queue
 * to handlers that copy each announcement into transmit_view or queue_view. RunTransmit and
 * RunQueue stand in for the event loop by stopping an armed timer and calling its action directly.
 * TakeWrites and Stored then read the outcome on the instrument's side and the editor's side.
 */
#include "support/TransferRig.h"

#include "midi/MidiConnection.h"
#include "model/ProgramBanks.h"
#include "services/BankTransmit.h"
#include "services/DumpPacing.h"
#include "services/MidiSetupTimers.h"
#include "services/PhantomFiles.h"
#include "services/TransferStaging.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

namespace carvelle_test {
// Members are built in declaration order, so midi must stay declared before instrument, which
// takes the address of its service here.
TransferRig::TransferRig() : instrument(&midi.service(), MidiTestRig::kInstrumentPort) {
  for (int bank = 0; bank < 12; ++bank) {
    for (int slot = 0; slot < 128; ++slot) {
      (void)carvelle_test::CurrentSession()
          .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
          .SetData(EditorProgram(bank, slot));
    }
  }
  using Session = carvelle::TransmitSession;
  Session& session = carvelle_test::CurrentSession().transmit();
  FakeTransmitView& t = transmit_view;
  // The handlers hold references to the two views. listener is declared after them and so
  // destroyed first, which cuts the connections while the views still exist.
  QObject* on = &listener;
  QObject::connect(&session, &Session::TitleChanged, on,
                   [&t](const QString& text) { t.title = text; });
  QObject::connect(&session, &Session::ProgressChanged, on,
                   [&t](int value) { t.progress = value; });
  QObject::connect(&session, &Session::StatusChanged, on,
                   [&t](const QString& text) { t.status = text, t.statuses << text; });
  QObject::connect(&session, &Session::SpoolPeriodChanged, on, [&t](int ms) { t.spool = ms; });
  QObject::connect(&session, &Session::StartEnabledChanged, on,
                   [&t](bool enabled) { t.start_enabled = enabled; });
  QObject::connect(&session, &Session::ShowRequested, on, [&t] { ++t.shows; });
  QObject::connect(&session, &Session::CloseRequested, on, [&t] { ++t.closes; });
  using Queue = carvelle::ProgramWriteQueue;
  Queue& queue = carvelle_test::CurrentSession().write_queue();
  FakeWriteQueueView& v = queue_view;
  QObject::connect(&queue, &Queue::FirstLineChanged, on,
                   [&v](const QString& text) { v.label_a = text; });
  QObject::connect(&queue, &Queue::SecondLineChanged, on,
                   [&v](const QString& text) { v.label_b = text; });
  QObject::connect(&queue, &Queue::ListCleared, on, [&v] { v.rows.clear(); });
  QObject::connect(&queue, &Queue::ListRowAdded, on, [&v](const QString& text) { v.rows << text; });
  QObject::connect(&queue, &Queue::DoneVisibleChanged, on,
                   [&v](bool shown) { v.done_visible = shown; });
  QObject::connect(&queue, &Queue::OkVisibleChanged, on,
                   [&v](bool shown) { v.ok_visible = shown; });
  QObject::connect(&queue, &Queue::SpoolPeriodChanged, on, [&v](int ms) { v.spool = ms; });
  QObject::connect(&queue, &Queue::ExpandedChanged, on,
                   [&v](bool expanded) { v.expanded = expanded; });
  QObject::connect(&queue, &Queue::ShowRequested, on, [&v] { ++v.shows; });
  QObject::connect(&queue, &Queue::CloseRequested, on, [&v] { ++v.closes; });
  // The instrument answered its connection check.
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOnLine();
  midi.TakeSent();
}

void TransferRig::InstrumentOffLine() {
  // A check went out and got no answer.
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).SetOffLine();
  // The timers' state and the transport's flag are set separately, so both have to change.
  carvelle_test::SessionMidi().transport.SetInstrumentOnline(false);
}

// midi, destroyed last, brings every module back to its start-up state.
TransferRig::~TransferRig() = default;

QByteArray TransferRig::EditorProgram(int bank, int slot) {
  // The seed differs for every slot because slot stays below 128: bank 2, slot 5 gives 1000 + 256
  // + 5 = 1261.
  ProgramRecord program;
  (void)program.SetData(PatternProgram(static_cast<uint32_t>(1000 + bank * 128 + slot)));
  program.SetNameA(QStringLiteral("Ed %1 %2").arg(bank).arg(slot));
  return program.Data();
}

QByteArray TransferRig::Bytes(const SimulatedInstrument::Program& program) {
  return QByteArray(reinterpret_cast<const char*>(program.data()),
                    static_cast<qsizetype>(program.size()));
}

QByteArray TransferRig::Stored(int bank, int slot) const {
  const ProgramRecord& program =
      carvelle_test::CurrentSession().banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
  // An empty array stands for a record that is not OK, so it can't be mistaken for program bytes.
  return program.OK() ? program.Data() : QByteArray();
}

std::vector<std::pair<int, int>> TransferRig::TakeWrites() {
  std::vector<std::pair<int, int>> writes;
  for (const QByteArray& message : instrument.SysexReceived()) {
    // The length is tested first, so bytes 3 to 5 are read only from messages that have them.
    if (message.size() == 4690 && static_cast<uint8_t>(message[3]) == 0x02) {
      writes.emplace_back(static_cast<uint8_t>(message[4]), static_cast<uint8_t>(message[5]));
    }
  }
  instrument.ClearReceived();
  midi.TakeSent();
  return writes;
}

void TransferRig::RunTransmit(int max_ticks) {
  auto& session = carvelle_test::CurrentSession().transmit();
  for (int tick = 0; tick < max_ticks; ++tick) {
    // The timer is stopped before its action runs, so an action that arms it again keeps the loop
    // going; stopping it afterwards would cancel that. The close timer gets a turn only on a tick
    // that finds the fire timer idle.
    if (session.FireTimer().isActive()) {
      session.FireTimer().stop();
      session.FireTimerAction();
    } else if (session.CloseTimer().isActive()) {
      session.CloseTimer().stop();
      session.CloseTimerAction();
    } else {
      return;
    }
  }
}

void TransferRig::RunQueue(int max_ticks) {
  QTimer& timer = carvelle_test::CurrentSession().write_queue().SpoolTimer();
  // Reaching max_ticks ends the loop with the timer still armed, so a queue that keeps arming it
  // cannot hang the test.
  for (int tick = 0; tick < max_ticks && timer.isActive(); ++tick) {
    timer.stop();
    carvelle_test::CurrentSession().write_queue().TransmitContinuePrg();
  }
}

}  // namespace carvelle_test
