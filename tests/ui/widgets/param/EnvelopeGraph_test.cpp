/*
 * Checks how EnvelopeGraph turns attack, decay, sustain and release into pixel positions, which
 * levels it refuses and which points it counts as inside its box. GoogleTest builds the fixture
 * anew for each test, so values set in one do not reach the next.
 */
#include "ui/widgets/param/EnvelopeGraph.h"

#include <gtest/gtest.h>

#include "support/SessionForTest.h"
#include "support/ui/SessionWithControls.h"

namespace {

// The graph as every envelope panel sets it up: box (430, 14) 218 x 80,
// graph at (10, 10) inside it, 200 x 58.
class EnvelopeGraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Initialize(10, 10, 200, 58, 3, true, true);
    env_.SetBounds(430, 14, 218, 80);
    env_.InitializePar(205, 206, 207, 208);
    env_.InitializeNR(205, 206, 207, 208);
  }
  EnvelopeGraph env_{carvelle_test::CurrentPictures(),
                     carvelle_test::CurrentSession().edit_buffer()};
};

TEST_F(EnvelopeGraphTest, MapsValuesToPixels) {
  EXPECT_FLOAT_EQ(env_.scale, 52.0f / 127.0f);
  env_.SetValueS(127, 0, 0, 0);
  EXPECT_EQ(env_.point_x[1], 52);
  EXPECT_EQ(env_.point_y[1], 2) << "level 127 sits just under y 3";
  EXPECT_EQ(env_.point_y[2], 55);
  EXPECT_EQ(env_.point_y[0], 55);

  struct Case {
    int attack, decay, sustain, release;
    int x1, x2, x3, x4, y2;
  };
  // x of each point adds the truncated segment to the truncated sum so far;
  // the plateau is 80 units (32 pixels) long.
  const Case cases[] = {
      {0, 0, 127, 0, 0, 0, 32, 32, 2},
      {10, 10, 64, 10, 4, 8, 40, 44, 28},
      {64, 32, 100, 127, 26, 39, 71, 123, 14},
  };
  for (const Case& c : cases) {
    env_.SetValueS(c.attack, c.decay, c.sustain, c.release);
    EXPECT_EQ(env_.point_x[1], c.x1);
    EXPECT_EQ(env_.point_x[2], c.x2);
    EXPECT_EQ(env_.point_x[3], c.x3);
    EXPECT_EQ(env_.point_x[4], c.x4);
    EXPECT_EQ(env_.point_y[2], c.y2);
    EXPECT_EQ(env_.point_y[3], c.y2) << "the plateau follows the sustain level";
  }
}

TEST_F(EnvelopeGraphTest, IgnoresLevelsOutsideTheRange) {
  env_.SetValueY(2, 90);
  env_.SetValueY(2, 200);
  env_.SetValueY(2, -1);
  // Out-of-range levels are dropped, not limited: 200 does not become 127, nor -1 become 0.
  EXPECT_EQ(env_.value_y[2], 90);
}

// The box spans x 430 to 648 and y 14 to 94, and a point on any of these lines is outside.
TEST_F(EnvelopeGraphTest, IsMeExcludesTheBoxEdges) {
  EXPECT_TRUE(env_.IsMe(431, 15));
  EXPECT_TRUE(env_.IsMe(647, 93));
  EXPECT_FALSE(env_.IsMe(430, 50));
  EXPECT_FALSE(env_.IsMe(648, 50));
  EXPECT_FALSE(env_.IsMe(500, 14));
  EXPECT_FALSE(env_.IsMe(500, 94));
}

}  // namespace
