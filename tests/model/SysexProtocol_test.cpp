
#include <gtest/gtest.h>

#include "format/SessionState.h"
#include "model/SysexProtocol.h"

TEST(SysexProtocol, ResetRestoresHeader) {
  SysexProtocol::State().sysex_header.clear();
  carvelle::SessionState::RenewCurrent();
  EXPECT_EQ(SysexProtocol::State().sysex_header, QByteArray::fromHex("F00130"));
}
