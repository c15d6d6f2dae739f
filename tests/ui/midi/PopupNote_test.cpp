/*
 * Checks the small note that shows the last changed value: one shared instance while it is open, a
 * timer that closes and deletes it, and keys that go on to the computer keyboard's note playing.
 * Both tests call the timer's action themselves and then flush the deferred deletes, so that the
 * next Get builds a new pop-up.
 */
#include "ui/midi/PopupNote.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include "model/Command.h"
#include "support/CommandCatcher.h"
#include "support/MidiTestRig.h"
#include "support/SessionForTest.h"
#include "support/ui/WindowsForTest.h"

namespace {

TEST(PopupNote, ShowsTheLastChangeAndClosesByItsTimer) {
  PopupNote* first = PopupNote::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi());
  EXPECT_EQ(first->text_label->text(), "Label:");
  EXPECT_TRUE(first->hide_timer.isActive());  // running from creation
  first->ShowText("Octave 4");
  EXPECT_EQ(PopupNote::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi()),
            first);  // one pop-up while open
  first->ShowText("Note Velocity: 100");
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->text_label->text(), "Note Velocity: 100");

  QPointer<PopupNote> watch(first);
  first->HideTimerAction();  // one second later
  // The pop-up deletes itself through a posted event, and no event loop runs here to deliver it.
  // Without this flush the QPointer would still be set and the next Get could meet the old object.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(watch.isNull());
  PopupNote* second = PopupNote::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi());
  EXPECT_EQ(second->text_label->text(), "Label:");
  second->HideTimerAction();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Keys typed while the pop-up has the focus go on playing; undo stays with
// the windows that ask for it.
TEST(PopupNote, HandsItsKeysToTheKeyboard) {
  carvelle_test::MidiTestRig rig;
  std::vector<carvelle::CommandMessage> commands;
  carvelle_test::CommandCatcher catcher(
      [&](const carvelle::CommandMessage& message) { commands.push_back(message); });
  PopupNote* pop_up = PopupNote::Get(carvelle_test::CurrentWindows(), carvelle_test::SessionMidi());
  pop_up->ShowText("Octave 2");
  // C sounds note 0x34 = 52 and Z sounds 0x30 = 48, both with velocity 0x64 = 100. Z is pressed
  // with Ctrl, the usual undo key, and must still play its note and send no command.
  QTest::keyClick(pop_up, Qt::Key_C);
  QTest::keyClick(pop_up, Qt::Key_Z, Qt::ControlModifier);
  std::vector<QByteArray> sent;  // note-ons (the release poll may run between)
  for (const QByteArray& packet : rig.TakeSent()) {
    // The cast is needed because a QByteArray holds plain char, which may be signed: 0x90 would
    // then read as a negative number and never match.
    if (static_cast<uint8_t>(packet[0]) == 0x90) sent.push_back(packet);
  }
  EXPECT_EQ(sent, (std::vector<QByteArray>{carvelle_test::Hex("90 34 64"), carvelle_test::Hex("90 30 64")}));
  EXPECT_TRUE(commands.empty());  // no undo
  catcher.Set(nullptr);
  pop_up->HideTimerAction();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
