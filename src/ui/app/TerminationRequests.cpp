#include "ui/app/TerminationRequests.h"

#include <QSocketNotifier>
#include <utility>

#if defined(__linux__)
#include <pthread.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__)
sigset_t TerminationSignals() {
  sigset_t held;
  sigemptyset(&held);
  sigaddset(&held, SIGTERM);
  return held;
}

// In a child of fork(): a program started from here (a web browser for
// the help, the bus helper) ends at SIGTERM as it would anywhere else.
void LetTerminationThroughInChild() {
  const sigset_t held = TerminationSignals();
  pthread_sigmask(SIG_UNBLOCK, &held, nullptr);
}
#endif

}  // namespace

void TerminationRequests::HoldTermination() {
#if defined(__linux__)
  const sigset_t held = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &held, nullptr);
  pthread_atfork(nullptr, nullptr, LetTerminationThroughInChild);
#endif
}

TerminationRequests::TerminationRequests(std::function<void()> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit)) {
#if defined(__linux__)
  const sigset_t held = TerminationSignals();
  descriptor_ = signalfd(-1, &held, SFD_NONBLOCK | SFD_CLOEXEC);
  if (descriptor_ < 0) return;
  notifier_ = new QSocketNotifier(descriptor_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationRequests::Read);
#endif
}

TerminationRequests::~TerminationRequests() {
#if defined(__linux__)
  delete notifier_;
  if (descriptor_ >= 0) close(descriptor_);
#endif
}

void TerminationRequests::Read() {
#if defined(__linux__)
  // Several signals that came together ask once.
  signalfd_siginfo info{};
  bool asked = false;
  while (read(descriptor_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) asked = true;
  if (asked && quit_) quit_();
#endif
}
