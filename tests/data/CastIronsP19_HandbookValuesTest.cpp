// The high-silicon irons of zDefineCastIronsP19 against well-established
// handbook values: density and mean expansion, and the trends of the
// supplied curves.
#include <gtest/gtest.h>

#include "data/CastIronsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& highSilicon() {
  static const HandbookCheck::Family f(CastIronsTest::classNames(19, 19), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

const char* const SILAL = "Silal (2.7 C - 5.9 Si - 0.5 Mn (wt %))";
const char* const DURIRON = "Duriron (14.7 Si - 0.75 Mn - 0.4 C (wt %))";
const char* const DURICHLOR = "Durichlor (14 Si - 0.6 Mn - 0.9 C (wt %))";

// A 6 % Si iron about 7.0 g/cm3; the 14.5 % Si irons 7.0 g/cm3 and a mean
// expansion of about 12.4e-6 /K from 20 C to 100 C.
const Case CASES[] = {
    {9310, SILAL, RHO, 0, -1, 293.15, 7.0, 0.02},    {383, DURIRON, RHO, 0, -1, 293, 7.0, 0.01},
    {384, DURICHLOR, RHO, 0, -1, 293, 7.0, 0.01},    {383, DURIRON, MTE, 0, -1, 373, 12.4e-6, 0.1},
    {384, DURICHLOR, MTE, 0, -1, 373, 12.4e-6, 0.1},
};

}  // namespace

TEST(CastIronsP19_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(5, highSilicon().expectAgreeing(CASES));
}

// The supplied curves stay positive; the density falls with temperature,
// the expansion coefficients rise.
TEST(CastIronsP19_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = highSilicon();
  f.expectNonNegative({RHO, CTE, MTE});
  f.expectTrend(RHO, -1, 0.0005, 1000);
  for (int p : {CTE, MTE}) f.expectTrend(p, 1, 0.002, 1000);
}
