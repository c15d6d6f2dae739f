#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QWidget>

#include "model/MidiOutput.h"
#include "model/Question.h"
#include "services/MidiSetupTimers.h"
#include "ui/midi/MidiPortList.h"
#include "ui/widgets/MidiChannelSelector.h"

// The MIDI setup window: the status line, the instrument's input and output
// port lists (page "MIDI PORTS"), the controller keyboard's list with its
// check and the clock-thru check (page "MIDI IN - KEYBOARD CONTROLLER"),
// "Poll" and "OK". It shows the state of the shared MidiSetupTimers object and
// hands every user choice to it; the composition root connects it to that
// object's announcements. Closing it hides it; it is never destroyed while
// the program runs, and MidiSetupTimers's timers do not depend on it anyway.
// It shows and changes the MIDI state `midi` it is made with and sends the
// chosen channel and asks whether the instrument is on-line through
// `output`; both must outlive it.
class MidiSetupWindow : public QWidget {
  Q_OBJECT

 public:
  // The poll without an output tells through `questions`; `midi`, `output`
  // and `questions` must outlive the window.
  MidiSetupWindow(carvelle::MidiState& midi, carvelle::Questions& questions,
                  carvelle::MidiOutput& output, QWidget* parent = nullptr);

  // Shows page 0 "MIDI PORTS" or 1 "MIDI IN - KEYBOARD CONTROLLER"; the
  // tab button of the page shown is checked, the other not. Any other page
  // changes nothing.
  void SetViews(int page);

  // Shows MidiSetupTimers's status line, selections and keyboard check.
  void SetupStateChanged();
  // Lists the port names MidiSetupTimers listed.
  void PortsListed();
  // Shows, raises and activates the window, then lists and probes.
  void ShowSetup();

  QLabel* status_label;
  QPushButton* ok_button;
  QPushButton* cancel_button;
  MidiPortList* in_port_list;
  MidiPortList* out_port_list;
  MidiPortList* keyboard_port_list;
  QCheckBox* keyboard_check;
  QCheckBox* midi_clock_check;
  MidiChannelSelector* channel_selector;
  QPushButton* Gtt;
  QPushButton* Welcl;
  // Asks for the instrument's global-settings instructions.
  QPushButton* Gtt1;

 signals:
  // "Global Settings" was clicked: the global-settings instructions should
  // open.
  void GlobalSetupRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The two pages: the instrument's ports, the controller keyboard's.
  carvelle::MidiState& midi_;
  carvelle::Questions& questions_;
  carvelle::MidiOutput& output_;
  QStackedWidget* pages_;
  QLabel* in_port_label_;
  QLabel* out_port_label_;
  QLabel* keyboard_port_label_;
  bool quitting_ = false;
};
