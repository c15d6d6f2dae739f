/*
 * Loads an operating system update from a file and sends it to the instrument. The loader checks
 * the bytes, asks the user, stores them in the shared MIDI state and opens the transmitter, which
 * reads them from there. From Start on, timers drive the transmitter: a short delay, one message
 * per tick, a wait of 30 seconds and a last pause before it closes. Its busy flag blocks closing
 * from the first message to the end of the wait, and its finished signal closes the loader too.
 */
#include "ui/banks/OsUpdateWindows.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "io/OsUpdate.h"
#include "midi/MidiConnection.h"
#include "midi/MidiState.h"
#include "model/Question.h"
#include "services/DataKindFiles.h"
#include "services/DumpPacing.h"
#include "services/InstrumentCheck.h"
#include "ui/widgets/KeptWindows.h"

// ---- OsUpdateSendWindow ----

OsUpdateSendWindow& OsUpdateSendWindow::Get(carvelle::KeptWindows& windows,
                                            carvelle::MidiState& midi, carvelle::MidiOutput& output,
                                            DumpPacing::SpoolPace& pace,
                                            carvelle::Questions& questions) {
  // The references matter just when the window is made; a later call gets the kept window, which
  // still uses those of the first call.
  return windows.Get<OsUpdateSendWindow>([&midi, &output, &pace, &questions] {
    return new OsUpdateSendWindow(midi, output, pace, questions);
  });
}

OsUpdateSendWindow::OsUpdateSendWindow(carvelle::MidiState& midi, carvelle::MidiOutput& output,
                                       DumpPacing::SpoolPace& pace, carvelle::Questions& questions,
                                       QWidget* parent)
    : QDialog(parent),
      midi_(midi),
      output_(output),
      pace_(pace),
      questions_(questions),
      status_label_(new QLabel(QStringLiteral("---"), this)),
      cancel_button_(new QPushButton(QStringLiteral("Cancel"), this)),
      start_button_(new QPushButton(QStringLiteral("Start"), this)),
      hold_bar_(new QProgressBar(this)) {
  setWindowTitle(QStringLiteral("Raw sysex dumping utility."));
  setObjectName(QStringLiteral("M_UP"));
  setFixedSize(481, 119);
  setModal(true);
  setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint);

  status_label_->setGeometry(43, 9, 396, 20);
  cancel_button_->setGeometry(277, 38, 75, 20);
  start_button_->setGeometry(364, 38, 75, 20);
  start_button_->setDefault(true);
  // The instrument's 30 seconds of taking the update in.
  hold_bar_->setGeometry(43, 40, 220, 16);
  hold_bar_->setRange(0, kHoldSeconds);
  hold_bar_->setValue(0);
  hold_bar_->setTextVisible(false);
  hold_bar_->hide();
  auto* stat11 = new QLabel(
      QStringLiteral("Monitor Zizirar I oLED display. It should count from 0 to 100%."), this);
  stat11->setGeometry(20, 70, 443, 20);
  auto* stat1 = new QLabel(QStringLiteral("If you are using USB cable, you may have to restart the "
                                          "editor after Zizirar I reboots."),
                           this);
  stat1->setGeometry(20, 91, 443, 20);
  // The longer instruction fits its 443 pixels at 10 pixels high.
  for (QLabel* instruction : {stat11, stat1}) {
    QFont small = instruction->font();
    small.setPixelSize(10);
    instruction->setFont(small);
  }

  // The hold timer alone repeats, once a second, and so has to be stopped by its action. The send
  // timer gets its interval at each start, from the pace.
  arm_timer_.setSingleShot(true);
  arm_timer_.setInterval(kArmMs);
  send_timer_.setSingleShot(true);
  hold_timer_.setInterval(1000);
  end_timer_.setSingleShot(true);
  end_timer_.setInterval(kEndMs);
  connect(&arm_timer_, &QTimer::timeout, this, [this] { SendWhenShown(); });
  connect(&send_timer_, &QTimer::timeout, this, [this] { SendNextMessage(); });
  connect(&hold_timer_, &QTimer::timeout, this, [this] { HoldTimerAction(); });
  connect(&end_timer_, &QTimer::timeout, this, [this] { EndTimerAction(); });
  connect(start_button_, &QPushButton::clicked, this, [this] { StartComAction(); });
  connect(cancel_button_, &QPushButton::clicked, this, [this] { reject(); });
}

// The window is kept between uses, so whatever an earlier run left in the labels, buttons, bar and
// counters is reset before it shows. With no bytes loaded it finishes as rejected without being
// opened.
void OsUpdateSendWindow::EventOpen() {
  status_label_->setText(QStringLiteral("---"));
  start_button_->setEnabled(true);
  cancel_button_->setText(QStringLiteral("Cancel"));
  cancel_button_->show();
  hold_bar_->hide();
  hold_bar_->setValue(0);
  held_seconds_ = 0;
  busy_ = false;
  messages_.clear();
  sent_ = 0;
  if (midi_.transfer.os_update_bytes.isEmpty()) {
    questions_.Tell(QStringLiteral("Nothing loaded..."));
    done(QDialog::Rejected);
    return;
  }
  open();
}

// When the instrument check fails, nothing has changed yet and Start can be pressed again.
// Otherwise Start is disabled against a second press, and sending waits for the arm timer, which
// lets the event loop paint the warning first.
void OsUpdateSendWindow::StartComAction() {
  if (!carvelle::CheckInstrument(questions_, output_,
                                 QStringLiteral("The operating system update")))
    return;
  start_button_->setEnabled(false);
  cancel_button_->hide();
  cancel_button_->setText(QStringLiteral("Exit"));
  status_label_->setText(QStringLiteral("Transmitting OS... DO NOT TURN OFF POWER! "));
  arm_timer_.start();
}

// If the window was hidden during the 500 ms delay, nothing is sent.
void OsUpdateSendWindow::SendWhenShown() {
  if (!isVisible()) return;
  SendOS();
}

void OsUpdateSendWindow::SendOS() {
  busy_ = true;
  // The bytes go out exactly as loaded, in order, one message per send, so
  // that no driver or interface splits, merges or drops part of one.
  messages_ = carvelle::OsUpdateMessages(midi_.transfer.os_update_bytes);
  // The counter and the bar's range must be set before the first call of SendNextMessage, which
  // reads and advances them.
  sent_ = 0;
  hold_bar_->setRange(0, static_cast<int>(messages_.size()));
  hold_bar_->setValue(0);
  hold_bar_->show();
  SendNextMessage();
}

// Does nothing outside a run, or during the wait, which a further call would otherwise start
// afresh. With three messages, the first three calls each send one and arm the timer; the fourth
// finds sent_ at 3 and starts the wait, so the last message gets its full spacing too.
void OsUpdateSendWindow::SendNextMessage() {
  if (!busy_ || hold_timer_.isActive()) return;
  if (sent_ < messages_.size()) {
    MidiConnection::SendSysex(midi_, messages_[sent_]);
    ++sent_;
    hold_bar_->setValue(sent_);
    send_timer_.start(pace_.spool_period_ms());
    return;
  }
  messages_.clear();
  held_seconds_ = 0;
  hold_bar_->setRange(0, kHoldSeconds);
  hold_bar_->setValue(0);
  hold_timer_.start();
}

// Runs once a second: calls 1 to 29 just move the bar, and call 30 ends the wait. Clearing busy_
// here lets the user close the window during the last 10 seconds.
void OsUpdateSendWindow::HoldTimerAction() {
  ++held_seconds_;
  hold_bar_->setValue(held_seconds_);
  if (held_seconds_ < kHoldSeconds) return;
  hold_timer_.stop();
  busy_ = false;
  end_timer_.start();
}

void OsUpdateSendWindow::EndTimerAction() {
  end_timer_.stop();
  done(QDialog::Accepted);
}

// Before SendOS sets busy_, closing still cancels the run, as stopping the arm timer keeps the
// first message from going out. Stopping the end timer keeps it from finishing a window that is
// already closed.
void OsUpdateSendWindow::reject() {
  // Nothing interrupts the update once it is on its way.
  if (busy_) return;
  arm_timer_.stop();
  send_timer_.stop();
  end_timer_.stop();
  QDialog::reject();
}

// ---- OsUpdateFileWindow ----

OsUpdateFileWindow& OsUpdateFileWindow::Get(carvelle::KeptWindows& windows,
                                            carvelle::MidiState& midi, carvelle::MidiOutput& output,
                                            FileChooser::Chooser& chooser,
                                            DumpPacing::SpoolPace& pace) {
  // The loader also gets `windows` itself, because it fetches the transmitter from there.
  return windows.Get<OsUpdateFileWindow>([&windows, &midi, &output, &chooser, &pace] {
    return new OsUpdateFileWindow(windows, midi, output, chooser, pace);
  });
}

void OsUpdateFileWindow::Open(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                              carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                              DumpPacing::SpoolPace& pace) {
  OsUpdateFileWindow& window = Get(windows, midi, output, chooser, pace);
  window.open();
}

OsUpdateFileWindow::OsUpdateFileWindow(carvelle::KeptWindows& windows, carvelle::MidiState& midi,
                                       carvelle::MidiOutput& output, FileChooser::Chooser& chooser,
                                       DumpPacing::SpoolPace& pace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      windows_(windows),
      midi_(midi),
      output_(output),
      chooser_(chooser),
      pace_(pace),
      explanation_(new QLabel(QStringLiteral("Update the Zizirar I's operating system."), this)),
      from_file_button_(new QPushButton(QStringLiteral("OS Update From File..."), this)),
      cancel_button_(new QPushButton(QStringLiteral("Cancel"), this)) {
  setWindowTitle(QStringLiteral("Zizirar I OS Update"));
  setObjectName(QStringLiteral("ADOSUP"));
  setFixedSize(399, 111);
  setModal(true);
  QFont font = this->font();
  font.setPointSize(11);
  setFont(font);
  // A title bar and a line that say what the window is for, above the buttons.
  explanation_->setGeometry(32, 10, 335, 20);
  from_file_button_->setGeometry(32, 39, 211, 20);
  cancel_button_->setGeometry(264, 38, 75, 20);
  connect(from_file_button_, &QPushButton::clicked, this, [this] { ChooseFileAndSend(); });
  connect(cancel_button_, &QPushButton::clicked, this, [this] { reject(); });
  // When the transmitter closes, so does the loader.
  connect(&OsUpdateSendWindow::Get(windows_, midi_, output_, pace_, chooser_.questions()),
          &QDialog::finished, this, [this] {
            // The signal comes after a cancelled send as well as a complete one, so the loader
            // closes either way; one that is already hidden is left alone.
            if (isVisible()) done(QDialog::Accepted);
          });
}

QByteArray OsUpdateFileWindow::OpenUpdate(QString* file_name) {
  // The file kind is that of user bank SysEx files, so whether the bytes are an update is decided
  // by CheckOsUpdate afterwards.
  return DataKindFiles::LoadFileAs(chooser_, DataKindFiles::kUserBanksSysex, QString(), file_name);
}

// A cancelled dialog, a failed check or any answer but Yes returns early, leaving the loader open
// and the stored update bytes as they were.
void OsUpdateFileWindow::ChooseFileAndSend() {
  QString name;
  const QByteArray bytes = OpenUpdate(&name);
  // Cancelled, or an empty file: the window stays for another choice.
  if (bytes.isEmpty()) return;
  // Nothing reaches the instrument's operating system unchecked.
  int messages = 0;
  const carvelle::Status check = carvelle::CheckOsUpdate(bytes, &messages);
  if (!check.ok()) {
    chooser_.questions().Tell(name +
                              QStringLiteral(" is not a Zizirar I OS update; nothing was sent.\n") +
                              check.reason());
    return;
  }
  const QString question =
      QStringLiteral(
          "Send %1 (%2 bytes, %3 SysEx messages) to the Zizirar I as its new operating system?")
          .arg(name, QString::number(bytes.size()))
          .arg(messages);
  if (chooser_.questions().Ask({question, carvelle::Choices::kYesNo}) != carvelle::Answer::kYes)
    return;
  // The bytes must be stored before EventOpen, which turns an empty store away; SendOS reads them
  // again once Start is pressed.
  midi_.transfer.os_update_bytes = bytes;
  OsUpdateSendWindow::Get(windows_, midi_, output_, pace_, chooser_.questions()).EventOpen();
}
