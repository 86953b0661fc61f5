// The hot-work steel H11 of zDefineToolSteelsP04 against well-established
// handbook values: density, expansion, conductivity, specific heat, modulus
// and strength, and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& h11() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(4, 4), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H11 7.75 g/cm3, a mean expansion of about 11.0e-6 /K to 100 C and
// 12.6e-6 to 500 C, hardened about 0.25 W/(cm K) at room temperature and
// 0.28 at 600 C, 0.11 cal/(g K), 210 GPa; at 46 HRC about 1550 MPa tensile
// and 1310 MPa yield.
const Case CASES[] = {
    {2861, "H11", RHO, 0, -1, 293, 7.75, 0.01},       {2861, "H11", MTE, 0, -1, 373.15, 11.0e-6, 0.08},
    {2861, "H11", MTE, 0, -1, 773.15, 12.6e-6, 0.06}, {2861, "H11", K, 0, 3, 293, 0.25, 0.1},
    {2861, "H11", K, 0, 3, 873.15, 0.28, 0.1},        {2861, "H11", CP, 0, -1, 293, 0.11, 0.05},
    {2861, "H11", E, 0, -1, 293, 210, 0.03},          {2861, "H11", UTS, 0, 0, 293, 1550, 0.05},
    {2861, "H11", YS, 0, 0, 293, 1310, 0.06},
};

}  // namespace

TEST(ToolSteelsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) { EXPECT_EQ(9, h11().expectAgreeing(CASES)); }

// The thermal curves run as a steel's do (a soft steel's conductivity
// falls a little at high temperature); the tensile strengths fall with the
// yield under the tensile strength; fatigue and rupture curves fall with
// cycles and time, stress-strain curves rise with strain.
TEST(ToolSteelsP04_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = h11();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.expectNonNegative({UTS, YS});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({P::FATIGUE_S_N_CURVE, P::FATIGUE_E_N_CURVE, P::STRESS_RUPTURE, P::TRUE_STRESS_TRUE_STRAIN,
                          P::COMP_TRUE_STRESS_STRAIN},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           const bool falling = p != P::TRUE_STRESS_TRUE_STRAIN && p != P::COMP_TRUE_STRESS_STRAIN;
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, falling);
                         });
}
