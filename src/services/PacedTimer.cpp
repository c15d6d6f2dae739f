#include "services/PacedTimer.h"

#include <algorithm>

PacedTimer::PacedTimer(std::function<void()> tick) : tick_(std::move(tick)) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  clock_.start();
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    in_tick_ = true;
    tick_();
    in_tick_ = false;
  });
}

void PacedTimer::Arm(int ms) {
  ms = std::max(ms, 0);
  const qint64 now = clock_.elapsed();
  qint64 due = in_tick_ ? due_ms_ + ms : now + ms;
  // More than one pause behind (the program was held up): start afresh
  // rather than send the missed programs back to back.
  if (due < now - ms) due = now;
  due_ms_ = due;
  timer_.start(static_cast<int>(std::max<qint64>(due - now, 0)));
}

void PacedTimer::Stop() { timer_.stop(); }
