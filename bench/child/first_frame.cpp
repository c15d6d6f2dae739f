#include "first_frame.h"

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace launch {
namespace {

// A line of /proc/self/status in KiB ("VmHWM", "VmRSS"). VmHWM is the peak
// since this program's exec: the peak getrusage reports also counts what
// the launching process held when it forked this one.
long StatusKib(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0;
  char line[256];
  long kib = 0;
  const size_t length = std::strlen(field);
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
      kib = std::strtol(line + length + 1, nullptr, 10);
      break;
    }
  }
  std::fclose(status);
  return kib;
}

// Prints the resident and peak memory `settle_ms` after this call, from the
// event loop, and ends the launch.
void EndAfterSettling(int settle_ms) {
  QTimer::singleShot(settle_ms, [] {
    std::printf("%ld %ld\n", StatusKib("VmRSS"), StatusKib("VmHWM"));
    End(true);
  });
}

// Sees the first expose of the window `window` returns (nullptr while there
// is none yet) that paints it, and calls `painted` once that frame has gone
// to the display server.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(std::function<QWidget*()> window, std::function<void()> painted)
      : window_(std::move(window)), painted_(std::move(painted)) {
    qApp->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Expose) return false;
    const QWidget* window = window_();
    if (window == nullptr || watched != window->windowHandle() ||
        !window->windowHandle()->isExposed()) {
      return false;
    }
    // The widget's window paints and flushes its backing store while it
    // takes the expose: handed on here, the frame is out once it returns.
    done_ = true;
    QCoreApplication::sendEvent(watched, event);
    qApp->removeEventFilter(this);
    painted_();
    return true;
  }

 private:
  std::function<QWidget*()> window_;
  std::function<void()> painted_;
  bool done_ = false;
};

}  // namespace

[[noreturn]] void End(bool ok) {
  std::fflush(nullptr);
  std::_Exit(ok ? 0 : 1);
}

void PrintPeak() {
  std::printf("%ld\n", StatusKib("VmHWM"));
  std::fflush(nullptr);
}

int SettleMs(const char* argument) { return argument != nullptr ? std::atoi(argument) : -1; }

void FramePainted(int settle_ms) {
  PrintPeak();
  if (settle_ms < 0) End(true);
  EndAfterSettling(settle_ms);
}

bool OnDisplay() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

[[noreturn]] void RunLaunch(QApplication& app, const std::function<void()>& show,
                            const std::function<QWidget*()>& window, const std::function<void()>& painted) {
  if (!OnDisplay()) {
    show();
    if (window()->grab().isNull()) End(false);
    painted();
    app.exec();
    End(true);
  }
  const FirstFrameWatch watch(window, painted);
  show();
  app.exec();
  End(false);
}

}  // namespace launch
