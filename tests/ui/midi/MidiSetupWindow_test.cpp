/*
 * Runs the MIDI setup window against a loopback rig and a simulated instrument, so port choice,
 * probing and status texts are checked without hardware. The fixture sets the port lists, builds
 * the window and connects it to the session's MidiSetupTimers, which link window and service. A
 * probe can be read from the rig at once, but the instrument's answer arrives only with
 * DeliverPending, so a test can look at the state on both sides of it. Further tests cover a
 * missing service, empty port lists, the activity lamps and the online indicator. The MIDI session
 * object is shared between tests, so the service and port counts it holds matter from one test to
 * the next.
 */
#include "ui/midi/MidiSetupWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "midi/MidiConnection.h"
#include "midi/MidiService.h"
#include "services/InstrumentCheck.h"
#include "services/MidiPorts.h"
#include "services/MidiSetupTimers.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/SimulatedInstrument.h"
#include "ui/app/QuestionBox.h"
#include "ui/app/WindowConnections.h"
#include "ui/midi/MidiActivityLamps.h"
#include "ui/midi/OnlineIndicator.h"

namespace {

using carvelle_test::Hex;
using carvelle_test::MidiTestRig;
using carvelle_test::SimulatedInstrument;

const QString kOther = QStringLiteral("Other:Out");

void ClickRow(MidiPortList* list, int row) {
  // A failed ASSERT leaves only this helper, not the test that called it; it keeps item(row) from
  // being a null pointer when the list is shorter than expected.
  ASSERT_LT(row, list->count());
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();  // the window handles the choice queued
}

class MidiSetup : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so rig_ has to stand before instrument_,
  // which takes the address of its service here.
  MidiSetup() : instrument_(&rig_.service(), MidiTestRig::kInstrumentPort) {
    // The first list holds the inputs, the second the outputs. Row 0 is the instrument's port in
    // both, while row 1 is the keyboard as an input and kOther as an output; the row numbers in
    // the tests below rest on this order.
    rig_.service().SetPorts({MidiTestRig::kInstrumentPort, MidiTestRig::kKeyboardPort},
                            {MidiTestRig::kInstrumentPort, kOther});
    window_ = std::make_unique<MidiSetupWindow>(carvelle_test::SessionMidi(),
                                                carvelle_test::CurrentSession().questions(),
                                                carvelle_test::CurrentSession().output());
    carvelle::ConnectMidiSetupWindow(MidiSetupTimers::Get(carvelle_test::SessionMidi()), *window_);
  }
  ~MidiSetup() override { window_.reset(); }

  MidiTestRig rig_;
  SimulatedInstrument instrument_;
  std::unique_ptr<MidiSetupWindow> window_;
};

TEST_F(MidiSetup, ClicksInThePortListsRepointThePortsAndProbe) {
  MidiSetupTimers::ShowMidiSetup(carvelle_test::SessionMidi());
  ASSERT_TRUE(window_->isVisible());
  ASSERT_EQ(window_->out_port_list->count(), 2);
  EXPECT_EQ(window_->out_port_list->port_names[1], kOther);
  EXPECT_EQ(window_->out_port_list->SelectedRow(), 0);  // the open port is shown
  rig_.TakeSent();

  // The probe goes out on the newly opened port at once. The simulated instrument sits on its own
  // port and not on kOther, so no answer can come and the status stays at "Not Connected".
  ClickRow(window_->out_port_list, 1);
  EXPECT_EQ(rig_.service().OpenOutputIndex(), 1);
  EXPECT_EQ(carvelle_test::SessionMidi().ports.out_port_name, kOther);
  EXPECT_EQ(rig_.TakeSent(), std::vector<QByteArray>{Hex("F0 01 30 0E F7")});  // the probe
  EXPECT_EQ(window_->status_label->text(), "Not Connected");

  ClickRow(window_->out_port_list, 0);
  EXPECT_EQ(rig_.service().OpenOutputIndex(), 0);
  rig_.service().DeliverPending();  // the instrument answers the probe
  EXPECT_EQ(window_->status_label->text(), "ORVANE:  ZIZIRAR I ON-LINE");
  EXPECT_TRUE(carvelle_test::SessionMidi().transport.instrument_online());
}

TEST_F(MidiSetup, KeyboardCannotTakeTheInstrumentsInput) {
  MidiSetupTimers::ShowMidiSetup(carvelle_test::SessionMidi());
  window_->SetViews(1);
  ClickRow(window_->keyboard_port_list, 1);  // the keyboard port, check still off: nothing opens
  EXPECT_EQ(rig_.service().OpenInputIndex(carvelle::PortRole::kKeyboard), -1);
  QTest::mouseClick(window_->keyboard_check, Qt::LeftButton, {},
                    QPoint(5, window_->keyboard_check->height() / 2));
  EXPECT_EQ(rig_.service().OpenInputIndex(carvelle::PortRole::kKeyboard), 1);
  EXPECT_TRUE(window_->keyboard_check->isChecked());
  // A refused choice must also be undone on screen: the click moved the list's selection to row 0,
  // and the window has to set it back to row 1, the port that is really open.
  ClickRow(window_->keyboard_port_list, 0);  // the instrument's input: refused
  EXPECT_EQ(rig_.service().OpenInputIndex(carvelle::PortRole::kKeyboard), 1);
  EXPECT_EQ(window_->keyboard_port_list->SelectedRow(), 1);
}

TEST_F(MidiSetup, PortsComingAndGoingAreListedAgain) {
  MidiSetupTimers::ShowMidiSetup(carvelle_test::SessionMidi());
  // The instrument falls silent before the poll, so the poll goes unanswered. The watch timer's
  // action is then called directly, which gives the same step as a tick without waiting for one.
  instrument_.SetSilent(true);
  MidiSetupTimers::Poll(carvelle_test::SessionMidi());
  rig_.service().SetPorts({MidiTestRig::kInstrumentPort, MidiTestRig::kKeyboardPort, QStringLiteral("New:In")},
                          {MidiTestRig::kInstrumentPort, kOther});
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).ConnectionWatchTimerAction();
  EXPECT_EQ(window_->in_port_list->count(), 3);
  EXPECT_EQ(window_->in_port_list->port_names[2], "New:In");
  EXPECT_EQ(window_->in_port_list->SelectedRow(), 0);
  // The instrument's port goes away: the list shows no connection.
  rig_.service().SetPorts({MidiTestRig::kKeyboardPort}, {kOther});
  MidiSetupTimers::Get(carvelle_test::SessionMidi()).ConnectionWatchTimerAction();
  EXPECT_EQ(window_->in_port_list->count(), 1);
  // Row 0 still exists in both lists, but it is now another port. The selection must be -1 and not
  // stay on the old row number, which would show a connection to a port that was never chosen.
  EXPECT_EQ(window_->in_port_list->SelectedRow(), -1);
  EXPECT_EQ(window_->out_port_list->SelectedRow(), -1);
}

TEST_F(MidiSetup, ClosingHidesTheWindowAndKeepsTheTimers) {
  MidiSetupTimers::ShowMidiSetup(carvelle_test::SessionMidi());
  window_->close();
  EXPECT_FALSE(window_->isVisible());
  // One running-status message sets a whole NRPN: controllers 0x63 and 0x62 give parameter 0 * 128
  // + 1 = 1, and 0x06 and 0x26 give the value 1. It arrives while the window is hidden and must
  // still start the queue timer.
  rig_.Receive({Hex("B0 63 00 62 01 06 00 26 01")});
  EXPECT_TRUE(MidiSetupTimers::Get(carvelle_test::SessionMidi()).parameter_queue_timer.isActive());
  MidiSetupTimers::ShowMidiSetup(carvelle_test::SessionMidi());
  EXPECT_TRUE(window_->isVisible());
}

// The tab buttons show which page is up: the shown page's button is down
// and looks it, whichever tab is clicked, and however often.
TEST_F(MidiSetup, TabOfTheShownPageIsDown) {
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  // ok_button is the tab of page 0 and cancel_button that of page 1. One list from each page
  // stands for the whole page in the visibility checks.
  QPushButton* const tabs[] = {window_->ok_button, window_->cancel_button};
  QWidget* const page_lists[] = {window_->in_port_list, window_->keyboard_port_list};
  const QImage up = tabs[1]->grab().toImage();  // the keyboard tab, not chosen
  // The repeated 1 and 0 click a tab whose page is already up. A plain checkable button would pop
  // up on the second click, so these are the cases that show the tab stays down.
  for (const int page : {0, 1, 1, 0, 0}) {
    SCOPED_TRACE(page);
    QTest::mouseClick(tabs[page], Qt::LeftButton);
    EXPECT_TRUE(page_lists[page]->isVisible());
    EXPECT_FALSE(page_lists[1 - page]->isVisible());
    EXPECT_TRUE(tabs[page]->isChecked());
    EXPECT_FALSE(tabs[1 - page]->isChecked());
  }
  // Chosen and not chosen look apart, also when the page is set by code.
  const QImage chosen = tabs[0]->grab().toImage();
  window_->SetViews(1);
  EXPECT_TRUE(tabs[1]->isChecked());
  EXPECT_FALSE(tabs[0]->isChecked());
  EXPECT_NE(tabs[0]->grab().toImage(), chosen);
  EXPECT_NE(tabs[1]->grab().toImage(), up);
}

// The button that asks for the global-settings instructions shows beside the
// note that asks for them; each click on it asks once.
TEST_F(MidiSetup, GlobalSettingsButtonAsksForTheInstructions) {
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  QPushButton* button = window_->Gtt1;
  EXPECT_EQ(button->text(), "Global Settings");
  ASSERT_TRUE(button->isVisible());
  EXPECT_TRUE(window_->rect().contains(button->geometry()));

  QSignalSpy asked(window_.get(), &MidiSetupWindow::GlobalSetupRequested);
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(asked.count(), 2);
}

// Without an output port the probe cannot reach the instrument: a click on
// Poll says so at once, in a box over the setup window itself, and says what
// to do there (pick the port, or that there is no MIDI service) instead of
// sending the user to MIDI Setup.
TEST(MidiSetupOffline, PollSaysAtOnceThatTheInstrumentIsNotConnected) {
  // Both services are declared before the loop, since the session keeps a pointer to them while
  // each window is alive.
  carvelle::LoopbackMidiService closed_ports;  // lists ports, none open
  carvelle::LoopbackMidiService no_sequencer;
  no_sequencer.SetUnavailable("no sequencer");
  struct Case {
    const char* name;
    carvelle::MidiService* service;
    bool pick_a_port;  // else: no MIDI service was found
  } const cases[] = {{"no MIDI service at all", nullptr, false},
                     {"a service that found no MIDI", &no_sequencer, false},
                     {"no output port open", &closed_ports, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    carvelle_test::SessionMidi().service.Set(c.service);
    MidiSetupWindow window(carvelle_test::SessionMidi(), carvelle_test::CurrentSession().questions(),
                           carvelle_test::CurrentSession().output());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // No parent is given here, yet the box must end up as a child of the setup window, as the
    // check of `parent` below demands. The wait for the active window comes first for that reason.
    carvelle::InstallQuestionBoxes(carvelle_test::CurrentSession().questions(), nullptr);
    QString text;
    QWidget* parent = nullptr;
    // The click on Gtt does not return while the modal box is open, so the answer has to be queued
    // beforehand. The zero timer fires inside the box's own event loop, reads its text and parent,
    // and presses OK, which lets the click return.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<carvelle::QuestionBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      text = box->Text();
      parent = box->parentWidget();
      QTest::mouseClick(box->Button(carvelle::Answer::kOk), Qt::LeftButton);
    });
    QTest::mouseClick(window.Gtt, Qt::LeftButton);
    // The question object belongs to the session and outlives this round, so the asker is taken
    // out again before the next window is built.
    carvelle_test::CurrentSession().questions().SetAsker(nullptr);
    EXPECT_EQ(text, carvelle::NotConnectedInSetupText("Poll", c.pick_a_port))
        << text.toStdString();
    EXPECT_FALSE(text.contains("MIDI Setup")) << "the box is over MIDI Setup already";
    EXPECT_EQ(parent, &window);
    EXPECT_EQ(MidiSetupTimers::Get(carvelle_test::SessionMidi()).StatusState(),
              MidiSetupTimers::Status::kInitial)
        << "no probe went out";
  }
  // The two services are locals of this test. The session must let go of them before they are
  // destroyed.
  carvelle_test::SessionMidi().service.Set(nullptr);
}

// An empty port list is not a blank box: it says that no MIDI service was
// found (the program works offline), or that the service lists no ports.
TEST(MidiSetupLists, EmptyListsSayWhy) {
  // Checks an empty list twice: by the text it reports, and by counting pixels brighter than mid
  // grey, so that a message which is reported but not painted fails as well.
  const auto says = [](MidiPortList* list, const QString& expected) {
    ASSERT_EQ(list->count(), 0);
    const carvelle::DrawnTexts texts = list->VisibleTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, expected);
    const QImage picture = list->viewport()->grab().toImage();
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) lit += qGray(picture.pixel(x, y)) > 128;
    }
    EXPECT_GT(lit, 30);  // the message is painted
  };
  {
    // No service: nothing is listed.
    carvelle_test::SessionMidi().service.Set(nullptr);
    // The counts are kept in the session and may still hold ports listed by an earlier test, so
    // they are cleared together with the service.
    carvelle_test::SessionMidi().ports.in_port_count = 0;
    carvelle_test::SessionMidi().ports.out_port_count = 0;
    MidiSetupWindow window(carvelle_test::SessionMidi(),
                           carvelle_test::CurrentSession().questions(),
                           carvelle_test::CurrentSession().output());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (MidiPortList* list : {window.in_port_list, window.out_port_list}) {
      says(list, QStringLiteral("No MIDI service found: Carvelle works offline."));
    }
  }
  MidiTestRig rig;
  // Now a service is present but lists nothing. ListPorts must run before the window is built, so
  // that the session's counts match the empty lists.
  rig.service().SetPorts({}, {});
  MidiPorts::ListPorts(carvelle_test::SessionMidi());
  MidiSetupWindow window(carvelle_test::SessionMidi(), carvelle_test::CurrentSession().questions(),
                         carvelle_test::CurrentSession().output());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (MidiPortList* list : {window.in_port_list, window.out_port_list})
    says(list, QStringLiteral("No MIDI ports found."));
}

TEST(MidiLights, FlashOnTrafficAndGoDarkByTheirTimers) {
  MidiTestRig rig;
  MidiActivityLamps lights;
  QObject::connect(&carvelle_test::SessionMidi().transport, &carvelle::Transport::ActivityChanged,
                   &lights, &MidiActivityLamps::ShowActivity);
  const QColor dark(0x46, 0x35, 0x0F);
  // Lamps are told apart by their left edge: x 0 is the input lamp and x 32 the output lamp. The
  // sample is taken three pixels further in, so colour_at(32) reads the pixel at x 35.
  auto colour_at = [&lights](int x) { return QColor(lights.grab().toImage().pixel(x + 3, 5)); };
  EXPECT_EQ(colour_at(32), dark);

  // Each NRPN is four controller messages, so ten calls make forty. Only the change from dark to
  // lit may ask for a repaint; the later messages find the lamp already lit.
  for (int i = 0; i < 10; ++i) MidiConnection::SendNrpn(carvelle_test::SessionMidi(), 388, i);
  EXPECT_TRUE(lights.out_active);
  EXPECT_EQ(lights.RepaintRequests(), 1);  // one repaint for forty messages
  EXPECT_TRUE(lights.out_timer.isActive());
  EXPECT_EQ(colour_at(32), QColor(0xBA, 0xDC, 0x45));
  EXPECT_EQ(colour_at(0), dark);

  // Calling the timer's action directly replaces the wait.
  lights.OutTimerAction();  // 500 ms later
  EXPECT_FALSE(lights.out_active);
  EXPECT_EQ(colour_at(32), dark);

  // F8 is the MIDI clock and FE is active sensing. Both can arrive steadily from an idle device,
  // so they must not light the lamp, while the controller message after them must.
  rig.Receive({Hex("F8"), Hex("FE")});
  EXPECT_FALSE(lights.in_active);
  rig.Receive({Hex("B0 07 64")});
  EXPECT_TRUE(lights.in_active);
  EXPECT_EQ(colour_at(0), QColor(0xD9, 0xAD, 0x48));
  EXPECT_FALSE(lights.keyboard_active);  // the keyboard lamp is the keyboard port's only
}

TEST(MidiLights, OnlineIndicatorShowsTheAnswerAfterItsTimer) {
  MidiTestRig rig;
  OnlineIndicator indicator(carvelle_test::SessionMidi().transport);
  // The indicator is connected before the poll, because the poll itself emits OnlineCheckStarted
  // and a later connection would miss it.
  QObject::connect(&carvelle_test::SessionMidi().transport, &carvelle::Transport::OnlineCheckStarted,
                   &indicator, &OnlineIndicator::StartOnlineTimer);
  SimulatedInstrument instrument(&rig.service(), MidiTestRig::kInstrumentPort);
  MidiSetupTimers::Poll(carvelle_test::SessionMidi());
  EXPECT_TRUE(indicator.online_timer.isActive());
  EXPECT_EQ(indicator.Text(), "OFF-LINE");
  // Until the answer is delivered the text stays "OFF-LINE", even though the probe has already
  // gone out.
  rig.service().DeliverPending();
  EXPECT_EQ(indicator.Text(), "ON-LINE");
}

}  // namespace
