#pragma once

#include <QTimer>
#include <QWidget>

namespace carvelle {
class Transport;
}


// The main window's on-line indicator: "ON-LINE" or "OFF-LINE" as the
// instrument answered (the transport's instrument_online()) at its last
// repaint. A connection check arms online_timer; when it fires the indicator
// repaints. Connect StartOnlineTimer to the transport's OnlineCheckStarted.
class OnlineIndicator : public QWidget {
  Q_OBJECT

 public:
  explicit OnlineIndicator(const carvelle::Transport& transport, QWidget* parent = nullptr);

  void StartOnlineTimer(int period_ms);
  // The timer's action: asks for a repaint.
  void Status();
  // The text shown now.
  QString Text() const;

  QTimer online_timer;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const carvelle::Transport& transport_;
};
