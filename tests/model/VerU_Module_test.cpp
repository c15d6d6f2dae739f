/*
 * Checks that loading the parameters fills every slot of ParV below kParameterCount and leaves the
 * slots tested beyond it null.
 */
#include "model/VerU_Module.h"

#include <gtest/gtest.h>

#include "model/VerU_Par_Module.h"

namespace {

class ParameterTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // ParV is static and outlives a test, so it is cleared before each build and again afterwards.
    VerU_Module::Reset();
    VerU_Module::Load_P6_Parameters();
  }
  void TearDown() override { VerU_Module::Reset(); }

  static const KvoVirCont& P(int n) { return *VerU_Module::ParV[n]; }
};

TEST_F(ParameterTable, BuildCreatesEveryParameterAndNoMore) {
  for (int n = 0; n < carvelle::kParameterCount; ++n) ASSERT_NE(VerU_Module::ParV[n], nullptr) << n;
  EXPECT_EQ(VerU_Module::ParV[4096], nullptr);
  EXPECT_EQ(VerU_Module::ParV[4100], nullptr);
}

}  // namespace
