#pragma once

namespace DumpPacing {

// The pause between two program dumps of a paced write: the bank transmit
// window (slider 0..100) and the program write queue (slider 1..1000) both
// set it, and the OS update paces its messages by it. It lasts for the run
// and is never saved. The session owns the one the program uses
// (Session::spool_pace()); the transmit session and the write queue are
// made over it, the OS update windows are handed it. Not copyable.
class SpoolPace {
 public:
  SpoolPace() = default;
  SpoolPace(const SpoolPace&) = delete;
  SpoolPace& operator=(const SpoolPace&) = delete;

  // The pause, in milliseconds.
  int spool_period_ms() const { return spool_period_ms_; }

  // Sets the period; answers it.
  int SetSpoolPeriod(int ms);
  // The period as a window opens: one outside min..max becomes `fallback`.
  int SpoolPeriodWithin(int min, int max, int fallback);

 private:
  int spool_period_ms_ = 10;
};

}  // namespace DumpPacing
