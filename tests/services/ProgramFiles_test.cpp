// Single program files, program bank files and SysEx files.
#include "io/ProgramFiles.h"

#include <gtest/gtest.h>

#include <QFile>

#include "format/SevenBitPacking.h"
#include "io/Folders.h"
#include "model/EditBuffer.h"
#include "services/FileLoading.h"
#include "services/ProgramMessages.h"
#include "support/EditBufferRig.h"
#include "support/FileRig.h"
#include "support/ProgramBytes.h"
#include "support/ProgramDumps.h"
#include "support/SessionForTest.h"

using carvelle_test::EditBufferRig;
using carvelle_test::FileRig;
using carvelle_test::EditDumpOf;
using carvelle_test::PatternProgram;
using carvelle_test::ProgramDumpOf;

namespace {

// Checks how program files, bank files and SysEx files are read and written, from the bytes to the
// banks, the edit buffer and the bank loader. The tests build files from PatternProgram records:
// an edit dump is 4688 bytes, and a program dump is 4690 because it also carries a bank and a
// slot. Many cases then change one byte or one message and check both the result and that a
// refusal leaves its target as it was. Tests that touch the session create a FileRig first, and
// those that look at sent messages add an EditBufferRig.
QByteArray Stored(int bank, int slot) {
  return carvelle_test::CurrentSession()
      .banks()[static_cast<size_t>(bank)][static_cast<size_t>(slot)]
      .Data();
}

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

}  // namespace

TEST(SingleProgramFile, AcceptedAndRefusedLengths) {
  const QByteArray record = PatternProgram(21);
  const QByteArray edit = EditDumpOf(record);
  const QByteArray dump = ProgramDumpOf(record, 5, 17);
  // The message number sits at index 3. With another number there the length of 4688 no longer
  // fits, which is what the refusal reports.
  QByteArray foreign = edit;
  foreign[3] = 0x04;
  QByteArray high = edit;
  // Data bytes in a SysEx message must stay below 80, so one such byte is enough to refuse the
  // dump.
  high[100] = char(0x80);
  struct Case {
    const char* what;
    QByteArray bytes;
    QByteArray program;  // empty: refused
    const char* message;
  };
  // The length decides first: 4096 is a raw record whatever its first byte, 4097 drops one leading
  // byte, and 4688 to 4691 is searched for a message. So an edit dump may have up to three stray
  // bytes (4688 + 3 = 4691). A stray F0 before a program dump is different: the message then
  // starts at that F0 and is 4691 bytes long, which fits no dump.
  const Case cases[] = {
      {"raw 4096", record, record, ""},
      {"raw 4096 starting with F0", carvelle_test::WithByte(record, 0, 0xF0),
       carvelle_test::WithByte(record, 0, 0xF0), ""},
      {"4097 skips the first byte", "\xF0" + record, record, ""},
      {"edit dump", edit, record, ""},
      {"stray byte before an edit dump", Hex("00") + edit, record, ""},
      {"stray byte after an edit dump", edit + Hex("00"), record, ""},
      {"three stray bytes", Hex("0102") + edit + Hex("03"), record, ""},
      {"program dump: its bank and slot play no part", dump, record, ""},
      {"stray F0 before a program dump", Hex("F0") + dump, {},
       "It is not a whole Zizirar I program: the program message in it is damaged.\n(program dump: 4691 bytes, need 4688 or 4690.)"},
      {"no F0", QByteArray(4688, 'x'), {}, "It is not a Zizirar I program file: one program, as Save Single Program saves it, was expected.\n(It holds no SysEx message (F0 ... F7).)"},
      {"foreign message number", foreign, {}, "(program dump: message 04 has 4688 bytes.)"},
      {"a 0x80 byte", high, {}, "above 7F"},
      {"4692 bytes", edit + Hex("0000F7F7"), {}, "It is not a Zizirar I program file: one program, as Save Single Program saves it, was expected.\n(It holds 4692 bytes; a program file holds 4096, 4097 or 4688 to 4691 bytes.)"},
      {"4095 bytes", record.left(4095), {}, "4095 bytes"},
      {"3 bytes", Hex("F001F7"), {}, "(It holds 3 bytes; a program file"},
      {"1 byte", Hex("F0"), {}, "(It holds 1 byte; a program file"},
      {"empty", QByteArray(), {}, "(It holds 0 bytes; a program file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A marker that no case produces: a refused file must leave the caller's bytes alone.
    QByteArray read = "untouched";
    const carvelle::Status status = FileLoading::ReadProgramFile(c.bytes, &read);
    EXPECT_EQ(status.ok(), !c.program.isEmpty());
    if (c.program.isEmpty()) {
      EXPECT_EQ(read, "untouched");
      EXPECT_TRUE(status.reason().contains(c.message)) << status.reason().toStdString();
    } else {
      EXPECT_EQ(read, c.program);
    }
  }
}

TEST(SingleProgramFile, LoadIntoTheEditBufferSendsOnceWithOneUndoStep) {
  FileRig files;
  EditBufferRig rig;
  const QByteArray record = PatternProgram(31);
  // The dump names bank 5, slot 17, but with a null last argument the program goes to the edit
  // buffer. The slot test below passes the bank signals there instead.
  ASSERT_TRUE(FileLoading::LoadProgramSingleFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().output(),
      ProgramDumpOf(record, 5, 17), 0, 0, nullptr));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), record);
  // Sent as an edit dump made anew from the record, not as the program dump that was in the file.
  // Reading the list also empties it, so the check after the refused file sees just what came
  // later.
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{EditDumpOf(record)});
  ASSERT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().DescriptionOf(0),
            "Program load");

  // A refused file changes and sends nothing.
  const QByteArray before = carvelle_test::CurrentSession().edit_buffer().program().Data();
  QString error;
  // 4688 is an accepted length, so the refusal comes from the missing F0 and not from the size.
  EXPECT_FALSE(FileLoading::LoadProgramSingleFile(carvelle_test::CurrentSession().banks(),
                                                  carvelle_test::CurrentSession().edit_buffer(),
                                                  carvelle_test::CurrentSession().questions(),
                                                  carvelle_test::CurrentSession().output(),
                                                  QByteArray(4688, 'x'), 0, 0, nullptr)
                   .Report(&error));
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().program().Data(), before);
  EXPECT_TRUE(rig.SentSysex().empty());
  // Still the one step of the good load; a refused file must not leave an undo step that changes
  // nothing.
  EXPECT_EQ(carvelle_test::CurrentSession().edit_buffer().undo_history().UndoCount(), 1);
}

TEST(SingleProgramFile, LoadIntoASlotWritesOnlyUserAndFactorySlots) {
  FileRig files;
  EditBufferRig rig;
  const QByteArray record = PatternProgram(41);
  // An edit dump carries no address, so bank 0 and slot 3 come from the call.
  ASSERT_TRUE(FileLoading::LoadProgramSingleFile(
      carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
      carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().output(),
      EditDumpOf(record), 0, 3, &carvelle_test::CurrentSession().bank_signals()));
  EXPECT_EQ(Stored(0, 3), record);
  // The instrument gets a program dump addressed to the same slot, so its memory and the bank here
  // stay alike.
  EXPECT_EQ(rig.SentSysex(), std::vector<QByteArray>{ProgramDumpOf(record, 0, 3)});
  // The edit buffer was not changed, so there is no step to undo.
  EXPECT_TRUE(carvelle_test::CurrentSession().edit_buffer().undo_history().Reseted());

  QString error;
  // The raw record is a valid file, so it is the target that gets refused. Bank 8, slot 0 appears
  // in the message as "A1  P1", since slots are shown counting from 1.
  EXPECT_FALSE(
      FileLoading::LoadProgramSingleFile(
          carvelle_test::CurrentSession().banks(), carvelle_test::CurrentSession().edit_buffer(),
          carvelle_test::CurrentSession().questions(), carvelle_test::CurrentSession().output(),
          record, 8, 0, &carvelle_test::CurrentSession().bank_signals())
          .Report(&error));
  EXPECT_TRUE(error.contains("A1  P1")) << error.toStdString();
  EXPECT_FALSE(carvelle_test::CurrentSession().banks()[8][0].OK());
  EXPECT_TRUE(rig.SentSysex().empty());
}

TEST(BasicProgramFile, SaveWritesTheProgramsBytesToTheDataFolder) {
  ProgramRecord program;
  ASSERT_TRUE(program.SetData(PatternProgram(8)));
  ASSERT_TRUE(carvelle::SaveProgramFile(program).ok());
  QFile file(Folders::DataFile(QStringLiteral("Basic Program")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The file is the bare record without SysEx framing or packing.
  EXPECT_EQ(file.readAll(), program.Data());
}

TEST(SysexSplit, MessagesAndTheBytesAroundThem) {
  // Read in order: 01 02 is skipped, F0 01 02 F7 is a message, AA is skipped, F0 F0 03 F7 and F0
  // BB F7 are messages, and the last F0 11 22 is dropped because no F7 ends it.
  const QByteArray bytes = Hex("0102F00102F7AAF0F003F7F0BBF7F01122");
  const QList<QByteArray> messages = FileLoading::SortSysexFile(bytes);
  ASSERT_EQ(messages.size(), 3);
  EXPECT_EQ(messages[0], Hex("F00102F7"));
  EXPECT_EQ(messages[1], Hex("F0F003F7"));  // an inner F0 stays inside
  EXPECT_EQ(messages[2], Hex("F0BBF7"));
  EXPECT_EQ(FileLoading::SortSysexFile(QByteArray(3000000, 'x')).size(), 0);
  // A start without an end must run through all three million bytes and still give no message.
  EXPECT_EQ(FileLoading::SortSysexFile(Hex("F0") + QByteArray(3000000, 'x')).size(), 0);
}

TEST(ProgramBankFile, SaveAndReadBackByteForByte) {
  FileRig rig;
  FileRig::FillBank(9, 900);
  const QByteArray text =
      FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 9);
  ASSERT_EQ(text.size(), 600320);
  for (int slot : {0, 77, 127}) {
    // Each dump carries its own bank and slot. For slot 77 the dump starts at 77 * 4690 = 361130
    // and holds pattern 977.
    EXPECT_EQ(text.mid(4690 * slot, 4690), ProgramDumpOf(PatternProgram(900 + slot), 9, slot));
  }
  std::array<QByteArray, 128> programs;
  ASSERT_TRUE(FileLoading::ReadBankFile(text, &programs).ok());
  for (int slot = 0; slot < 128; ++slot) EXPECT_EQ(programs[slot], Stored(9, slot)) << slot;

  // A bank with an empty slot gives an empty text rather than a shorter file, so callers can test
  // for that before they write.
  carvelle_test::CurrentSession().banks()[2][5] = ProgramRecord();
  EXPECT_TRUE(
      FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 2).isEmpty());
}

TEST(ProgramBankFile, CountRuleAndSkippedMessages) {
  FileRig rig;
  FileRig::FillBank(1, 100);
  // Patterns from 5000 up cannot be confused with those of bank 1 (100 to 227), so the 256-message
  // case shows which half was read.
  FileRig::FillBank(2, 5000);
  const QByteArray bank =
      FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 1);
  const QByteArray other_bank =
      FileLoading::ProgramBankFileText(carvelle_test::CurrentSession().banks(), 2);
  const QByteArray message = bank.left(4690);
  QByteArray with_edit_dump = bank;
  // Index 4 is the fifth message. The edit dump still counts as a message, so the total stays at
  // 128.
  with_edit_dump.replace(4 * 4690, 4690, EditDumpOf(PatternProgram(1)));
  QByteArray damaged = bank;
  // Index 6, reported to the user as message 7.
  damaged[6 * 4690 + 300] = char(0x80);
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* message;  // empty: accepted
    int first_empty_slot;  // -1: none
  };
  // The number of messages is checked first: 128 or 256 pass, 127 and 129 do not. A whole message
  // of another sort is passed over, but a damaged program dump refuses the file.
  const Case cases[] = {
      {"127 messages", bank.left(127 * 4690), "It is not a Zizirar I bank file: a whole bank of programs, as Save Program Bank saves it, was expected.\n(It holds 127 SysEx messages; a bank file holds 128 or 256.)", -1},
      {"128 messages", bank, "", -1},
      {"129 messages", bank + message, "It is not a Zizirar I bank file", -1},
      {"1 message", message, "It is not a Zizirar I bank file: a whole bank of programs, as Save Program Bank saves it, was expected.\n(It holds 1 SysEx message; a bank file holds 128 or 256.)", -1},
      {"256 messages: the first 128 count", bank + other_bank, "", -1},
      {"edit dump fifth", with_edit_dump, "", 4},
      {"a 0x80 byte in message 7", damaged, "It is not a whole Zizirar I bank: its program message 7 is damaged.\n(program dump: byte", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::array<QByteArray, 128> programs;
    programs[0] = "untouched";
    const carvelle::Status status = FileLoading::ReadBankFile(c.bytes, &programs);
    EXPECT_EQ(status.ok(), QByteArray(c.message).isEmpty());
    if (!status.ok()) {
      EXPECT_TRUE(status.reason().startsWith(c.message)) << status.reason().toStdString();
      // Nothing may be handed out from a refused file, even though the damaged one has six good
      // programs before the bad message.
      EXPECT_EQ(programs[0], "untouched");
      continue;
    }
    for (int slot = 0; slot < 128; ++slot) {
      // The skipped message leaves its own slot empty and does not shift the programs after it.
      // With -1 no slot matches, so all 128 are compared.
      if (slot == c.first_empty_slot) {
        EXPECT_TRUE(programs[slot].isEmpty());
      } else {
        EXPECT_EQ(programs[slot], PatternProgram(100 + slot)) << slot;
      }
    }
  }
}

TEST(AllBanksSysexFile, ExportAndImportThroughTheLoader) {
  FileRig rig;
  for (int bank = 0; bank < 4; ++bank) FileRig::FillBank(bank, 1000 * bank);
  const QByteArray text =
      FileLoading::SaveAllBanksasSysexFile(carvelle_test::CurrentSession().banks());
  ASSERT_EQ(text.size(), 2401280);
  // Dumps run bank by bank, so bank 2, slot 9 is message 2 * 128 + 9 = 265 and holds pattern 2009.
  EXPECT_EQ(text.mid((128 * 2 + 9) * 4690, 4690), ProgramDumpOf(PatternProgram(2009), 2, 9));

  // Starts at -1 so that the 0 below shows the count was written.
  int skipped = -1;
  ASSERT_TRUE(FileLoading::LoadSysexFileToBanks(carvelle_test::CurrentSession().bank_loader(), text,
                                                "all.syx", &skipped));
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(rig.loader.calls, 1);
  // No single target bank is handed over; each dump names its own bank and slot.
  EXPECT_EQ(rig.loader.bank, -1);
  ASSERT_EQ(rig.loader.sysex.size(), 512);
  // The dumps reach the loader as they stood in the file, still packed. Index 300 is bank 2, slot
  // 44.
  EXPECT_EQ(rig.loader.sysex[300], text.mid(300 * 4690, 4690));
}

TEST(AllBanksSysexFile, ImportKeepsOnlyProgramDumpsOfRealSlots) {
  FileRig rig;
  const QByteArray good = ProgramDumpOf(PatternProgram(1), 3, 9);
  QByteArray bank12 = good;
  // Byte 4 of a program dump is the bank. The dump for bank 11 below is kept and this one for 12
  // is not.
  bank12[4] = 12;
  const QByteArray good2 = ProgramDumpOf(PatternProgram(2), 11, 127);
  QByteArray foreign = good;
  // The byte after F0 is the maker's ID, so this is a message for another device.
  foreign[1] = 0x41;
  QByteArray high_slot = good;
  // Byte 5 is the slot, and 200 is beyond the last slot, 127.
  high_slot[5] = char(200);
  QByteArray high_data = good;
  high_data[2000] = char(0x90);
  // Eight messages, of which good and good2 count. The other six are a message that is no dump,
  // bank 12, the foreign ID, slot 200, the data byte 90 and an edit dump, which has no slot to go
  // to.
  const QByteArray text = Hex("F07E7F0601F7") + good + bank12 + foreign + high_slot + good2 +
                          high_data + EditDumpOf(PatternProgram(3));
  int skipped = -1;
  rig.loader.status.clear();
  ASSERT_TRUE(FileLoading::LoadSysexFileToBanks(carvelle_test::CurrentSession().bank_loader(), text,
                                                "mixed.syx", &skipped));
  EXPECT_EQ(skipped, 6);
  EXPECT_EQ(rig.loader.sysex, (QList<QByteArray>{good, good2}));
  // The user learns of the skipped messages through the status text; when none are skipped the
  // count passed back is 0.
  EXPECT_EQ(rig.loader.status, "mixed.syx  (6 other messages skipped)");

  EXPECT_EQ(FileLoading::LoadSysexFileToBanks(carvelle_test::CurrentSession().bank_loader(),
                                              bank12 + foreign, "foreign.syx"),
            carvelle::Status::Error("No Zizirar I Programs Data found in this file!"));
  // The count argument may be left out, as here and in the call above.
  EXPECT_FALSE(FileLoading::LoadSysexFileToBanks(carvelle_test::CurrentSession().bank_loader(),
                                                 QByteArray(5000, 'x'), "x.syx")
                   .ok());
  // Still the one call for the mixed file: neither refused file reached the loader.
  EXPECT_EQ(rig.loader.calls, 1);
}

// Bytes the caller only lent (and reuses or frees after the call) are
// handed over whole; the loader copies what it keeps during the hand-over.
TEST(AllBanksSysexFile, ImportOfLentBytesHandsOverTheirDumps) {
  FileRig rig;
  const QByteArray good = ProgramDumpOf(PatternProgram(1), 3, 9);
  {
    // A deep copy that belongs to this block, so it can be overwritten without harming the
    // original.
    QByteArray lender(good.constData(), good.size());
    // fromRawData makes a QByteArray that points at the lender's memory without copying it.
    ASSERT_TRUE(FileLoading::LoadSysexFileToBanks(
        carvelle_test::CurrentSession().bank_loader(),
        QByteArray::fromRawData(lender.constData(), lender.size()), "lent.syx"));
    // Wipes the memory after the call. A loader holding a mere view of it would now show zeros in
    // the comparison below.
    lender.fill('\0');
  }
  ASSERT_EQ(rig.loader.sysex.size(), 1);
  EXPECT_EQ(rig.loader.sysex[0], good);
}
