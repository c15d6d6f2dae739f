#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// The one-shot timer of a paced transfer. Armed again from its own tick, it
// counts the next pause from the moment that tick was due rather than from
// when it ran, so late wake-ups (a busy machine) do not add up over the 128
// programs of a bank: on average the programs go out one pause apart. A
// tick more than one pause late starts the count afresh, so a long hold-up
// never makes it send a run of programs back to back.
class PacedTimer {
 public:
  // `tick` runs on every timeout.
  explicit PacedTimer(std::function<void()> tick);
  PacedTimer(const PacedTimer&) = delete;
  PacedTimer& operator=(const PacedTimer&) = delete;

  // Fires once after about `ms` (see above for a re-arm from a tick).
  void Arm(int ms);
  void Stop();
  // Armed and not yet fired (false while its tick runs).
  bool Armed() const { return timer_.isActive(); }
  QTimer& Timer() { return timer_; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  std::function<void()> tick_;
  qint64 due_ms_ = 0;  // when the tick that is running or armed was due
  bool in_tick_ = false;
};
