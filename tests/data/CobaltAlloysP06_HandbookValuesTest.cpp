// The CarTech Co-Cr-Mo alloys and the MAR-M alloys against well-established
// values: Co-Cr-Mo near 8.3 g/cm3, 13 W/m-K and a mean expansion
// coefficient near 14 um/m-K to 500 C; MAR-M 509 8.86 g/cm3 with about 16
// um/m-K to 1000 C, MAR-M 302 9.2 g/cm3 and MAR-M 918 8.87 g/cm3 with a
// modulus near 225 GPa.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int TSS = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

const HandbookCheck::Family& p06() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(6, 6), 40, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// clang-format off
const Case CASES[] = {
    {8945, "CarTech ACUBE 100 Alloy", RHO, 0, -1, 293, 8.29, 0.01},
    {3111, "CarTech BioDur CCM Plus Alloy", RHO, 0, -1, 293, 8.28, 0.01},
    {3111, "CarTech BioDur CCM Plus Alloy", MTE, 0, -1, 773, 14.0e-6, 0.06},
    {3111, "CarTech BioDur CCM Plus Alloy", MTE, 0, -1, 1273, 16.3e-6, 0.06},
    {3111, "CarTech BioDur CCM Plus Alloy", K, 0, -1, 293, 0.13, 0.1},
    {476, "MAR-M 302", RHO, 0, -1, 293, 9.21, 0.02},
    {477, "MAR-M 509", RHO, 0, -1, 293, 8.86, 0.01},
    {477, "MAR-M 509", MTE, 0, -1, 1273, 16.4e-6, 0.06},
    {477, "MAR-M 509", E, 0, -1, 293, 225, 0.06},
    {478, "MAR-M 918", E, 0, -1, 293, 225, 0.06},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, p06().expectAgreeing(CASES));
}

// The supplied expansion and its coefficients rise with temperature, the
// density falls, the hot flow curves stay positive.
TEST(CobaltAlloysP06_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  p06().expectNonNegative({MTE, CTE, RHO, TSS});
  p06().expectTrend(RHO, -1, 1e-4, 2000);
  for (int p : {DLL, MTE, CTE}) p06().expectTrend(p, +1, 1e-4, 2000);
}
