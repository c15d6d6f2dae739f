/*
 * Runs a table of byte sequences through CheckOsUpdate and compares the start of the refusal and
 * the number of messages with each row.
 */
#include "io/OsUpdate.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <vector>

#include "support/MidiTestRig.h"

namespace {

using carvelle_test::Hex;

TEST(OsUpdateCheck, OnlyWholeInstrumentMessagesThatAreNoProgramMessagesPass) {
  // Eight bytes long, so trouble in a message placed after it is reported at byte 8. The status
  // byte 0x90 is the fifth byte of such a message, hence byte 12.
  const QByteArray good = Hex("F0 01 30 40 00 11 22 F7");
  struct Case {
    const char* name;
    QByteArray bytes;
    // Compared as a beginning, so the words after the offset may change freely.
    const char* problem;  // start of the refusal, "" for none
    int messages;
  };
  const std::vector<Case> cases = {
      {"two messages", good + Hex("F0 01 30 41 7F F7"), "", 2},
      {"empty", QByteArray(), "The file is empty.", 0},
      {"another maker", Hex("F0 41 10 42 12 F7"), "The message is not for the Zizirar I at byte 0 ",
       0},
      {"truncated", good + Hex("F0 01 30 40 01 02"), "The message is not complete at byte 8 ", 0},
      {"a status byte inside", good + Hex("F0 01 30 40 90 F7"),
       "A status byte interrupts the message at byte 12 ", 0},
      {"bytes between", good + Hex("00") + good, "No SysEx message starts at byte 8 ", 0},
      {"a program dump", good + Hex("F0 01 30 02 00 00 F7"),
       "A program message is no OS update at byte 8 ", 0},
      {"an edit-buffer request", Hex("F0 01 30 06 F7"),
       "A program message is no OS update at byte 0 ", 0},
      {"too short", Hex("F0 01 30 F7"), "The message is too short at byte 0 ", 0},
      {"too large", QByteArray(carvelle::kOsUpdateMaxBytes + 1, '\xF0'), "The file is too large",
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int messages = 0;
    const carvelle::Status check = carvelle::CheckOsUpdate(c.bytes, &messages);
    if (QByteArray(c.problem).isEmpty()) {
      EXPECT_TRUE(check.ok()) << check.reason().toStdString();
    } else {
      EXPECT_TRUE(check.reason().startsWith(QString::fromLatin1(c.problem)))
          << check.reason().toStdString();
    }
    // A refusal must leave the count at 0, even in the truncated row, where a whole message comes
    // before the bad one.
    EXPECT_EQ(messages, c.messages);
  }
}

}  // namespace
