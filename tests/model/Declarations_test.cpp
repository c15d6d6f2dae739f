/*
 * Checks that renewing the current session puts back the three QHEAD bytes after they were
 * cleared.
 */
#include "model/Declarations.h"

#include <gtest/gtest.h>

#include "format/SessionState.h"

TEST(Declarations, ResetRestoresHeader) {
  Declarations::State().QHEAD.clear();
  carvelle::SessionState::RenewCurrent();
  EXPECT_EQ(Declarations::State().QHEAD, QByteArray::fromHex("F00130"));
}
