// Checks the oxygen-free copper tests share: measured points that travel
// with a curve.  Header only.
#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "data/CuAlloysTestSupport.h"
#include "model/BlockOfData.h"
#include "model/Orientation.h"
#include "model/RawData.h"

namespace CuAlloysTest {

/// Expects `points` measured "x y" points on the orientation, each inside
/// the curve's breakpoints (or within `rangeSlack`, relative, of them) and
/// within `tolerance` (relative) of the curve.
inline void expectPointsOnCurve(const Orientation* slot, const BlockOfData& d, int property, int points,
                                double tolerance, double rangeSlack = 0) {
  ASSERT_TRUE(slot && slot->hasRawData());
  RawData raw = slot->getRawData();
  EXPECT_EQ(points, raw.getNumDataPoints());
  for (const FXString& line : raw.getDataPoints()) {
    char* end = nullptr;
    const double x = std::strtod(line.text(), &end);
    const double y = std::strtod(end, nullptr);
    EXPECT_GE(x, d.getTemperature(0) * (1 - rangeSlack)) << line.text();
    EXPECT_LE(x, d.getTemperature(d.getNumOfEqu()) * (1 + rangeSlack)) << line.text();
    EXPECT_NEAR(y, valueAt(d, property, x), tolerance * y) << line.text();
  }
}

}  // namespace CuAlloysTest
