// Aluminium alloy 2017 against handbook values of the alloy, at room
// temperature and one elevated temperature, and its supplied strength and
// isochronous curves against their plain trends over their whole range.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP06_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(6, 6), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int IC = DefinePropNames::ISOCHRONOUS_CREEP;

// 2017 (ASM Handbook vol. 2; ASM Aluminum and Aluminum Alloys): density
// 2.79 g/cm3; mean expansion coefficient 23.6e-6/K from 20 to 100 C;
// elastic modulus 72.4 GPa at room temperature, about 66 GPa at 200 C;
// typical T4 strengths 427 / 276 MPa at room temperature, about 393 MPa
// tensile after 10,000 h at 100 C (the held curves follow the source's
// 1,000 h curve, which gives 373 MPa at 100 C).
const Case CASES[] = {
    {29, "2017", RHO, 0, -1, 293, 2.79, 0.01},
    {29, "2017", E, 0, -1, 293, 72.4, 0.02},
    {29, "2017", E, 0, -1, 473, 66.0, 0.04},
    {29, "2017", UTS, 0, 0, 297, 427.0, 0.02},
    {29, "2017", UTS, 4, 0, 297, 427.0, 0.02},
    {29, "2017", YS, 0, 0, 297, 276.0, 0.02},
    {29, "2017", YS, 4, 0, 297, 276.0, 0.02},
    {29, "2017", UTS, 4, 0, 373.15, 393.0, 0.10},
};

// The source's mean expansion coefficient from 20 C to 100 C, 22.7e-6/K,
// lies 4% below the handbook's 23.6e-6/K; kept as given (2018 shares it).
const Case DEVIATIONS[] = {
    {29, "2017", MTE, 0, -1, 373.15, 23.6e-6, 0.03, HandbookCheck::Source::QUOTED},
};

}  // namespace

TEST(AlAlloysP06Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
  for (const Case& c : DEVIATIONS) alloy().expectSourcesOwn(c);
}

// Supplied strengths are positive, the yield below the tensile strength, and
// fall with temperature; supplied isochronous stresses rise with strain.
TEST(AlAlloysP06Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().expectNonNegative({UTS, YS, IC});
  alloy().expectYieldBelowTensile();
  alloy().forEachSuppliedCurve({UTS, YS, IC}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC, p == IC ? 1e-6 : 0.005, NAN, p != IC);
  });
}
