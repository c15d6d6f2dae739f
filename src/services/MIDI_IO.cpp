/*
 * Keeps the state of the instrument connection for the setup window and applies what the
 * instrument sends to the edit buffer target. Four timers drive it: one watches the port counts
 * while off line, one looks for the instrument by port name, one empties the received parameter
 * queue and one polls the keys. Listing the ports ends in a probe, which sets the status off line
 * first and then asks the instrument. Port numbers and names are shared through
 * MIDI_Module::Ports(), the selected bank and program through Program_Module::State().
 */
#include "services/MIDI_IO.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "format/SessionState.h"
#include "format/ProgramFormat.h"
#include "midi/MIDI_Module.h"
#include "midi/MidiService.h"
#include "midi/N_o_t_e_s.h"
#include "midi/ReceivedChangeTarget.h"
#include "midi/Transport.h"
#include "model/Declaration_Module.h"
#include "model/EditBuffer.h"
#include "services/EditBufferTarget.h"
#include "services/Key_Play_Module.h"
#include "services/Module_MIDI.h"
#include "services/Program_Module.h"
#include "services/Ulm_MIDI_Module.h"

namespace {

// The session's MIDI_IO, made by the first Get(); deleted when the session
// ends or is renewed, which stops its timers.
struct Instance {
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  // Through QObject, whose destructor is public and virtual.
  ~Instance() { delete static_cast<QObject*>(std::exchange(g_instance, nullptr)); }
  MIDI_IO* g_instance = nullptr;
};
Instance& S() { return carvelle::SessionState::Of<Instance>(); }

// NRPN numbers of the editor's own switches (not program parameters).
constexpr int kNrpnSequencer = carvelle::kNrpnSequencerRun;
constexpr int kNrpnLayer = carvelle::kNrpnEditedLayer;
constexpr int kNrpnUnison = carvelle::kNrpnUnisonMode;
using carvelle::kNrpnIgnored;

}  // namespace

// The application is the parent, so either it or the session may delete the object first; the two
// destructors handle both cases.
MIDI_IO& MIDI_IO::Get() {
  Instance& instance = S();
  if (instance.g_instance == nullptr) instance.g_instance = new MIDI_IO(QCoreApplication::instance());
  return *instance.g_instance;
}

MIDI_IO* MIDI_IO::Existing() { return S().g_instance; }

// The slots call Get() when a signal arrives instead of holding a pointer, so they reach the
// MIDI_IO of the session in force at that time.
void MIDI_IO::ConnectReceivers(carvelle::Transport& transport) {
  using carvelle::Transport;
  QObject* receivers = transport.ConnectionGroup(QStringLiteral("MIDI_IO receivers"));
  QObject::connect(&transport, &Transport::SysexReceived, receivers,
                   [](const QByteArray& message) { Ulm_MIDI_Module::MIDIExclRec(message); });
  QObject::connect(&transport, &Transport::NrpnReceived, receivers,
                   [] { Get().ArmParameterTimer(); });
  // Bank and program arrive as two signals. Each stores its half and arms the same timer, so a
  // pair that arrives close together is handled with both values set.
  QObject::connect(&transport, &Transport::StoredBankSelected, receivers, [](int bank) {
    Program_Module::State().Cur_SBn = bank;
    Get().ArmParameterTimer();
  });
  QObject::connect(&transport, &Transport::StoredProgramSelected, receivers, [](int program) {
    Program_Module::State().Cur_SPr = program;
    Get().ArmParameterTimer();
  });
}

bool MIDI_IO::InstrumentAnswers() {
  const carvelle::MidiService* service = carvelle::CurrentMidiService();
  if (service == nullptr || service->OpenOutputIndex() < 0) return false;
  // A check under way counts the instrument off line until it answers; the
  // setup's status keeps the last probe's outcome meanwhile.
  const MIDI_IO* io = Existing();
  return MIDI_Module::ProgramTransport().instrument_online() || (io != nullptr && io->StatusState() == Status::kOnLine);
}

// The status goes off line before the test goes out, so it stays there until something calls
// SetOnLine().
void MIDI_IO::Poll() {
  Get().SetOffLine();
  N_o_t_e_s::OnLineTest();
  Ulm_MIDI_Module::DumpRequest(14, Program_Module::State().Cur_SBn, Program_Module::State().Cur_SPr);
}

void MIDI_IO::ShowMidiSetup() {
  if (carvelle::MidiSetupView* view = Get().View()) view->ShowSetup();
}

MIDI_IO::MIDI_IO(QObject* parent) : QObject(parent), target_(&carvelle::EditBufferTarget::Default()) {
  // Single shot and restarted by each ArmParameterTimer(), so a burst is handled 10 ms after its
  // last message.
  PArMIDITimer.setInterval(10);
  PArMIDITimer.setSingleShot(true);
  SearchForIF.setInterval(1000);
  SearchForIF.setSingleShot(true);
  TimerConn.setInterval(500);
  TimerNote.setInterval(10);
  connect(&PArMIDITimer, &QTimer::timeout, this, &MIDI_IO::PArMIDITimerAction);
  connect(&SearchForIF, &QTimer::timeout, this, &MIDI_IO::SearchForIFAction);
  connect(&TimerConn, &QTimer::timeout, this, &MIDI_IO::TimerConnAction);
  connect(&TimerNote, &QTimer::timeout, this, &MIDI_IO::TimerNoteAction);
  TimerConn.start();
}

MIDI_IO::~MIDI_IO() {
  // Deleted by its parent, the application, while the session still holds it.
  Instance& instance = S();
  // Clears the slot so that the session does not delete the object again. When the session itself
  // deletes it, std::exchange has already set the slot to null and the test fails.
  if (instance.g_instance == this) instance.g_instance = nullptr;
}

void MIDI_IO::Changed() {
  if (view_) view_->SetupStateChanged();
}

QString MIDI_IO::StatusCaption() const {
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

void MIDI_IO::SetOffLine() {
  status_ = Status::kNotConnected;
  status_visible_ = true;
  // The watch may have stopped while on line; running again, it toggles status_visible_ and looks
  // for a changed port count.
  TimerConn.start();
  Changed();
}

void MIDI_IO::SetOnLine() {
  status_ = Status::kOnLine;
  status_visible_ = true;
  TimerConn.stop();
  Changed();
}

// Compares how many ports there are now with the counts of the last listing, not their names.
bool MIDI_IO::DeviceListChanged() const {
  carvelle::MidiService* service = carvelle::CurrentMidiService();
  if (service == nullptr) return false;
  return service->InputPortNames().size() != MIDI_Module::Ports().MIDIPORT_IN_COUNT ||
         service->OutputPortNames().size() != MIDI_Module::Ports().MIDIPORT_OUT_COUNT;
}

void MIDI_IO::SearchForIFAction() {
  SearchForIF.stop();
  const QString wanted = QStringLiteral("zizirar i:zizirar i");
  // Names sit at 1..count and port numbers start at 0, so a match at k = 3 is port 2. The loop
  // runs on after a match, so the last matching input stays selected.
  for (int k = 1; k <= MIDI_Module::Ports().MIDIPORT_IN_COUNT; ++k) {
    if (MIDI_Module::Ports().MIDIPORT_IN_NAME[k].toLower() != wanted) continue;
    MIDI_Module::Ports().MIDI_IN_NUMBER = k - 1;
    Module_MIDI::MidiInActivate();
  }
  // The first matching output ends the search, and only then is the instrument probed.
  for (int l = 1; l <= MIDI_Module::Ports().MIDIPORT_OUT_COUNT; ++l) {
    if (MIDI_Module::Ports().MIDIPORT_OUT_NAME[l].toLower() != wanted) continue;
    MIDI_Module::Ports().MIDI_OUT_NUMBER = l - 1;
    Module_MIDI::MidiOutActivate();
    Poll();
    return;
  }
}

// While not connected each tick flips the visible flag, so it changes every 500 ms. In any other
// status one tick makes it visible and stops the timer.
void MIDI_IO::TimerConnAction() {
  if (status_ != Status::kNotConnected) {
    status_visible_ = true;
    TimerConn.stop();
    Changed();
    return;
  }
  status_visible_ = !status_visible_;
  Changed();
  if (DeviceListChanged()) DisplayDevices();
}

void MIDI_IO::TimerNoteAction() {
  if (!Key_Play_Module::PollKeys()) TimerNote.stop();
}

// The order matters: the ports are listed and the view told first, the selections are then set
// against that listing, and the probe goes out last, once the kShown scope has ended.
void MIDI_IO::DisplayDevices() {
  Module_MIDI::ListPorts();
  if (view_) view_->PortsListed();
  {
    const carvelle::ChangeOriginScope shown(Declaration_Module::State().EVL_EDIT.Changes(),
                                            carvelle::ChangeOrigin::kShown);
    // The lists show the ports that are open, whatever the numbers said, so
    // the window never shows a connection that does not exist.
    carvelle::MidiService* service = carvelle::CurrentMidiService();
    const auto open_index = [service](auto query) { return service ? query(service) : -1; };
    in_selection = open_index([](carvelle::MidiService* s) {
      return s->OpenInputIndex(carvelle::PortRole::kInstrument);
    });
    out_selection = open_index([](carvelle::MidiService* s) { return s->OpenOutputIndex(); });
    kbd_selection = open_index([](carvelle::MidiService* s) {
      return s->OpenInputIndex(carvelle::PortRole::kKeyboard);
    });
    kbd_check = kbd_selection >= 0;
    // The shared numbers follow the open ports: one that did not open becomes -1.
    MIDI_Module::Ports().MIDI_IN_NUMBER = in_selection;
    MIDI_Module::Ports().MIDI_OUT_NUMBER = out_selection;
    MIDI_Module::Ports().MIDI_KBD_NUMBER = kbd_selection;
    Changed();
  }
  Poll();
}

void MIDI_IO::InputListAction(int row) {
  // The instrument's input takes priority: choosing the keyboard's port for it clears the keyboard
  // check.
  if (kbd_check && kbd_selection == row) kbd_check = false;
  in_selection = row;
  Changed();
  Module_MIDI::ReactivateMidi(in_selection, out_selection);
}

void MIDI_IO::OutputListAction(int row) {
  out_selection = row;
  Changed();
  Module_MIDI::ReactivateMidi(in_selection, out_selection);
}

void MIDI_IO::KeyboardListAction(int row) {
  // The controller keyboard cannot use the instrument's input port.
  if (row == in_selection) {
    // Nothing changed, but the view is notified so that it can show the kept selection again.
    Changed();
    return;
  }
  kbd_selection = row;
  // Without the check the row is just remembered; KeyboardCheckClicked() can open it later.
  if (kbd_check) {
    MIDI_Module::Ports().MIDI_KBD_NUMBER = row;
    Module_MIDI::MidiKbdActivate();
  } else {
    Module_MIDI::MidiKbdDeactivate();
    MIDI_Module::Ports().MIDI_KBD_STRING.clear();
  }
  Changed();
}

void MIDI_IO::KeyboardCheckClicked(bool on) {
  if (on && (kbd_selection < 0 || kbd_selection == in_selection)) {
    kbd_check = false;
    Changed();
    return;
  }
  if (on) {
    MIDI_Module::Ports().MIDI_KBD_NUMBER = kbd_selection;
    Module_MIDI::MidiKbdActivate();
    carvelle::MidiService* service = carvelle::CurrentMidiService();
    // The check shows whether the port did open, not what was clicked.
    kbd_check = service && service->OpenInputIndex(carvelle::PortRole::kKeyboard) >= 0;
  } else {
    Module_MIDI::MidiKbdDeactivate();
    MIDI_Module::Ports().MIDI_KBD_STRING.clear();
    kbd_check = false;
  }
  Changed();
}

void MIDI_IO::Activate() { DisplayDevices(); }

void MIDI_IO::ArmParameterTimer() { PArMIDITimer.start(); }

void MIDI_IO::PArMIDITimerAction() {
  PArMIDITimer.stop();
  carvelle::Transport& transport = MIDI_Module::ProgramTransport();
  // The job is taken before the queue is emptied but carried out after it, so a program load comes
  // on top of the parameters.
  const carvelle::ReceivedJob job = transport.TakeReceivedJob();
  if (transport.ParameterQueue().Count > 0) {
    const carvelle::ChangeOriginScope received(Declaration_Module::State().EVL_EDIT.Changes(),
                                               carvelle::ChangeOrigin::kInstrument);
    ColClass& queue = transport.ParameterQueue();
    while (queue.Count > 0) {
      const int n = queue.A[0];
      const int v = queue.B[0];
      // Removed before it is applied, so whatever FirePar() sets off finds the queue without this
      // entry.
      queue.Remove();
      FirePar(n, v);
    }
  }
  if (job == carvelle::ReceivedJob::kLoadSelectedProgram && target_ != nullptr) {
    const int bank = Program_Module::State().Cur_SBn;
    const int program = Program_Module::State().Cur_SPr;
    // A selection naming no stored slot leaves the edit buffer alone.
    if (bank >= 0 && bank < carvelle::kBankCount && program >= 0 && program < carvelle::kProgramsPerBank) {
      target_->LoadStoredProgram(bank, program);
    }
  }
}

void MIDI_IO::FirePar(int n, int v) {
  if (target_ == nullptr || n < 0 || n == kNrpnIgnored) return;
  if (n < 2 * carvelle::kLayerSize) {
    const int index = target_->ParameterIndex(n);
    // Index 0 doubles as the answer for no parameter, so it counts only for NRPN 0 itself.
    if (index == 0 && n != 0) return;
    int min = 0;
    int max = 0;
    if (target_->ParameterRange(index, &min, &max)) v = std::clamp(v, min, max);
    // The NRPN number picks the layer: below kLayerSize it is A, from there up to twice that size
    // B.
    if (n < carvelle::kLayerSize) {
      target_->SetParamChangeA(index, v);
    } else {
      target_->SetParamChangeB(index, v);
    }
    return;
  }
  switch (n) {
    case kNrpnLayer:
      if (v == 0 || v == 1) target_->SetCurrentLayer(v);
      return;
    case kNrpnUnison:
      target_->SetUnisonMaximum(v != 0 ? 16 : 8);
      return;
    case kNrpnSequencer:
      // Both sequencers follow the one switch; any value but 1 turns them off.
      target_->SetSequencerOnOff(0, v == 1);
      target_->SetSequencerOnOff(1, v == 1);
      return;
    default:
      target_->MainParameter(n, v);
      return;
  }
}
