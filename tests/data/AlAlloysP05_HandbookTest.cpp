// Aluminium alloy 2014 against handbook values of the alloy, at room
// temperature and one elevated temperature; its supplied rupture, creep,
// isochronous and strain-life curves against their plain trends over their
// whole range; and the source's own deviations, kept as it gives them.
#include <gtest/gtest.h>

#include <cmath>

#include "data/AlAlloysP05_Support.h"
#include "data/HandbookCheckSupport.h"
#include "support/DataTestSupport.h"

namespace {

using namespace HandbookCheck::Shorthand;
using HandbookCheck::Case;
using HandbookCheck::Source;

const HandbookCheck::Family& alloy() {
  static const HandbookCheck::Family f(AlAlloysTest::classNames(5, 5), 20, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

constexpr int SR = DefinePropNames::STRESS_RUPTURE, CS = DefinePropNames::CREEP_STRENGTH,
              IC = DefinePropNames::ISOCHRONOUS_CREEP, FEN = DefinePropNames::FATIGUE_E_N_CURVE,
              FSN = DefinePropNames::FATIGUE_S_N_CURVE, SSC = DefinePropNames::TRUE_STRESS_TRUE_STRAIN;

// 2014 (ASM Handbook vol. 2; ASM Aluminum and Aluminum Alloys): density
// 2.80 g/cm3; mean expansion coefficient 23.0e-6/K from 20 to 100 C and
// 24.9e-6 to 300 C; conductivity of the T6 temper 154 W/(m K) at room
// temperature, 40% IACS (4.3e-8 ohm m); specific heat 0.88 J/(g K)
// (0.210 cal) at room temperature, about 0.96 J/(g K) (0.229 cal) at 200 C;
// elastic modulus 72.4 GPa at room temperature and about 66 GPa at 200 C,
// shear modulus 28 GPa, Poisson's ratio 0.33; typical T6 and T651 strengths
// 483 / 414 MPa at room temperature, after 10,000 h at 100 C 435 / 380 MPa,
// at 150 C 275 / 240 MPa; T4 470 / 325 MPa at room temperature, O 186 / 97.
const Case CASES[] = {
    {28, "2014", RHO, 0, -1, 293, 2.80, 0.01},
    {28, "2014", MTE, 0, -1, 373.15, 23.0e-6, 0.02},
    {28, "2014", MTE, 0, -1, 573.15, 24.9e-6, 0.03},
    {28, "2014", K, 0, 0, 293, 1.54, 0.05},
    {28, "2014", RES, 0, 0, 293, 4.3e-8, 0.05},
    {28, "2014", CP, 0, -1, 293, 0.210, 0.03},
    {28, "2014", CP, 0, -1, 473, 0.229, 0.03},
    {28, "2014", E, 0, -1, 293, 72.4, 0.02},
    {28, "2014", E, 0, -1, 473, 66.0, 0.04},
    {28, "2014", G, 0, -1, 293, 28.0, 0.03},
    {28, "2014", NU, 0, -1, 293, 0.33, 0.02},
    {28, "2014", UTS, 0, 0, 297, 483.0, 0.02},
    {28, "2014", UTS, 0, 0, 373.15, 435.0, 0.02},
    {28, "2014", UTS, 0, 2, 297, 483.0, 0.02},
    {28, "2014", UTS, 0, 3, 423.15, 275.0, 0.03},
    {28, "2014", YS, 0, 3, 297, 414.0, 0.02},
    {28, "2014", YS, 0, 0, 423.15, 240.0, 0.03},
    {28, "2014", UTS, 0, 1, 297, 470.0, 0.07},  // the T4 extrusions' own curve, 441 MPa
    {28, "2014", YS, 0, 1, 297, 325.0, 0.02},
    {28, "2014", UTS, 0, 5, 297, 186.0, 0.02},
    {28, "2014", YS, 0, 5, 297, 97.0, 0.02},
};

}  // namespace

TEST(AlAlloysP05Handbook, ValuesAgreeWithTheHandbook) {
  int checked = 0;
  for (const Case& c : CASES) checked += alloy().expectAgrees(c);
  EXPECT_EQ(int(sizeof(CASES) / sizeof(CASES[0])), checked);
}

TEST(AlAlloysP05Handbook, SuppliedCurvesArePositive) {
  alloy().expectNonNegative({UTS, YS, SSC, FSN, FEN, SR, CS, IC});
  alloy().expectYieldBelowTensile();
}

// Strengths fall with temperature, fatigue stresses and strains with the
// cycles, rupture and creep stresses with time (and with the Larson-Miller
// parameter); true and isochronous stresses rise with strain.
TEST(AlAlloysP05Handbook, SuppliedCurvesFollowTheirTrend) {
  alloy().forEachSuppliedCurve({UTS, YS, SSC, FSN, FEN, SR, CS, IC}, [](const Material& m, int p, int q, int r,
                                                                       const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, p != IC && p != SSC, p == UTS || p == YS ? 0.005 : 1e-6, NAN,
                                          p != IC);
  });
}

// The source's isochronous curves of the forgings come from its
// Larson-Miller fits of the creep strength: at 0.1 % strain they reach
// several times the elastic stress E x 0.001 of the alloy (455 MPa at 75 F
// and 1 h against 73), far above what the strain allows; kept as given.
TEST(AlAlloysP05Handbook, TheQuotedIsochronousCurvesExceedTheElasticLine) {
  const double elastic = 1e-3 * 1e3 * DataChecker::value(AlAlloy2014::set(E, 0), E, 297);
  EXPECT_GT(DataChecker::value(AlAlloy2014::set(IC, 0, 1), IC, 1e-3), 5 * elastic);
  EXPECT_GT(DataChecker::value(AlAlloy2014::set(IC, 8, 0), IC, 1e-3), 4 * elastic);
}

// The source's T4 extrusion yield strength rises by a quarter from 298 K to
// 373 K (the naturally aged temper ages further during 10,000 h at 100 C),
// above the tensile strength's fall; kept as given.
TEST(AlAlloysP05Handbook, TheSourcesT4YieldRisesAfterTheHoldAt100C) {
  const BlockOfData& ys = AlAlloy2014::set(YS, 0, 1);
  const BlockOfData& uts = AlAlloy2014::set(UTS, 0, 1);
  EXPECT_GT(DataChecker::value(ys, YS, 373), 1.2 * DataChecker::value(ys, YS, 298));
  EXPECT_LT(DataChecker::value(uts, UTS, 373), DataChecker::value(uts, UTS, 298));
}
