// Aluminium-lithium alloy 2020 against handbook values of the alloy, at room
// temperature and one elevated temperature, and its supplied curves against
// their plain trends over their whole range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP08_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(8, 8), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN, FSN = DefinePropNames::FATIGUE_S_N_CURVE,
              SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP;

// 2020 (ASM Handbook vol. 2; ASM Aluminum and Aluminum Alloys): density
// 2.71 g/cm3; elastic modulus 77 GPa at room temperature, about 70 GPa at
// 200 C; typical T651 strengths 579 / 531 MPa at room temperature.
const Case CASES[] = {
    {31, "2020", E, 0, -1, 293, 77.0, 0.03},
    {31, "2020", E, 0, -1, 473, 70.0, 0.04},
    {31, "2020", UTS, 0, 0, 297, 579.0, 0.02},
    {31, "2020", UTS, 4, 0, 297, 579.0, 0.02},
    {31, "2020", YS, 1, 0, 297, 531.0, 0.02},
    {31, "2020", YS, 4, 0, 297, 531.0, 0.02},
};

// The source's density of the bar, 2.84 g/cm3 at room temperature, is that
// of an aluminium-copper alloy without lithium, 5% above the handbook's
// 2.71; kept as given.
const Case DEVIATIONS[] = {
    {31, "2020", RHO, 0, 0, 293, 2.71, 0.015, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(AlAlloysP08Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
  for (const Case& c : DEVIATIONS) alloy().expectSourcesOwn(c);
}

// Strengths and fatigue stresses fall, rupture and creep stresses fall with
// time; true and isochronous stresses rise with strain.
TEST(AlAlloysP08Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS, SSC, FSN, SR, CS, IC});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve({UTS, YS, SSC, FSN, SR, CS, IC}, [](const Material& m, int p, int q, int r,
                                                                   const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC && p != SSC, p == UTS || p == YS ? 0.005 : 1e-6, NAN,
                                          p != IC);
  });
}
