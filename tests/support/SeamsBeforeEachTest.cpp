/*
 * Registers a GoogleTest listener that installs the start-up seams at each test's start; it must
 * be registered before the tests run.
 */
#include "StartupSeams.h"

#include <gtest/gtest.h>

namespace carvelle_test {

namespace {

class SeamsBeforeEachTest : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { InstallStartupSeams(); }
};

}  // namespace

void InstallStartupSeamsBeforeEachTest() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new SeamsBeforeEachTest);  // gtest owns it
}

}  // namespace carvelle_test
