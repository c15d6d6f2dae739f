
#include <gtest/gtest.h>

#include "format/SessionState.h"
#include "model/SysexProtocol.h"

TEST(SysexProtocol, ResetRestoresHeader) {
  SysexProtocol::State().QHEAD.clear();
  carvelle::SessionState::RenewCurrent();
  EXPECT_EQ(SysexProtocol::State().QHEAD, QByteArray::fromHex("F00130"));
}
