/*
 * Turns timer ticks, window choices and received MIDI messages into changes of one MidiState and
 * of the edit buffer. Received NRPNs and slot selections are not applied at once: they arm a 10 ms
 * timer, whose action empties the queue and then loads the selected program. Choices of the
 * instrument's ports go through MidiPorts and end in Poll, which sets the status off line and asks
 * the instrument again. ConnectReceivers hands over the edit buffer and the banks, without which
 * received parameters and program loads are dropped. Views are told of changes through signals.
 */
#include "services/MidiSetupTimers.h"

#include <algorithm>

#include "format/ProgramFormat.h"
#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "midi/MidiState.h"
#include "midi/OnlineCheck.h"
#include "midi/ReceivedDataSignals.h"
#include "midi/Transport.h"
#include "model/EditBuffer.h"
#include "model/ProgramBanks.h"
#include "model/ProgramParameters.h"
#include "services/ComputerKeyboardPlayer.h"
#include "services/EditBufferRequests.h"
#include "services/InstrumentSysex.h"
#include "services/MidiPorts.h"
#include "services/ProgramExchange.h"

namespace {

// NRPN numbers of the editor's own switches (not program parameters).
constexpr int kNrpnSequencer = carvelle::kNrpnSequencerRun;
constexpr int kNrpnLayer = carvelle::kNrpnEditedLayer;
constexpr int kNrpnUnison = carvelle::kNrpnUnisonMode;
using carvelle::kNrpnIgnored;
// The table row of the unison mode, whose maximum the instrument switches.
constexpr int kUnisonControl = 124;

// The parameter index NRPN `n` (0..4095) names, 0 when it names none
// (parameter 0 itself is index 0 of NRPN 0).
int ParameterIndex(const ProgramParameters::ParameterTable& table, int n) {
  const auto& map = table.nrpn_parameters;
  // An NRPN past the end of the map gives 0 as well, so the caller must tell that apart from NRPN
  // 0.
  if (n < 0 || n >= static_cast<int>(map.size())) return 0;
  return map[static_cast<size_t>(n)];
}

// `v` limited to the value range of parameter `index`. A 16-bit pair has no
// byte range here: the edit buffer's change itself limits it to 0..999.
int LimitToRange(const ProgramParameters::ParameterTable& table, int index, int v) {
  if (index < 0 || index >= carvelle::kProgramSize) return v;
  const carvelle::ParamDef& def = table.param_defs[static_cast<size_t>(index)];
  // An entry whose maximum does not exceed its minimum has no usable range and leaves `v` alone,
  // which also keeps std::clamp to its rule that low is not above high. With a range of 0..127 a
  // value of 200 becomes 127.
  if (def.is_msb || def.max_value <= def.min_value) return v;
  return std::clamp(v, def.min_value, def.max_value);
}

// The edit buffer becomes a copy of program (bank 0..11, program 0..127)
// of `banks` and is shown; a slot never filled leaves it alone.
void LoadStoredProgram(const EditorMemory::ProgramBanks& banks, ProgramRecord& edit, int bank,
                       int program) {
  // The indices are not tested here; ParameterQueueTimerAction() does that before the call.
  const ProgramRecord& stored = banks[static_cast<size_t>(bank)][static_cast<size_t>(program)];
  if (!stored.OK()) return;
  edit.CopyFrom(stored);
  // The slot is noted after the copy and the sound shown last, when both are in place. A record
  // without an EditBuffer has nowhere to note the slot.
  if (carvelle::EditBuffer* changes = edit.Changes()) changes->TakenFromSlot(bank, program);
  edit.DisplaySound();
}

}  // namespace

// Makes the timers on first use, which also starts the connection watch; Existing() looks without
// that effect and may return null.
MidiSetupTimers& MidiSetupTimers::Get(carvelle::MidiState& midi) {
  // Only this sets the slot, always to a MidiSetupTimers.
  if (midi.setup_timers == nullptr) midi.setup_timers.reset(new MidiSetupTimers(midi));
  return *static_cast<MidiSetupTimers*>(midi.setup_timers.get());
}

MidiSetupTimers* MidiSetupTimers::Existing(carvelle::MidiState& midi) {
  return static_cast<MidiSetupTimers*>(midi.setup_timers.get());
}

// The slots hold `midi`, `edit`, `requests` and `exchange` by reference, so these must live as
// long as the connections. The group object is the context of each connection, so deleting it ends
// them all.
void MidiSetupTimers::ConnectReceivers(carvelle::MidiState& midi, carvelle::EditBuffer& edit,
                                       carvelle::EditBufferRequests& requests,
                                       ProgramExchange::SlotExchange& exchange) {
  using carvelle::Transport;
  Transport& transport = midi.transport;
  QObject* receivers = transport.ConnectionGroup(QStringLiteral("MIDI_IO receivers"));
  Get(midi).banks_ = &exchange.banks();
  Get(midi).edit_ = &edit;
  QObject::connect(&transport, &Transport::SysexReceived, receivers,
                   [&midi, &edit, &requests, &exchange](const QByteArray& message) {
                     InstrumentSysex::ReceiveSysex(midi, edit, requests.Jobs(), exchange, message);
                   });
  QObject::connect(&transport, &Transport::NrpnReceived, receivers,
                   [&midi] { Get(midi).ArmParameterTimer(); });
  // Stores the bank and waits, as a program number may follow; each arrival restarts the timer, so
  // one load uses both.
  QObject::connect(&transport, &Transport::StoredBankSelected, receivers, [&midi](int bank) {
    midi.selection.current_bank = bank;
    Get(midi).ArmParameterTimer();
  });
  QObject::connect(&transport, &Transport::StoredProgramSelected, receivers, [&midi](int program) {
    midi.selection.current_program = program;
    Get(midi).ArmParameterTimer();
  });
  QObject::connect(&requests.AnswerTimer(), &QTimer::timeout, receivers,
                   [&midi, &requests] { requests.AnswerTimerAction(midi.received_data); });
}

bool MidiSetupTimers::InstrumentAnswers(carvelle::MidiState& midi) {
  const carvelle::MidiService* service = midi.service.get();
  if (service == nullptr || service->OpenOutputIndex() < 0) return false;
  // A check under way counts the instrument off line until it answers; the
  // setup's status keeps the last probe's outcome meanwhile.
  const MidiSetupTimers* io = Existing(midi);
  return midi.transport.instrument_online() ||
         (io != nullptr && io->StatusState() == Status::kOnLine);
}

// The status is reset before the test is sent, so an earlier on-line result does not linger. The
// dump request names the slot selected last.
void MidiSetupTimers::Poll(carvelle::MidiState& midi) {
  Get(midi).SetOffLine();
  OnlineCheck::OnLineTest(midi);
  InstrumentSysex::DumpRequest(midi, 14, midi.selection.current_bank,
                               midi.selection.current_program);
}

void MidiSetupTimers::ShowMidiSetup(carvelle::MidiState& midi) {
  emit Get(midi).ShowSetupRequested();
}

// The connection watch starts at once, the others when something needs them. The parameter timer
// is a single shot that each arrival restarts, so a burst is handled once, after its last message.
MidiSetupTimers::MidiSetupTimers(carvelle::MidiState& midi) : midi_(midi) {
  parameter_queue_timer.setInterval(10);
  parameter_queue_timer.setSingleShot(true);
  instrument_search_timer.setInterval(1000);
  instrument_search_timer.setSingleShot(true);
  connection_watch_timer.setInterval(500);
  note_timer.setInterval(10);
  connect(&parameter_queue_timer, &QTimer::timeout, this,
          &MidiSetupTimers::ParameterQueueTimerAction);
  connect(&instrument_search_timer, &QTimer::timeout, this, &MidiSetupTimers::SearchForIFAction);
  connect(&connection_watch_timer, &QTimer::timeout, this,
          &MidiSetupTimers::ConnectionWatchTimerAction);
  connect(&note_timer, &QTimer::timeout, this, &MidiSetupTimers::NoteTimerAction);
  connection_watch_timer.start();
}

MidiSetupTimers::~MidiSetupTimers() = default;

void MidiSetupTimers::Changed() { emit SetupStateChanged(); }

QString MidiSetupTimers::StatusCaption() const {
  switch (status_) {
    case Status::kInitial:
      return QStringLiteral("Important: Some MIDI Interfaces require device connections in "
                            "the Utilities/AudioMIDISetup");
    case Status::kNotConnected:
      return QStringLiteral("Not Connected");
    case Status::kOnLine:
      return QStringLiteral("ORVANE:  ZIZIRAR I ON-LINE");
  }
  return QString();
}

void MidiSetupTimers::SetOffLine() {
  status_ = Status::kNotConnected;
  status_visible_ = true;
  // Starting it again also restarts a running period, so the caption stays visible for a full 500
  // ms from here.
  connection_watch_timer.start();
  Changed();
}

void MidiSetupTimers::SetOnLine() {
  status_ = Status::kOnLine;
  status_visible_ = true;
  connection_watch_timer.stop();
  Changed();
}

bool MidiSetupTimers::DeviceListChanged() const {
  carvelle::MidiService* service = midi_.service.get();
  if (service == nullptr) return false;
  // The counts stored by the last ListPorts() are the reference; a difference makes the watch list
  // the ports again.
  return service->InputPortNames().size() != midi_.ports.in_port_count ||
         service->OutputPortNames().size() != midi_.ports.out_port_count;
}

void MidiSetupTimers::SearchForIFAction() {
  instrument_search_timer.stop();
  const QString wanted = QStringLiteral("zizirar i:zizirar i");
  // Position k holds the name of port k - 1. This loop goes through all inputs, so the last of
  // several matches is kept, while the output loop takes the first and then probes.
  for (int k = 1; k <= midi_.ports.in_port_count; ++k) {
    if (midi_.ports.input_port_names[k].toLower() != wanted) continue;
    midi_.ports.in_port = k - 1;
    MidiPorts::MidiInActivate(midi_);
  }
  for (int l = 1; l <= midi_.ports.out_port_count; ++l) {
    if (midi_.ports.output_port_names[l].toLower() != wanted) continue;
    midi_.ports.out_port = l - 1;
    MidiPorts::MidiOutActivate(midi_);
    Poll(midi_);
    return;
  }
}

void MidiSetupTimers::ConnectionWatchTimerAction() {
  if (status_ != Status::kNotConnected) {
    status_visible_ = true;
    connection_watch_timer.stop();
    Changed();
    return;
  }
  // Reached only while not connected. DisplayDevices() below sets the status off line again
  // through Poll(), so the watch keeps running.
  status_visible_ = !status_visible_;
  Changed();
  if (DeviceListChanged()) DisplayDevices();
}

void MidiSetupTimers::NoteTimerAction() {
  if (!ComputerKeyboardPlayer::PollKeys(midi_)) note_timer.stop();
}

// PortsListed goes out before the selections are set, so views can fill their lists before
// SetupStateChanged tells them to show what is selected. The probe waits until the kShown scope
// has closed.
void MidiSetupTimers::DisplayDevices() {
  MidiPorts::ListPorts(midi_);
  emit PortsListed();
  {
    const carvelle::ChangeOriginScope shown(edit_, carvelle::ChangeOrigin::kShown);
    // The lists show the ports that are open, whatever the numbers said, so
    // the window never shows a connection that does not exist.
    carvelle::MidiService* service = midi_.service.get();
    const auto open_index = [service](auto query) { return service ? query(service) : -1; };
    in_selection = open_index([](carvelle::MidiService* s) {
      return s->OpenInputIndex(carvelle::PortRole::kInstrument);
    });
    out_selection = open_index([](carvelle::MidiService* s) { return s->OpenOutputIndex(); });
    kbd_selection = open_index([](carvelle::MidiService* s) {
      return s->OpenInputIndex(carvelle::PortRole::kKeyboard);
    });
    kbd_check = kbd_selection >= 0;
    // An in_port of 2 that failed to open becomes -1 here, for example, and MidiInActivate() then
    // leaves it alone.
    midi_.ports.in_port = in_selection;
    midi_.ports.out_port = out_selection;
    midi_.ports.keyboard_port = kbd_selection;
    Changed();
  }
  Poll(midi_);
}

void MidiSetupTimers::InputListAction(int row) {
  // One port does not serve both inputs: the instrument's choice wins and the keyboard loses its
  // check.
  if (kbd_check && kbd_selection == row) kbd_check = false;
  in_selection = row;
  Changed();
  // Both numbers are passed, so the output, if one is selected, is closed and opened again too.
  MidiPorts::ReactivateMidi(midi_, in_selection, out_selection);
}

void MidiSetupTimers::OutputListAction(int row) {
  out_selection = row;
  Changed();
  MidiPorts::ReactivateMidi(midi_, in_selection, out_selection);
}

void MidiSetupTimers::KeyboardListAction(int row) {
  // The controller keyboard cannot use the instrument's input port.
  if (row == in_selection) {
    Changed();
    return;
  }
  kbd_selection = row;
  if (kbd_check) {
    midi_.ports.keyboard_port = row;
    MidiPorts::MidiKbdActivate(midi_);
  } else {
    MidiPorts::MidiKbdDeactivate(midi_);
    // With the name cleared, a later MidiDeviceNames() no longer looks for this keyboard.
    midi_.ports.keyboard_port_name.clear();
  }
  Changed();
}

void MidiSetupTimers::KeyboardCheckClicked(bool on) {
  // A check needs a selected row that is not the instrument's input; otherwise the click is
  // undone.
  if (on && (kbd_selection < 0 || kbd_selection == in_selection)) {
    kbd_check = false;
    Changed();
    return;
  }
  if (on) {
    midi_.ports.keyboard_port = kbd_selection;
    MidiPorts::MidiKbdActivate(midi_);
    carvelle::MidiService* service = midi_.service.get();
    // Asks the service what is open, since the activation itself returns nothing.
    kbd_check = service && service->OpenInputIndex(carvelle::PortRole::kKeyboard) >= 0;
  } else {
    MidiPorts::MidiKbdDeactivate(midi_);
    midi_.ports.keyboard_port_name.clear();
    kbd_check = false;
  }
  Changed();
}

void MidiSetupTimers::Activate() { DisplayDevices(); }

void MidiSetupTimers::ArmParameterTimer() { parameter_queue_timer.start(); }

void MidiSetupTimers::ParameterQueueTimerAction() {
  parameter_queue_timer.stop();
  carvelle::Transport& transport = midi_.transport;
  // Parameters that came in with a selection are applied before the load below, which then
  // replaces them when the slot is filled.
  const carvelle::ReceivedJob job = transport.TakeReceivedJob();
  if (transport.ParameterQueue().count > 0) {
    const carvelle::ChangeOriginScope received(edit_, carvelle::ChangeOrigin::kInstrument);
    NrpnQueue& queue = transport.ParameterQueue();
    while (queue.count > 0) {
      // The front entry is copied out and removed before FirePar() runs, so code it triggers does
      // not meet the same entry again.
      const int n = queue.numbers[0];
      const int v = queue.values[0];
      queue.Remove();
      FirePar(n, v);
    }
  }
  if (job == carvelle::ReceivedJob::kLoadSelectedProgram) {
    const int bank = midi_.selection.current_bank;
    const int program = midi_.selection.current_program;
    // A selection naming no stored slot leaves the edit buffer alone.
    if (banks_ != nullptr && edit_ != nullptr && bank >= 0 && bank < carvelle::kBankCount &&
        program >= 0 && program < carvelle::kProgramsPerBank) {
      LoadStoredProgram(*banks_, edit_->program(), bank, program);
    }
  }
}

void MidiSetupTimers::FirePar(int n, int v) {
  // Without an edit buffer no parameter is applied.
  if (n < 0 || n == kNrpnIgnored || edit_ == nullptr) return;
  carvelle::EditBuffer& changes = *edit_;
  ProgramRecord& edit = changes.program();
  if (n < 2 * carvelle::kLayerSize) {
    const ProgramParameters::ParameterTable& table = changes.parameters();
    const int index = ParameterIndex(table, n);
    // Zero names a parameter only for NRPN 0; for any other number it means unmapped.
    if (index == 0 && n != 0) return;
    v = LimitToRange(table, index, v);
    // The map may name a parameter of the other layer; it is not applied.
    if (n < carvelle::kLayerSize) {
      if (index >= 0 && index < carvelle::kLayerSize) edit.SetParamChangeA(index, v);
    } else if (index >= carvelle::kLayerSize && index < carvelle::kProgramSize) {
      edit.SetParamChangeB(index, v);
    }
    return;
  }
  switch (n) {
    case kNrpnLayer:
      // Values other than 0 and 1 name no layer and are ignored.
      if (v == 0 || v == 1) ProgramParameters::SetCurrentLayer(changes, v, false);
      return;
    case kNrpnUnison:
      // Changes the limit in the table itself, not the present value. LimitToRange() reads the
      // same table, so the new maximum counts for values received later.
      changes.parameters().param_defs[kUnisonControl].max_value = v != 0 ? 16 : 8;
      return;
    case kNrpnSequencer:
      ProgramParameters::SetSequencerOnOff(changes, 0, v == 1 ? 1 : 0, false);
      ProgramParameters::SetSequencerOnOff(changes, 1, v == 1 ? 1 : 0, false);
      return;
    default:
      // A number past both layers that is none of the switches is passed on with its value as
      // received, not limited to a range.
      emit midi_.received_data.GlobalValueReceived(n, v);
      return;
  }
}
