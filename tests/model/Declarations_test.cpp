#include "model/Declarations.h"

#include <gtest/gtest.h>

#include "format/ModuleState.h"

TEST(Declarations, ResetRestoresHeader) {
  Declarations::State().QHEAD.clear();
  carvelle::ResetAllModules();
  EXPECT_EQ(Declarations::State().QHEAD, QByteArray::fromHex("F00130"));
}
