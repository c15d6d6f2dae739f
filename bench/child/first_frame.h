// What the launches the start-up benchmark times share: the memory lines
// they print and the run up to their first painted frame.
//
// On the offscreen platform the first frame is the window grabbed once it
// is shown. On a display it is the first frame the window system asked
// for: the window is mapped, exposed, painted and its picture handed to
// the display server.
//
// At the first painted frame a launch prints one line, the process's peak
// resident memory (KiB), and ends there: tearing the program down is not
// part of a launch. Given a settling time it runs on that long after the
// first frame and then prints a second line, its resident and its peak
// resident memory (KiB), before it ends.
#pragma once

#include <functional>

class QApplication;
class QWidget;

namespace launch {

// Ends the process at once, its output flushed: status 0 when `ok`.
[[noreturn]] void End(bool ok);

// Prints the first line: the peak resident memory so far.
void PrintPeak();

// The settling time in milliseconds an argument gives; -1 (none) for
// nullptr.
int SettleMs(const char* argument);

// The launch's first frame is out: prints the peak and ends, or runs on for
// `settle_ms` first (none when negative) and prints the second line.
void FramePainted(int settle_ms);

// Whether the launch shows on a display rather than the offscreen platform.
bool OnDisplay();

// Has `show` make and show the window `window` returns (nullptr until it
// exists), runs `app`'s event loop and calls `painted` at the first frame.
[[noreturn]] void RunLaunch(QApplication& app, const std::function<void()>& show,
                            const std::function<QWidget*()>& window,
                            const std::function<void()>& painted);

}  // namespace launch
