#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QTimer>

#include "services/FileChooser.h"

class QLabel;
class QProgressBar;
class QPushButton;
namespace carvelle {
class KeptWindows;
class MidiOutput;
struct MidiState;
class Questions;
}
namespace DumpPacing {
class SpoolPace;
}

// The OS update transmitter: sends the loaded update (the MIDI state's transfer.os_update_bytes)
// to the instrument when the user presses Start, one SysEx message at a time
// paced as a bank write is (the progress bar counts the messages), then
// keeps the window for
// 30 seconds while the instrument takes the update in, showing the time in
// a progress bar (the event loop keeps running; the window takes no input
// meanwhile), and closes 10 seconds later. Created once, hidden on close.
class OsUpdateSendWindow : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kArmMs = 500;
  static constexpr int kHoldSeconds = 30;
  static constexpr int kEndMs = 10000;

  // Made over `midi`, which the update goes out through, `output`, which
  // says whether the instrument is on-line, `pace`, which spaces its
  // messages, and `questions`, which it tells through (all four must
  // outlive it), when none exists.
  static OsUpdateSendWindow& Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                 carvelle::MidiOutput& output, DumpPacing::SpoolPace& pace,
                                 carvelle::Questions& questions);

  // Shows the window (modal, returns at once); an empty stream says
  // "Nothing loaded..." and the window closes.
  void EventOpen();
  // Starts sending the update: the first message goes out at once.
  void SendOS();
  // Sends the next message, whole, and arms the send timer for the one
  // after; once all went out, starts the wait (the send timer's action).
  void SendNextMessage();

  // Timer actions.
  void SendWhenShown();
  void HoldTimerAction();
  void EndTimerAction();

  QLabel* StatusLabel() const { return status_label_; }
  QPushButton* CancelButton() const { return cancel_button_; }
  QPushButton* StartButton() const { return start_button_; }
  QProgressBar* HoldBar() const { return hold_bar_; }
  QTimer& ArmTimer() { return arm_timer_; }
  QTimer& SendTimer() { return send_timer_; }
  QTimer& HoldTimer() { return hold_timer_; }
  QTimer& EndTimer() { return end_timer_; }
  // Whether the stream is on its way or the 30-second wait runs.
  bool Busy() const { return busy_; }

 public slots:
  void reject() override;

 private:
  OsUpdateSendWindow(carvelle::MidiState& midi, carvelle::MidiOutput& output,
                     DumpPacing::SpoolPace& pace, carvelle::Questions& questions,
                     QWidget* parent = nullptr);
  void StartComAction();

  carvelle::MidiState& midi_;
  carvelle::MidiOutput& output_;
  DumpPacing::SpoolPace& pace_;
  carvelle::Questions& questions_;
  QLabel* status_label_;
  QPushButton* cancel_button_;
  QPushButton* start_button_;
  QProgressBar* hold_bar_;
  QTimer arm_timer_;
  QTimer send_timer_;
  QTimer hold_timer_;
  QTimer end_timer_;
  QList<QByteArray> messages_;  // of the update under way
  int sent_ = 0;
  int held_seconds_ = 0;
  bool busy_ = false;
};

// The OS update file loader: "OS Update From File..." reads an update file,
// checks it, asks, and hands it to the transmitter OsUpdateSendWindow; it closes when
// that window closes. A small titled box with one line of explanation,
// shown modally by Open (the bank manager's menu). Created once, hidden on
// close.
class OsUpdateFileWindow : public QDialog {
  Q_OBJECT

 public:
  // Made over `midi` and `output`, which the checked update is handed to,
  // `chooser`, which opens the file dialog and whose questions it asks
  // through, and `pace`, which the transmitter spaces its messages by (all
  // four must outlive it), when none exists.
  static OsUpdateFileWindow& Get(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                 carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                                 DumpPacing::SpoolPace& pace);
  // Shows the window (modal, returns at once).
  static void Open(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                   carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                   DumpPacing::SpoolPace& pace);

  void ChooseFileAndSend();
  // The chosen file's bytes, its name to *file_name; empty when the dialog
  // was cancelled.
  QByteArray OpenUpdate(QString* file_name);

  QLabel* Explanation() const { return explanation_; }
  QPushButton* FromFileButton() const { return from_file_button_; }
  QPushButton* CancelButton() const { return cancel_button_; }

 private:
  OsUpdateFileWindow(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                     carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                     DumpPacing::SpoolPace& pace, QWidget* parent = nullptr);

  carvelle::KeptWindows& windows_;  // keeps the send window it opens
  carvelle::MidiState& midi_;
  carvelle::MidiOutput& output_;
  FileChooser::Chooser& chooser_;
  DumpPacing::SpoolPace& pace_;  // handed to the transmitter
  QLabel* explanation_;
  QPushButton* from_file_button_;
  QPushButton* cancel_button_;
};
