// Aluminium alloy 2018 against handbook values of the alloy, at room
// temperature and one elevated temperature, and its supplied strength curves
// against their plain trends over their whole range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP07_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(7, 7), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// 2018 (ASM Handbook vol. 2; ASM Aluminum and Aluminum Alloys): density
// 2.80 g/cm3; elastic modulus 74 GPa at room temperature (2017's curve,
// which 2018 carries, gives 73), about 66 GPa at 200 C for the aluminium
// alloys; typical T61 strengths 421 / 317 MPa at room temperature.
const Case CASES[] = {
    {30, "2018", RHO, 0, -1, 293, 2.80, 0.01},
    {30, "2018", E, 0, -1, 293, 74.0, 0.03},
    {30, "2018", E, 0, -1, 473, 66.0, 0.04},
    {30, "2018", UTS, 0, 0, 297, 421.0, 0.02},
    {30, "2018", UTS, 4, 0, 297, 421.0, 0.02},
    {30, "2018", YS, 1, 0, 297, 317.0, 0.02},
    {30, "2018", YS, 4, 0, 297, 317.0, 0.02},
};

}  // namespace

TEST(AlAlloysP07Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(AlAlloysP07Handbook, SuppliedStrengthsFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve({UTS, YS}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.005, NAN, true);
  });
}
