#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <vector>

#include "services/DumpPacing.h"
#include "services/OutgoingBank.h"
#include "services/PacedTimer.h"

namespace EditorMemory {
class ProgramBanks;
}

namespace carvelle {

class BankListSignals;
class MidiOutput;
struct ProgramSelection;
class Questions;

// The state of the bank transmit window: the banks of the transfer with
// their destinations, which of them is under way, and what Start, Close, the
// slider and the two timers do. The session owns the one the program uses
// (Session::transmit()) and hands it to the commands that start a bank
// write and to the window that shows it. It
// owns the two one-shot timers (the program timer, ticking
// FireTimerAction, and the end timer, ticking CloseTimerAction) and
// announces what the window shows with the signals below; the window
// forwards its buttons and slider here.
//
// Only the User and Factory banks (0..7) take program dumps: a transfer
// with any other destination is refused before the window opens.
class TransmitSession : public QObject {
  Q_OBJECT

 public:
  // Pause between a bank's last program and the next bank (or closing).
  static constexpr int kEndPauseMs = 300;
  // Range of the window's slider.
  static constexpr int kSliderMin = 0;
  static constexpr int kSliderMax = 100;

  // Transmit types, each with its title.
  // DO NOT CHANGE: callers pass these numbers.
  static constexpr int kOneBank = 0;
  static constexpr int kAllUser = 1;
  static constexpr int kAllFactory = 2;
  static constexpr int kUserAndFactory = 3;
  static constexpr int kSelected = 4;

  // Paces the writes by `pace` and sends them through `output`; its close
  // ends a bank receive marked in `selection`; what it writes is stored in
  // `stored_banks` and the banks it fills are announced on `bank_lists`;
  // tells through `questions`; a write resets the edit buffer's undo
  // history `undo`. All must outlive this object.
  TransmitSession(DumpPacing::SpoolPace& pace, ProgramSelection& selection,
                  EditorMemory::ProgramBanks& stored_banks, BankListSignals& bank_lists,
                  Questions& questions, MidiOutput& output, UndoHistory& undo);

  Questions& questions() { return questions_; }

  // The stored banks the writes fill; the bank commands copy their sources
  // from them.
  EditorMemory::ProgramBanks& stored_banks() { return stored_banks_; }

  // The way out the writes take, which also says whether the instrument is
  // on-line.
  MidiOutput& output() { return output_; }

  // Takes the banks (sources[k] is written into destinations[k]), sets the
  // title and shows the window; returns when the connected window returns
  // from showing itself (ShowRequested). Refuses, with a message and without opening the window, a
  // transfer with no banks, lists of different lengths or a destination
  // outside 0..7. Without the instrument no window opens: the programs go
  // into the computer's copy of the destination banks, as a finished
  // transfer would leave them, and a message says nothing was written into
  // the instrument. `flag` has no effect.
  void ShowAndSend(int type, std::vector<OutgoingBank> sources, std::vector<int> destinations,
                   bool flag);

  // Starts the bank at next_program unless one is being sent (Start button and the
  // end timer).
  void StartSending();

  // Event handlers of the window.
  void StartComAction();
  void PushCloseAction();
  void FireTimerAction();
  void CloseTimerAction();
  void TmValueChanged(int value);

  // State, for the window and tests.
  bool IsOpen() const { return open_; }
  bool Started() const { return started_; }
  int NextProgram() const { return incr_; }
  int TransmitType() const { return type_; }
  const QString& Title() const { return title_; }
  const std::vector<int>& BankDestin() const { return destinations_; }
  QTimer& FireTimer() { return fire_timer_.Timer(); }
  QTimer& CloseTimer() { return close_timer_; }

  // Forgets the transfer and stops the timers (tests).
  void Reset();

 signals:
  void TitleChanged(const QString& title);
  // value: 0..128.
  void ProgressChanged(int value);
  void StatusChanged(const QString& text);
  // The slider's value and the caption `ms` + " mS".
  void SpoolPeriodChanged(int ms);
  void StartEnabledChanged(bool enabled);
  // Show the window modally: the running program's window returns when it
  // has closed (connected directly, ShowAndSend waits for it).
  void ShowRequested();
  void CloseRequested();

 private:
  // Runs the next step of the bank under way and arms the timer it needs.
  void SendStep();
  void StopTimers();
  void EventOpen();
  void EventClose();
  void CloseNow();

  DumpPacing::SpoolPace& pace_;
  ProgramSelection& selection_;
  EditorMemory::ProgramBanks& stored_banks_;
  BankListSignals& bank_lists_;
  Questions& questions_;
  MidiOutput& output_;
  UndoHistory& undo_;
  PacedTimer fire_timer_;
  QTimer close_timer_;
  std::vector<OutgoingBank> banks_;
  std::vector<int> destinations_;
  int type_ = kOneBank;
  int incr_ = 0;
  bool started_ = false;
  bool stopping_ = false;
  bool open_ = false;
  QString title_;
};

}  // namespace carvelle
