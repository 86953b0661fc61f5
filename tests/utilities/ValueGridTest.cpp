// Logarithmic grids of the data sheet's tables.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "utilities/Utilities_voru.h"

namespace {

std::vector<double> grid(int perDecade, int minimum, std::vector<double> range) {
  int n = 0;
  double step = 0.0;
  Utilities_voru::getIterationsForLog(perDecade, minimum, range.front(), range.back(), &n, &step);
  std::vector<double> x(n > 0 ? n : 0);
  Utilities_voru::getIterations(n, x.data(), (int)range.size() - 1, range.data(), step);
  return x;
}

int pointCount(int perDecade, int minimum, double low, double high) {
  int n = 0;
  double step = 0.0;
  Utilities_voru::getIterationsForLog(perDecade, minimum, low, high, &n, &step);
  return n;
}

TEST(ValueGrid, ThreeDecadesGiveFiftyPointsEndingExactlyAtTheHighEnd) {
  std::vector<double> x = grid(10, 50, {1.0, 20.0, 1000.0});
  ASSERT_EQ(x.size(), 50u);
  EXPECT_EQ(x[0], 1.0);
  EXPECT_NEAR(x[1], 1.151395, 1e-6);
  EXPECT_NEAR(x[2], 1.325711, 1e-6);
  EXPECT_NEAR(x[48], 868.511, 1e-3);
  EXPECT_EQ(x[49], 1000.0);  // to the bit
  int n = 0;
  double step = 0.0;
  Utilities_voru::getIterationsForLog(10, 50, 1.0, 1000.0, &n, &step);
  EXPECT_NEAR(step, 0.140975, 1e-6);
}

TEST(ValueGrid, NonPositiveLowEndStartsHalfAStepAboveOne) {
  std::vector<double> x = grid(10, 50, {0.0, 10000.0});
  ASSERT_EQ(x.size(), 50u);
  EXPECT_NEAR(x[0], 1.098541, 1e-6);
  EXPECT_NEAR(x[1], 1.206793, 1e-6);
  EXPECT_NEAR(x[2], 1.456348, 1e-6);
  EXPECT_NEAR(x[48], 8286.428, 1e-3);
  EXPECT_EQ(x[49], 10000.0);
  for (int i = 2; i < 49; ++i) EXPECT_NEAR(x[i] / x[i - 1], x[1], 1e-9);
}

TEST(ValueGrid, DecadesPointsPerDecadeAndMinimum) {
  struct Case {
    int perDecade, minimum;
    double low, high;
    int expected;
  } cases[] = {
      {10, 1, 10.0, 100000.0, 40},    // exactly four decades
      {10, 1, 10.0, 100001.0, 50},    // a little wider counts five
      {10, 1, 300.0, 2000.0, 10},     // less than one decade counts one
      {10, 50, 300.0, 2000.0, 50},    // raised to the minimum
      {30, 50, 1.0, 1000.0, 90},      // the product stands above the minimum
      {0, 1, 1.0, 10.0, 10},          // out-of-range points per decade count as 10
      {-5, 1, 1.0, 10.0, 10},
      {101, 1, 1.0, 10.0, 10},
      {1, 1, 1.0, 10.0, 1},
      {100, 1, 1.0, 10.0, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointCount(c.perDecade, c.minimum, c.low, c.high), c.expected)
        << c.perDecade << " per decade, minimum " << c.minimum << ", " << c.low << " to " << c.high;
}

TEST(ValueGrid, DegenerateRangesGiveFiniteGrids) {
  // One point: no division by zero, the point is the high end.
  int n = 0;
  double step = -1.0;
  Utilities_voru::getIterationsForLog(1, 1, 1.0, 5.0, &n, &step);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(step, 0.0);
  std::vector<double> one = grid(1, 1, {1.0, 5.0});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], 5.0);

  // A non-positive high end: a finite step and finite points.
  for (double high : {0.0, -10.0}) {
    Utilities_voru::getIterationsForLog(10, 50, 0.0, high, &n, &step);
    EXPECT_EQ(n, 50);
    EXPECT_TRUE(std::isfinite(step));
    std::vector<double> x = grid(10, 50, {0.0, high});
    for (double v : x) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(x.back(), high);
  }

  // No points: nothing is written.
  double untouched = 42.0;
  const double range[] = {1.0, 10.0};
  Utilities_voru::getIterations(0, &untouched, 1, range, 0.1);
  EXPECT_EQ(untouched, 42.0);
}

}  // namespace
