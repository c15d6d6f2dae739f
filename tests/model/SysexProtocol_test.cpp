
#include "model/SysexProtocol.h"

#include <gtest/gtest.h>

#include "model/ProgramRecord.h"

// Every dump the editor writes starts with the header it also takes.
TEST(SysexProtocol, DumpsStartWithTheHeader) {
  EXPECT_EQ(SysexProtocol::SysexHeader(), QByteArray::fromHex("F00130"));
  ProgramRecord program;
  EXPECT_TRUE(program.FormatProgramRom(1, 2).startsWith(SysexProtocol::SysexHeader()));
}
