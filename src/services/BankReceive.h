#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <set>

namespace carvelle {

class BankListSignals;
class MidiOutput;
struct ProgramSelection;
class Questions;

// The receive of whole banks from the instrument, one program request
// (SysEx 05) at a time. The program-dump handler (CurrentProgram::SoundDump)
// stores each answer and announces it (carvelle::ReceivedDataSignals), which
// reaches ReceiveProgress, FireRequest and CloseReceive while the main
// window is connected (WindowConnections); the session paces the next
// request by the user's delay and watches every request, the first
// included, with a time-out long enough for a program dump to cross a
// 5-pin MIDI link. A time-out asks whether to request the same program
// again. The session owns the one instance (carvelle::Session::receiver).
//
// The session owns its two one-shot timers: the pacing timer (PacingTimer,
// ticking PacingTimerAction) between a stored program and the next request, and
// the reply time-out (ReplyTimer, ticking ReplyTimerAction), which allows the
// time a program dump needs over a 5-pin MIDI link (carvelle::ReplyTimeoutMs
// of 4690 bytes). It announces what the receive window shows with the
// signals below; the window forwards its buttons, slider and activation.
//
// Receive codes: 1..4 bank U1..U4, 5..8 F1..F4, 9..12 A1..A4; 21 all User
// banks, 22 all Factory banks, 23 all Add-on banks.
class ReceiveSession : public QObject {
  Q_OBJECT

 public:
  // Delay slider range, in units of 10 ms.
  static constexpr int kSliderMin = 1;
  static constexpr int kSliderMax = 100;
  // Pacing period before the slider was first moved.
  static constexpr int kInitialPacingMs = 10;
  // DO NOT CHANGE: the instrument's program request message type.
  static constexpr int kProgramRequest = 5;

  static const char* const kTimeoutQuestion;

  ReceiveSession();

  // The receive marks its kind and progress in `selection`, which must
  // outlive this object; the session hands it the MIDI state's
  // (MidiState::selection) whenever it wires itself.
  // REQUIRES: called before the receive is shown, started or closed.
  void UseSelection(ProgramSelection& selection) { selection_ = &selection; }
  // The banks the receive stored into are announced on `bank_lists` when
  // it closes; it must outlive this object, and the session hands it its
  // own (Session::bank_signals()) whenever it wires itself.
  // REQUIRES: called before the receive is closed.
  void UseBankLists(BankListSignals& bank_lists) { bank_lists_ = &bank_lists; }
  // The questions the receive asks through (the instrument check, the
  // time-out), which must outlive this object; the session hands its own
  // whenever it wires itself.
  // REQUIRES: called before the receive is started.
  void UseQuestions(Questions& questions) { questions_ = &questions; }
  // The receive sends its requests through `output`, which must outlive
  // this object; the session hands it the program's (Session::output())
  // whenever it wires itself.
  // REQUIRES: called before the receive is started.
  void UseOutput(MidiOutput& output) { output_ = &output; }

  // Whether `code` is one of the receive codes above.
  static bool KnownCode(int code);
  // The first bank a code receives, or -1 for an unknown code.
  static int FirstBank(int code);
  // The heading as the window shows it after activation, the request text
  // shown by Start; empty for an unknown code.
  static QString ActiveHeading(int code);
  static QString RequestText(int code);

  // Stores the receive code (the selection's receive_kind) and, for a known
  // code, sets the heading, shows the window and runs the activation.
  // Without the instrument a known code opening the window is refused at
  // once with a message (carvelle::CheckInstrument) and nothing is stored.
  void ShowMe(int code);
  // The window became active: the delay is at least 1, the heading and
  // the slider are set again for a known code.
  void EventActivate();
  // The slider moved to v: delay v x 10 ms, caption "v0 mS", pacing period
  // v x 10 + 1 ms.
  void SpeedSliderChanged(int value);
  // Start: marks the receive on and sends the first request (from program
  // 0 of the first bank), with the time-out armed.
  void StartComAction();
  // Close button, close box, Escape, and the end of the receive.
  void Close();

  // From the program-dump handler.
  void ReceiveProgress(int value, const QString& status);
  void FireRequest(int type, int bank, int program);
  void CloseReceive() { Close(); }

  // Timer actions.
  void PacingTimerAction();
  void ReplyTimerAction();

  // State, for the window and tests.
  bool IsOpen() const { return open_; }
  bool Asking() const { return asking_; }
  int PacingMs() const { return pacing_ms_; }
  // The slider's last value: the delay between requests in 10 ms units.
  int Interval() const { return interval_; }
  int FireReq() const { return fire_req_; }
  int FireHH() const { return fire_hh_; }
  int FireLL() const { return fire_ll_; }
  const std::set<int>& TouchedBanks() const { return touched_; }
  QTimer& PacingTimer() { return pacing_timer_; }
  QTimer& ReplyTimer() { return reply_timer_; }

  // Back to the state of a new session: closed, nothing pending, the
  // timers stopped (tests).
  void Reset();

 signals:
  void HeadingChanged(const QString& text);
  void ProgressMaximumChanged(int maximum);
  void ProgressChanged(int value);
  void StatusChanged(const QString& text);
  // The slider is to move to `value`; like a user's move, a changed value
  // comes back as SpeedSliderChanged.
  void SliderMoved(int value);
  void DelayLabelChanged(const QString& text);
  // Show the window (not waiting for it), or close it.
  void ShowRequested();
  void CloseRequested();

 private:
  void SendPending();

  QTimer pacing_timer_;
  QTimer reply_timer_;
  bool open_ = false;
  bool asking_ = false;
  int pacing_ms_ = kInitialPacingMs;
  int interval_ = 0;
  int fire_req_ = kProgramRequest;
  int fire_hh_ = 0;
  int fire_ll_ = 0;
  // The bank of the request sent last: the bank of the next stored dump.
  int sent_bank_ = -1;
  std::set<int> touched_;
  ProgramSelection* selection_ = nullptr;
  BankListSignals* bank_lists_ = nullptr;
  Questions* questions_ = nullptr;
  MidiOutput* output_ = nullptr;
};

}  // namespace carvelle
