#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Hands the request to end the program that the system sends as SIGTERM (a
// session that ends, `kill`, a service manager, a test harness) to the event
// loop, where it runs `quit`: the program's own quit, as File > Quit runs it,
// which saves what changed and may ask first. Nothing runs inside a signal
// handler: on Linux the signal is read from a descriptor (signalfd) that a
// socket notifier watches, and the object keeps all its state itself.
// Elsewhere SIGTERM keeps its default action. One per process, made by
// main() once the main window is up; not copyable.
class TerminationRequests : public QObject {
 public:
  // Holds SIGTERM back from the calling thread and from every thread it
  // starts from then on, so that the descriptor receives it and it no
  // longer ends the process at once; a program this process starts gets
  // the signal back. Until a TerminationRequests exists, a SIGTERM waits.
  // REQUIRES: called before the process starts any other thread (first
  // thing in main()).
  static void HoldTermination();

  // `quit` runs on the event loop at each SIGTERM from now on (it must not
  // return before it has either quit or decided to stay).
  // REQUIRES: HoldTermination() was called.
  explicit TerminationRequests(std::function<void()> quit, QObject* parent = nullptr);
  ~TerminationRequests() override;
  TerminationRequests(const TerminationRequests&) = delete;
  TerminationRequests& operator=(const TerminationRequests&) = delete;

 private:
  // Takes the waiting signals off the descriptor and runs `quit_` once.
  void Read();

  std::function<void()> quit_;
  int descriptor_ = -1;  // the signal descriptor; -1 where there is none
  QSocketNotifier* notifier_ = nullptr;  // a child of this object
};
