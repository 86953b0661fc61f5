// The cast alloys and the cobalt-based melts against well-established
// values: WI-52 8.88 g/cm3, X-40 8.61 g/cm3 with a mean expansion
// coefficient near 14.7 um/m-K to 538 C; liquid cobalt-iron near 7.6 g/cm3
// and the melt's surface tension near 1.88 N/m at cobalt's melting point.
#include <gtest/gtest.h>

#include "data/CobaltAlloysTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

constexpr int ST = DefinePropNames::SURFACE_TENSION;

const HandbookCheck::Family& p09() {
  static const HandbookCheck::Family f(CobaltAlloysTest::classNames(9, 9), 40, HandbookCheck::Family::BY_UNIQUE_ID,
                                       ElementTest::atomicWeights());
  return f;
}

// clang-format off
const Case CASES[] = {
    {482, "WI-52", RHO, 0, -1, 293, 8.88, 0.01},
    {483, "X-40", RHO, 0, -1, 293, 8.61, 0.01},
    {483, "X-40", MTE, 0, -1, 811, 14.7e-6, 0.05},
    {483, "X-40", K, 0, 0, 293, 0.12, 0.1},
    {16986, "Co - 20 Fe (at %)", RHO, 1, -1, 1800, 7.6, 0.02},
    {16983, "Co - 40 Cu (at %)", RHO, 1, -1, 1703, 7.6, 0.03},
    {17417, "Co - 0.5 Ni (at %)", ST, 1, -1, 1768, 1.88, 0.03},
};
// clang-format on

}  // namespace

TEST(CobaltAlloysP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(7, p09().expectAgreeing(CASES));
}

// The supplied densities and strengths fall with temperature, the
// expansions and resistivities rise; nothing goes below zero.
TEST(CobaltAlloysP09_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  p09().expectNonNegative({RHO, MTE, CTE, K, YS, RES});
  for (int p : {RHO, YS}) p09().expectTrend(p, -1, 1e-4, 3000);
  for (int p : {DLL, MTE, K, RES}) p09().expectTrend(p, +1, 1e-4, 3000);
}
