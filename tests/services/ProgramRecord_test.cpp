/*
 * Exercises a program record through its raw bytes: a test loads a pattern block, changes bytes
 * directly or through a setter, and compares what the readers return. The record holds 4096 bytes
 * in two layers, and a layer B field lies 2048 bytes after its layer A twin, as with the names at
 * 418 and 2466. Loading comes first, since a new record is not OK until it has accepted a block.
 * Later tests send the record through its sysex forms and back, and check that a refused dump
 * changes nothing.
 */
#include "model/ProgramRecord.h"

#include <gtest/gtest.h>

#include "format/SevenBitPacking.h"
#include "io/ResourceFiles.h"
#include "model/BasicProgramA.h"
#include "model/CategoryNames.h"
#include "services/ProgramMessages.h"
#include "support/ProgramBytes.h"
#include "support/SessionForTest.h"

using carvelle_test::PatternProgram;
using carvelle_test::WithByte;

namespace {

ProgramRecord Loaded(const QByteArray& bytes) {
  ProgramRecord p;
  EXPECT_TRUE(p.SetData(bytes));
  return p;
}

}  // namespace

// The first name byte decides: up to 200 it is read as a character, while 201 and 255 turn the
// whole name into 20 blanks.
TEST(PXProgram, NameReadsBlanksForAnUnfilledSlot) {
  struct Case {
    const char* name;
    uint8_t first;
    QString expected;
  };
  const Case cases[] = {
      {"byte 418 = 255", 255, QString(20, QLatin1Char(' '))},
      {"byte 418 = 201", 201, QString(20, QLatin1Char(' '))},
      {"byte 418 = 200", 200, QString(QChar(200)) + QStringLiteral("ello World Pad     ")},
      {"byte 418 = 'H'", 'H', QStringLiteral("Hello World Pad     ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRecord p = Loaded(PatternProgram());
    p.SetNameA(QStringLiteral("Hello World Pad"));
    // Written after SetNameA, which would overwrite byte 418, and written directly because
    // SetNameA stores only printable ASCII and could not produce 200, 201 or 255.
    p.data_bytes[418] = c.first;
    EXPECT_EQ(p.Name(), c.expected);
  }
}

TEST(PXProgram, SetNameKeepsPrintableAsciiCutToTwentyCharacters) {
  struct Case {
    const char* name;
    QString text;
    QByteArray stored;
  };
  // Characters are dropped before the cut to 20. In the multi-byte case seven symbols precede 20
  // plain characters, and all 20 survive; cutting first would have left only 13. Shorter names are
  // padded with blanks, and letters with marks keep their base letter.
  const Case cases[] = {
      {"empty", QString(), QByteArray(20, ' ')},
      {"short", QStringLiteral("Pad"), QByteArray("Pad                 ")},
      {"25 characters", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), QByteArray("ABCDEFGHIJKLMNOPQRST")},
      {"letters with marks", QStringLiteral("Caf\u00e9 \u00dcber"), QByteArray("Cafe Uber           ")},
      {"multi-byte characters are not split",
       QStringLiteral("\u266b\u266b\u266b\u266b\u266b\u266b\u266bBells 12345678901234"),
       QByteArray("Bells 12345678901234")},
      {"control characters dropped", QStringLiteral("A\tB\nC"), QByteArray("ABC                 ")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramRecord p = Loaded(PatternProgram());
    p.SetNameA(c.text);
    p.SetNameB(c.text);
    EXPECT_EQ(p.Data().mid(418, 20), c.stored);
    EXPECT_EQ(p.Data().mid(2466, 20), c.stored);
    EXPECT_EQ(p.TrimName(), QString::fromLatin1(c.stored).trimmed());
    // The bytes around the name stay as they were.
    EXPECT_EQ(p.data_bytes[417], static_cast<uint8_t>(PatternProgram()[417]));
    // Name A fills 418 to 437 and name B 2466 to 2485, so 438 and 2486 are the first bytes past
    // each name.
    EXPECT_EQ(p.data_bytes[438], static_cast<uint8_t>(PatternProgram()[438]));
    EXPECT_EQ(p.data_bytes[2486], static_cast<uint8_t>(PatternProgram()[2486]));
  }
}

TEST(PXProgram, LoadersRefuseBlocksOfTheWrongSizeAndNeverShareBytes) {
  const QByteArray original = PatternProgram(1);
  ProgramRecord p = Loaded(original);
  EXPECT_TRUE(p.OK());
  // One byte short and one byte long are both refused. 4688 is the size of an edit-buffer dump, so
  // a packed dump cannot slip in as raw data.
  for (int size : {0, 4095, 4097, 4688}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(p.SetData(QByteArray(size, '\x11')));
    p.CopyFromStr(QByteArray(size, '\x11'));
    EXPECT_EQ(p.Data(), original);
  }
  ProgramRecord fresh;
  EXPECT_FALSE(fresh.OK());
  EXPECT_FALSE(fresh.SetData(QByteArray(4688, '\0')));
  EXPECT_FALSE(fresh.OK());

  ProgramRecord copy;
  copy.CopyFrom(p);
  copy.data_bytes[5] ^= 0xFF;
  EXPECT_EQ(p.Data(), original);
  // Copying a record onto itself must not lose its bytes.
  p.CopyFrom(p);
  EXPECT_EQ(p.Data(), original);

  QByteArray block = p.Data();
  // Writing to the array that Data() returned must not reach the record.
  block[0] = static_cast<char>(block[0] ^ 1);
  EXPECT_EQ(p.Data(), original);
  EXPECT_EQ(p.BasicProgram(), QByteArray(2048, '\0'));
}

TEST(PXProgram, CompareNameLooksAtLayerANameOnly) {
  ProgramRecord a = Loaded(PatternProgram(1));
  ProgramRecord b = Loaded(PatternProgram(2));
  a.SetNameA(QStringLiteral("Same"));
  b.SetNameA(QStringLiteral("Same"));
  a.SetNameB(QStringLiteral("One"));
  b.SetNameB(QStringLiteral("Other"));
  EXPECT_TRUE(a.CompareNAME(b.Data()));
  EXPECT_FALSE(a.CompareDATA(b.Data()));
  EXPECT_TRUE(a.CompareDATA(a.Data()));
  // A block one byte short is unequal even though all its bytes match. The next check changes only
  // byte 4095, so the comparison has to run to the very end.
  EXPECT_FALSE(a.CompareDATA(a.Data().left(4095)));
  EXPECT_FALSE(a.CompareDATA(WithByte(a.Data(), 4095, a.data_bytes[4095] ^ 1)));
}

TEST(PXProgram, SixteenBitPairsKeepHighByteFirst) {
  ProgramRecord p = Loaded(PatternProgram());
  p.LmSet(7, 0x1234);
  EXPECT_EQ(p.data_bytes[7], 0x12);
  EXPECT_EQ(p.data_bytes[8], 0x34);
  EXPECT_EQ(p.LmGet(7), 0x1234);
  // 999 = 3 * 256 + 231, so the high byte 3 goes to 2055 and the low byte 231 to 2056.
  p.LmSet(2055, 999);
  EXPECT_EQ(p.data_bytes[2055], 3);
  EXPECT_EQ(p.data_bytes[2056], 231);
  // 4094 is the last offset that leaves room for a pair, as the low byte goes to 4095.
  p.LmSet(4094, 65535);
  EXPECT_EQ(p.LmGet(4094), 65535);
}

TEST(PXProgram, ClockDividerGivesMidiTicksPerStep) {
  // 24 ticks per quarter note; 11 and 12 are the 32nd and 64th triplets.
  const int ticks[] = {48, 24, 12, 12, 12, 8, 6, 6, 6, 4, 3, 2, 1, 6, 6};
  ProgramRecord p = Loaded(PatternProgram());
  for (int divide = 0; divide < 15; ++divide) {
    SCOPED_TRACE(divide);
    p.data_bytes[387] = static_cast<uint8_t>(divide);
    // Layer B gets the mirrored setting so that reading the wrong layer shows up: with divide 0,
    // layer A gives 48 ticks and layer B gives ticks[14] = 6.
    p.data_bytes[2435] = static_cast<uint8_t>(14 - divide);
    EXPECT_EQ(p.ClockDivider(0), ticks[divide]);
    EXPECT_EQ(p.ClockDivider(1), ticks[14 - divide]);
  }
}

TEST(PXProgram, ReadersPickTheLayerByte) {
  ProgramRecord p = Loaded(PatternProgram());
  p.data_bytes[386] = 120;
  p.data_bytes[2434] = 90;
  p.data_bytes[387] = 4;
  p.data_bytes[2435] = 4;
  EXPECT_EQ(p.GetBpm(0), 120);
  EXPECT_EQ(p.GetBpm(1), 90);
  // An index above 1 reads layer B as well.
  EXPECT_EQ(p.GetBpm(7), 90);
  EXPECT_FALSE(p.IsBpmTheSame());
  p.data_bytes[2434] = 120;
  EXPECT_TRUE(p.IsBpmAndClkDivTheSame());
  // The tempos still match at 120 but the dividers are now 4 and 5, so only the combined check
  // turns false.
  p.data_bytes[2435] = 5;
  EXPECT_TRUE(p.IsBpmTheSame());
  EXPECT_FALSE(p.IsBpmAndClkDivTheSame());
  EXPECT_EQ(p.ArpTempo(), QStringLiteral("120 BPM"));
  EXPECT_EQ(p.IsBpm(), QStringLiteral("BPM 120"));
  p.data_bytes[2150] = 'Z';
  EXPECT_EQ(p.InstrumenNameB(1).at(0), QLatin1Char('Z'));
  // Byte 2053 is the layer B twin of byte 5. Giving them opposite values shows that argument 0
  // reads byte 5 and argument 1 reads 2053.
  p.data_bytes[2053] = 0;
  p.data_bytes[5] = 1;
  EXPECT_TRUE(p.InstrumentLoops1(0));
  EXPECT_FALSE(p.InstrumentLoops1(1));
}

TEST(PXProgram, PropertyTexts) {
  struct Case {
    uint8_t arp_a, arp_b, ab_mode;
    const char* arp;
    const char* ab;
  };
  // Any nonzero arpeggiator byte counts as on, as 200 shows. With both off the text is empty,
  // brackets included. Mode values 0 and 3 give no text.
  const Case cases[] = {
      {1, 1, 0, " (A . A)", ""},
      {1, 0, 1, " (A . )", "A | B"},  // 1 is split, as its value text says
      {0, 200, 2, " (  . A)", "A+B"},
      {0, 0, 3, "", ""},
  };
  // One record serves all the cases, which works because each case sets all three bytes.
  ProgramRecord p = Loaded(PatternProgram());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arp);
    p.data_bytes[388] = c.arp_a;
    p.data_bytes[2436] = c.arp_b;
    p.data_bytes[407] = c.ab_mode;
    EXPECT_EQ(p.PropArp(), QString::fromLatin1(c.arp));
    EXPECT_EQ(p.PropAb(), QString::fromLatin1(c.ab));
  }
}

TEST(PXProgram, ArpeggiatorTextsUseTheValueTexts) {
  ProgramRecord p = Loaded(PatternProgram());
  p.data_bytes[387] = 2;
  p.data_bytes[389] = 0;
  EXPECT_EQ(p.ArpClockDiv(), QStringLiteral(" : 1/8 "));  // the text keeps its blank
  EXPECT_TRUE(p.ArpMode().startsWith(QStringLiteral("Mode: ")));
  // "Mode: " is itself six characters long, so a greater size proves that a value text follows it.
  EXPECT_GT(p.ArpMode().size(), 6);
  // Setting 13 has a tick count in ClockDivider but no value text, so only the separator is left.
  p.data_bytes[387] = 13;
  EXPECT_EQ(p.ArpClockDiv(), QStringLiteral(" : "));
}

TEST(PXProgram, CategoryNamesNeverFailOutsideTheList) {
  const carvelle::CategoryNames names;
  ProgramRecord p = Loaded(PatternProgram());
  p.SetCat(0);
  EXPECT_EQ(p.Category(names), QStringLiteral("- Not Assigned -"));
  p.SetCat(29);
  EXPECT_EQ(p.Category(names), QStringLiteral("Arpeggiator"));
  // The byte is stored as given; only the name lookup gives an empty text for a number outside the
  // list.
  p.SetCat(200);
  EXPECT_EQ(p.Cat(), 200);
  EXPECT_EQ(p.Category(names), QString());
}

TEST(PXProgram, SysexFormsCarryTheProgram) {
  const ProgramRecord p = Loaded(PatternProgram(3));
  // Bank 11 is written into the header as 0B, although FormatPxProgram refuses that bank.
  const QByteArray rom = p.FormatProgramRom(11, 127);
  ASSERT_EQ(rom.size(), 4690);
  EXPECT_EQ(rom.left(6), QByteArray::fromHex("F00130020B7F"));
  EXPECT_EQ(static_cast<uint8_t>(rom[4689]), 0xF7);
  EXPECT_EQ(SevenBitPacking::UnPackData(rom), p.Data());

  ProgramRecord q;
  EXPECT_TRUE(q.SetSysexData(rom));
  EXPECT_EQ(q.Data(), p.Data());
  // Starts with a different program, so the match below shows that the edit dump, with its shorter
  // header, replaced the data.
  ProgramRecord r = Loaded(PatternProgram(4));
  EXPECT_TRUE(r.SetSysexData(ProgramMessages::FormatPxProgramEdit(p)));
  EXPECT_EQ(r.Data(), p.Data());
}

TEST(PXProgram, RefusedDumpLeavesProgramUnchanged) {
  const QByteArray original = PatternProgram(5);
  ProgramRecord p = Loaded(original);
  const QByteArray good = ProgramMessages::FormatPxProgramEdit(Loaded(PatternProgram(6)));
  // In order: the end byte replaced by two zeros, the end byte missing, a wrong start byte, and a
  // body byte of 0x90, whose high bit is not allowed in MIDI data.
  for (const QByteArray& bad : {good.left(4687) + QByteArray(2, '\0'), good.left(4687),
                                WithByte(good, 0, 0x00), WithByte(good, 50, 0x90)}) {
    EXPECT_FALSE(p.SetSysexData(bad));
    EXPECT_EQ(p.Data(), original);
  }
}

TEST(PXProgram, InitializeLoadsTheBasicProgramItIsHanded) {
  ProgramRecord p;
  p.InitializeFrom(BasicProgramA(carvelle_test::SessionIo().resource_files));
  EXPECT_TRUE(p.OK());
  EXPECT_EQ(p.Data(), BasicProgramA(carvelle_test::SessionIo().resource_files));
  EXPECT_EQ(p.TrimName(), QStringLiteral("Basic Program"));
  EXPECT_EQ(p.Cat(), 0);
  // A block that cannot be a program gives the bare record instead.
  for (const QByteArray& wrong : {QByteArray(), PatternProgram(8).left(4095)}) {
    // Starts out filled, to show that InitializeFrom replaces the contents when the block is
    // wrong, where SetData would keep them.
    ProgramRecord q = Loaded(PatternProgram(9));
    q.InitializeFrom(wrong);
    EXPECT_EQ(q.Data(), carvelle::BuildBasicProgram());
  }
}
