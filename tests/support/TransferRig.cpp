#include "support/TransferRig.h"

#include "midi/MidiConnection.h"
#include "model/EditorMemory.h"
#include "services/BankTransmit.h"
#include "services/DumpPacing.h"
#include "services/LayerState.h"
#include "services/MidiSetupTimers.h"
#include "services/PhantomFiles.h"
#include "services/TransferStaging.h"
#include "support/ProgramBytes.h"

namespace carvelle_test {
TransferRig::TransferRig() : instrument(&midi.service(), MidiTestRig::kInstrumentPort) {
  for (int bank = 0; bank < 12; ++bank) {
    for (int slot = 0; slot < 128; ++slot) {
      (void)EditorMemory::State()
          .stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
          .SetData(EditorProgram(bank, slot));
    }
  }
  carvelle::Transmitter().SetView(&transmit_view);
  carvelle::WriteQueue().SetView(&queue_view);
  // The instrument answered its connection check.
  MidiSetupTimers::Get().SetOnLine();
  midi.TakeSent();
}

void TransferRig::InstrumentOffLine() {
  // A check went out and got no answer.
  MidiSetupTimers::Get().SetOffLine();
  carvelle::CurrentMidi().transport.SetInstrumentOnline(false);
}

// midi, destroyed last, brings every module back to its start-up state.
TransferRig::~TransferRig() = default;

QByteArray TransferRig::EditorProgram(int bank, int slot) {
  ProgramRecord program;
  (void)program.SetData(PatternProgram(static_cast<uint32_t>(1000 + bank * 128 + slot)));
  program.SetNameA(QStringLiteral("Ed %1 %2").arg(bank).arg(slot));
  return program.getData();
}

QByteArray TransferRig::Bytes(const SimulatedInstrument::Program& program) {
  return QByteArray(reinterpret_cast<const char*>(program.data()), static_cast<qsizetype>(program.size()));
}

QByteArray TransferRig::Stored(int bank, int slot) const {
  const ProgramRecord& program =
      EditorMemory::State().stored_banks[static_cast<size_t>(bank)][static_cast<size_t>(slot)];
  return program.OK() ? program.getData() : QByteArray();
}

std::vector<std::pair<int, int>> TransferRig::TakeWrites() {
  std::vector<std::pair<int, int>> writes;
  for (const QByteArray& message : instrument.SysexReceived()) {
    if (message.size() == 4690 && static_cast<uint8_t>(message[3]) == 0x02) {
      writes.emplace_back(static_cast<uint8_t>(message[4]), static_cast<uint8_t>(message[5]));
    }
  }
  instrument.ClearReceived();
  midi.TakeSent();
  return writes;
}

void TransferRig::RunTransmit(int max_ticks) {
  auto& session = carvelle::Transmitter();
  for (int tick = 0; tick < max_ticks; ++tick) {
    if (transmit_view.fire_ms >= 0) {
      transmit_view.fire_ms = -1;
      session.TimerFireTAction();
    } else if (transmit_view.close_ms >= 0) {
      transmit_view.close_ms = -1;
      session.TimerCloseTAction();
    } else {
      return;
    }
  }
}

void TransferRig::RunQueue(int max_ticks) {
  for (int tick = 0; tick < max_ticks && queue_view.timer_ms >= 0; ++tick) {
    queue_view.timer_ms = -1;
    carvelle::WriteQueue().TransmitContinuePrg();
  }
}

}  // namespace carvelle_test
