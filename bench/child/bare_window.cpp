// The bare window of the start-up benchmark as a program of its own: a main
// window with a menu bar, shown and painted, and nothing of the editor
// linked in, so that its launch pays only for the toolkit. It runs as the
// launch program's "bare" launch does (first_frame.h); its one optional
// argument is the settling time in milliseconds.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "first_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"));
  window.resize(1024, 746);
  const int settle_ms = launch::SettleMs(argc > 1 ? argv[1] : nullptr);
  launch::RunLaunch(
      app, [&window] { window.show(); }, [&window] { return &window; },
      [settle_ms] { launch::FramePainted(settle_ms); });
}
