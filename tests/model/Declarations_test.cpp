#include "model/Declarations.h"

#include <gtest/gtest.h>

TEST(Declarations, ResetRestoresHeader) {
  Declarations::QHEAD.clear();
  Declarations::Reset();
  EXPECT_EQ(Declarations::QHEAD, QByteArray::fromHex("F00130"));
}
