#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace carvelle {
class EditBuffer;
class EditBufferRequests;
struct MidiState;
}  // namespace carvelle
namespace EditorMemory {
class ProgramBanks;
}
namespace ProgramExchange {
class SlotExchange;
}

// The MIDI setup's shared timers and their actions. The setup window shows
// this object's state; the object itself lives from MIDI start-up to quit,
// whether the window is open, hidden or was never shown, so an armed timer
// never dies with a window. The window follows the signals below; the
// composition root connects them.
//
// Reached as MidiSetupTimers::Get(midi), created on first use over the
// session's MIDI state `midi`, which keeps it (MidiState::setup_timers) and
// deletes it when it goes or is renewed. Not copyable.
class MidiSetupTimers : public QObject {
  Q_OBJECT

 public:
  static MidiSetupTimers& Get(carvelle::MidiState& midi);
  // The instance of `midi` if one exists, else null; never creates one.
  static MidiSetupTimers* Existing(carvelle::MidiState& midi);

  // Subscribes what the services do with received messages to the
  // transport of `midi` (which, with `requests` and `exchange`, must outlive
  // the subscriptions): SysEx goes to InstrumentSysex::ReceiveSysex, which
  // drops the echo of an exchange `exchange` wrote, a queued NRPN
  // arms the queue timer, a selected stored bank or program becomes
  // the current bank / program of the selection of `midi` and arms the timer
  // (whose tick loads a selected program from the stored banks of
  // `exchange`, which the SysEx receive fills too);
  // the edit-buffer dump serves the jobs `requests` marks, and its answer
  // timer announces its time-out on the received-data announcer of `midi`
  // (EditBufferRequests::AnswerTimerAction). Wiring again replaces the
  // earlier connections.
  static void ConnectReceivers(carvelle::MidiState& midi, carvelle::EditBuffer& edit,
                               carvelle::EditBufferRequests& requests,
                               ProgramExchange::SlotExchange& exchange);

  // Whether the instrument can be reached: an output port is open and the
  // instrument answered the last connection check (or, while a check is
  // under way, the last probe of the MIDI setup).
  static bool InstrumentAnswers(carvelle::MidiState& midi);
  // Probes the instrument: the setup's status line shows "Not Connected",
  // the on-line flag is cleared and the global-parameters request goes out;
  // the instrument's answer marks it on-line.
  static void Poll(carvelle::MidiState& midi);
  // Asks for the MIDI setup window (ShowSetupRequested).
  static void ShowMidiSetup(carvelle::MidiState& midi);

  MidiSetupTimers(const MidiSetupTimers&) = delete;
  MidiSetupTimers& operator=(const MidiSetupTimers&) = delete;

  // 10 ms, single shot: drains the received-parameter queue.
  QTimer parameter_queue_timer;
  // 1000 ms, single shot, started by MIDI start-up: the instrument search.
  QTimer instrument_search_timer;
  // 500 ms, repeating until the instrument answers: the connection watch.
  QTimer connection_watch_timer;
  // 10 ms, repeating while notes are held on the computer keyboard.
  QTimer note_timer;

  // Arms parameter_queue_timer (restarts its 10 ms when already armed).
  void ArmParameterTimer();

  // The queue timer's action: applies every queued NRPN pair in arrival
  // order as the instrument's changes (carvelle::ChangeOrigin), then,
  // when a bank select or program change arrived, makes the edit buffer a
  // copy of that stored program and shows it (a slot never filled leaves
  // the edit buffer alone). Pairs queued before a program selection are
  // thus applied before the load, never after it.
  void ParameterQueueTimerAction();
  // Applies one received NRPN `n` = `v` without sending anything back:
  // 0..4095 a program parameter of the edit buffer (layer A below 2048),
  // its value clamped to the parameter's range, an NRPN that names no
  // parameter dropped; the edited layer (0 or 1 only), the unison mode's
  // maximum (8, or 16 for any nonzero value) and both sequencers' switch
  // (on for 1); any other number is announced as a global setting
  // (carvelle::ReceivedDataSignals::GlobalValueReceived).
  void FirePar(int n, int v);

  // ---- Status line ----
  enum class Status : uint8_t { kInitial, kNotConnected, kOnLine };
  Status StatusState() const { return status_; }
  // "Important: Some MIDI Interfaces require ...", "Not Connected" or
  // "ORVANE:  ZIZIRAR I ON-LINE".
  QString StatusCaption() const;
  // 0xFF5959 bold while not connected, else 0xFFFFFF.
  unsigned StatusColor() const { return status_ == Status::kNotConnected ? 0xFF5959u : 0xFFFFFFu; }
  bool StatusBold() const { return status_ == Status::kNotConnected; }
  // Blinks while not connected.
  bool StatusVisible() const { return status_visible_; }

  // Shows the not-connected state and starts the connection watch.
  void SetOffLine();
  // Shows the on-line state and stops the connection watch.
  void SetOnLine();
  // True when the service's port counts differ from the last listing.
  bool DeviceListChanged() const;

  // The instrument search, once, a second after start-up: opens every input
  // and the first output whose name is the instrument's, letter case
  // ignored, and probes when an output was found.
  void SearchForIFAction();
  // Every 500 ms while not connected: blinks the status line and, when the
  // number of ports changed, lists them again and probes; stops otherwise.
  void ConnectionWatchTimerAction();
  // Every 10 ms while the computer keyboard holds notes: ends the notes of
  // released keys (ComputerKeyboardPlayer::PollKeys) and switches itself off on the
  // first tick that finds no key held.
  void NoteTimerAction();

  // ---- Port lists ----
  // Rows selected in the input, output and keyboard lists (-1 none) and
  // the keyboard check, as the window shows them.
  int in_selection = -1;
  int out_selection = -1;
  int kbd_selection = -1;
  bool kbd_check = false;

  // Lists the ports again, shows the ports actually open as the lists'
  // selections and the keyboard check, and probes. Opens no port.
  void DisplayDevices();
  // The user selected `row` in the input, output or keyboard list, or
  // clicked the keyboard check (now `on`).
  void InputListAction(int row);
  void OutputListAction(int row);
  void KeyboardListAction(int row);
  void KeyboardCheckClicked(bool on);
  // The window became active: lists again and probes.
  void Activate();

 signals:
  // The status line, the port lists' selections or the keyboard check
  // changed: the window shows this object's state again.
  void SetupStateChanged();
  // The port names were listed again.
  void PortsListed();
  // ShowMidiSetup was called: the setup window shows, made if need be.
  void ShowSetupRequested();

 private:
  explicit MidiSetupTimers(carvelle::MidiState& midi);
  ~MidiSetupTimers() override;
  void Changed();

  carvelle::MidiState& midi_;
  // The stored banks a selected program is loaded from: the exchange's,
  // handed by ConnectReceivers. None before it: a selection loads nothing.
  const EditorMemory::ProgramBanks* banks_ = nullptr;
  // The edit buffer received parameters and selected programs go to,
  // handed by ConnectReceivers. None before it: nothing is applied.
  carvelle::EditBuffer* edit_ = nullptr;
  Status status_ = Status::kInitial;
  bool status_visible_ = true;
};
