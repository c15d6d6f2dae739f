/*
 * Checks the text forms used by the log and the NRPN monitor. The first test compares whole
 * strings, trailing blanks and line ends included. The second builds a parameter table through an
 * EditBuffer and looks NRPN numbers up in it, so the expected caption comes from the table itself.
 */
#include "model/DebugText.h"

#include <gtest/gtest.h>

#include "model/EditBuffer.h"
#include "model/ProgramParameters.h"

namespace {

using namespace carvelle::DebugText;

TEST(DebugText, NumbersAndDumpsInTheLogsForms) {
  EXPECT_EQ(Hex(0), "0");
  EXPECT_EQ(Hex(247), "F7");
  EXPECT_EQ(Hex(-5), "-5");
  const QByteArray head("\xF0\x01\x30", 3);
  EXPECT_EQ(ReceivedLine(head), "REC (3) F0 1 30 \r\n");
  EXPECT_EQ(SentLine(QByteArray()), "TRN (0) \r\n");
  const QByteArray ten("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 10);
  // The count in brackets is the full size of the array, 10, while the second argument limits how
  // many bytes are printed.
  EXPECT_EQ(DumpLine(ten, 3), "(10) 1 2 3 \r\n");
  EXPECT_EQ(DumpLine(ten, 0), "(10) \r\n");
  EXPECT_EQ(DumpLine(head, 99), "(3) F0 1 30 \r\n");  // never past the end
  EXPECT_EQ(Triple(176, 99, 5), "B0 63 5");
  EXPECT_EQ(DumpRow(2, 48), "00002 =  48");
  EXPECT_EQ(DumpRow(123456, 0), "123456 =  0");
  // Offset 4 exists in one array alone and is not reported, although the limit of 5 would reach
  // it.
  EXPECT_EQ(DifferingOffsets(QByteArray("abcd"), QByteArray("abXdY"), 5), std::vector<int>{2});
}

TEST(DebugText, NrpnMonitorRowsNameTheirNumbers) {
  carvelle::EditBuffer announcer;
  ProgramParameters::BuildParameterTable(announcer);
  const ProgramParameters::ParameterTable& table = announcer.parameters();
  // Names global 0 alone, so index 47 below shows that a missing name gives an empty cell and not
  // a question mark.
  auto global = [](int index) { return index == 0 ? QStringLiteral("Coarse") : QString(); };
  const QString parameter140 =
      table.param_defs[static_cast<size_t>(table.nrpn_parameters[140])].caption_text;
  struct Case {
    int nrpn;
    bool received;
    QStringList cells;
  };
  // Numbers 4140 to 4187 are globals when received, and their index is the distance from 4140:
  // 4187 - 4140 = 47. The rows for 4139 and 4188 pin both ends of that range.
  const Case cases[] = {
      {140, true, {QString::number(table.nrpn_parameters[140]), "140", "64", parameter140}},
      {4139, true, {"0", "4139", "64", "?"}},
      {4140, true, {"M:0", "4140", "64", "Coarse"}},
      {4187, true, {"M:47", "4187", "64", ""}},
      {4188, true, {"Special", "4188", "64", "NRPN_Sequencer_Play"}},
      {4189, true, {"0", "4189", "64", "?"}},
      {4190, true, {"Special", "4190", "64", "NRPN_Current_Layer"}},
      {4191, true, {"Special", "4191", "64", "NRPN_Unison_Mode"}},
      {4192, true, {"0", "4192", "64", "?"}},
      {6001, true, {"?", "6001", "64", "?"}},
      {16383, true, {"?", "16383", "64", "?"}},
      {4190, false, {"0", "4190", "64", "?"}},  // the sent list names no special numbers
      {4140, false, {"0", "4140", "64", "?"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NrpnCells(table, c.nrpn, 64, c.received, global), c.cells)
        << c.nrpn << (c.received ? " received" : " sent");
  }
}

}  // namespace
