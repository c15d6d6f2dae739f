#include "model/Declarations.h"

#include <gtest/gtest.h>

TEST(Declarations, ResetRestoresHeaderAndClearsEchoGuard) {
  Declarations::GONOT = true;
  Declarations::QHEAD.clear();
  Declarations::Reset();
  EXPECT_FALSE(Declarations::GONOT);
  EXPECT_EQ(Declarations::QHEAD, QByteArray::fromHex("F00130"));
}
