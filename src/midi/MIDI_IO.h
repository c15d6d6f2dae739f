#pragma once

#include <QObject>
#include <QTimer>

namespace carvelle {
class ReceivedChangeTarget;
}

// The MIDI setup's shared timers and their actions. The setup window shows
// this object's state; the object itself lives from MIDI start-up to quit,
// whether the window is open, hidden or was never shown, so an armed timer
// never dies with a window.
//
// Reached as MIDI_IO::Get(), created on first use as a child of the
// application object. Not copyable.
class MIDI_IO : public QObject {
  Q_OBJECT

 public:
  static MIDI_IO& Get();
  // Destroys the instance; the next Get() makes a fresh one (for tests).
  static void Reset();

  MIDI_IO(const MIDI_IO&) = delete;
  MIDI_IO& operator=(const MIDI_IO&) = delete;

  // 10 ms, single shot: drains the received-parameter queue.
  QTimer PArMIDITimer;
  // 1000 ms, single shot, started by MIDI start-up: the instrument search.
  QTimer SearchForIF;
  // 500 ms, repeating until the instrument answers: the connection watch.
  QTimer TimerConn;
  // 10 ms, repeating while notes are held on the computer keyboard.
  QTimer TimerNote;
  // 100 ms, repeating, Windows path only: lets the service deliver input.
  QTimer WinMIDITimer;

  // Arms PArMIDITimer (restarts its 10 ms when already armed).
  void ArmParameterTimer();

  // The queue timer's action: applies every queued NRPN pair in arrival
  // order with the echo guard on, then, when a bank select or program change
  // arrived, loads that stored program. Pairs queued before a program
  // selection are thus applied before the load, never after it.
  void PArMIDITimer_Action();
  // Applies one received NRPN `n` = `v`. Values of program parameters are
  // clamped to the parameter's range; a layer switch takes only 0 or 1.
  void FirePar(int n, int v);

  // Where received changes go; null applies nothing. The target must stay
  // alive while registered.
  void SetReceivedChangeTarget(carvelle::ReceivedChangeTarget* target) { target_ = target; }

 private:
  explicit MIDI_IO(QObject* parent);
  ~MIDI_IO() override;

  carvelle::ReceivedChangeTarget* target_ = nullptr;
};
