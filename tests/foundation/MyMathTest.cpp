/*
 * Checks the weighted draw, the seeded generator and the fraction helpers through their results
 * alone. The draws go through the shared Math object, so a test that needs a repeatable sequence
 * seeds it first.
 */
#include "foundation/MyMath.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

TEST(MyMathTest, NoIndexQualifiesWithoutWeight) {
  const std::array<int, 3> zeros{0, 0, 0};
  EXPECT_EQ(GetWeightedRandomIndex(zeros), -1);
  EXPECT_EQ(GetWeightedRandomIndex(0, zeros.data()), -1);
}

TEST(MyMathTest, OnlyTheWeightedIndexIsEverChosen) {
  const std::array<int, 3> weights{0, 5, 0};
  for (int i = 0; i < 1000; ++i)
    ASSERT_EQ(GetWeightedRandomIndex(weights), 1);
}

TEST(MyMathTest, DrawsFollowTheWeights) {
  Math.Seed(1234);
  const std::array<int, 3> weights{1, 0, 3};
  std::array<int, 3> counts{};
  for (int i = 0; i < 4000; ++i)
    ++counts[static_cast<std::size_t>(GetWeightedRandomIndex(weights))];
  EXPECT_EQ(counts[1], 0);
  // The weights add up to 4, so 4000 draws should give about 1000 and 3000. The standard deviation
  // is about 27, which leaves the tolerance of 150 more than five deviations wide.
  EXPECT_NEAR(counts[0], 1000, 150);
  EXPECT_NEAR(counts[2], 3000, 150);
}

TEST(MyMathTest, OverflowingWeightsStillGiveAnIndexOrNone) {
  const std::array<int, 3> weights{INT_MAX, INT_MAX, 2};  // sums to 0 as 32-bit integers
  EXPECT_EQ(GetWeightedRandomIndex(weights), 0);
  const std::array<int, 2> negative{-4, 1};
  EXPECT_EQ(GetWeightedRandomIndex(negative), -1);
}

TEST(MyMathTest, SameSeedReplaysTheSameDraws) {
  Math.Seed(7);
  const int first = Math.Random();
  const int second = Math.Random();
  // Seeding again must restart the sequence from its first draw, not continue it.
  Math.Seed(7);
  EXPECT_EQ(Math.Random(), first);
  EXPECT_EQ(Math.Random(), second);
  for (int i = 0; i < 1000; ++i)
    ASSERT_GE(Math.Random(), 0);
}

TEST(MyMathTest, FractionsKeepOrShiftTheSign) {
  const struct {
    double X;
    double Fraction;
    double Positive;
  } cases[] = {
      {-1.25, -0.25, 0.75}, {1.25, 0.25, 0.25}, {0.0, 0.0, 0.0}, {-3.0, 0.0, 0.0}, {2.5, 0.5, 0.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.X);
    EXPECT_DOUBLE_EQ(GetFraction(c.X), c.Fraction);
    EXPECT_DOUBLE_EQ(GetPositiveFraction(c.X), c.Positive);
  }
  // Adding 1 to -1e-20 rounds to exactly 1.0 in a double, yet the result must stay below 1.
  EXPECT_LT(GetPositiveFraction(-1e-20), 1.0);
}

}  // namespace
