#include "format/Status.h"

#include <gtest/gtest.h>

namespace carvelle {
namespace {

TEST(Status, FailureAlwaysCarriesAReasonAndNeverReadsAsSuccess) {
  EXPECT_TRUE(Status().ok());
  EXPECT_TRUE(Status::Ok().reason().isEmpty());

  const Status named = Status::Error("Could not read a.syx: No such file.");
  EXPECT_FALSE(named.ok());
  EXPECT_EQ(named.reason(), "Could not read a.syx: No such file.");

  // An empty reason must not make a failure look like the old
  // "empty text means success" convention.
  const Status unnamed = Status::Error(QString());
  EXPECT_FALSE(unnamed.ok());
  EXPECT_FALSE(unnamed.reason().isEmpty());
  // ... but it can still be told from a failure that named its reason.
  EXPECT_FALSE(unnamed.reason_given());
  EXPECT_TRUE(named.reason_given());
  EXPECT_FALSE(Status::Ok().reason_given());
  EXPECT_NE(unnamed, Status::Error(unnamed.reason()));
}

TEST(Status, ReportAndPrefixTouchOnlyFailures) {
  QString message = "untouched";
  EXPECT_TRUE(Status::Ok().Report(&message));
  EXPECT_EQ(message, "untouched");
  EXPECT_FALSE(Status::Error("disk full").Report(&message));
  EXPECT_EQ(message, "disk full");
  EXPECT_FALSE(Status::Error("x").Report(nullptr));

  EXPECT_TRUE(Status::Ok().Prefixed("Library: ").ok());
  EXPECT_EQ(Status::Error("disk full").Prefixed("Library: ").reason(), "Library: disk full");
}

}  // namespace
}  // namespace carvelle
