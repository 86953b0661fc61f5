// The hot-work steels H12 and H13 of zDefineToolSteelsP06 against
// well-established handbook values: density, expansion, conductivity,
// specific heat, modulus and strength at room and elevated temperature,
// and the trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& h12h13() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(6, 6), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H12 about 7.8 g/cm3, 11.0e-6 /K to 100 C and 13.2e-6 to 700 C, hardened
// about 0.27 W/(cm K), 210 GPa, and at 48 HRC about 1650 MPa tensile; H13
// 7.76 g/cm3, 10.4e-6 /K to 100 C and 12.4-13.0e-6 to 500 C, about 0.25
// W/(cm K) at 20 C and 0.26 at 215 C, 0.11 cal/(g K) (460 J/(kg K)), 207-210
// GPa falling to about 176 at 538 C, and at 44 HRC about 1520 MPa tensile
// and 1380 yield, 1230 tensile at 538 C; at 50 HRC about 1750 MPa.
const Case CASES[] = {
    {2863, "H12", RHO, 0, -1, 293, 7.80, 0.01},       {2863, "H12", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2863, "H12", MTE, 0, -1, 973.15, 13.2e-6, 0.05}, {2863, "H12", K, 0, -1, 293, 0.27, 0.1},
    {2863, "H12", E, 0, -1, 293, 210, 0.03},          {2863, "H12", UTS, 0, 0, 293, 1650, 0.05},
    {2864, "H13", RHO, 0, -1, 293, 7.76, 0.01},       {2864, "H13", MTE, 0, -1, 373.15, 10.4e-6, 0.06},
    {2864, "H13", MTE, 0, -1, 773.15, 12.7e-6, 0.05}, {2864, "H13", K, 0, -1, 293, 0.25, 0.1},
    {2864, "H13", K, 0, -1, 488, 0.26, 0.1},          {2864, "H13", CP, 0, -1, 293, 0.11, 0.05},
    {2864, "H13", E, 0, -1, 293, 208, 0.03},          {2864, "H13", E, 0, -1, 811, 176, 0.04},
    {2864, "H13", UTS, 0, -1, 293, 1520, 0.05},       {2864, "H13", YS, 0, -1, 293, 1380, 0.06},
    {2864, "H13", UTS, 0, -1, 811, 1230, 0.08},       {2864, "H13", UTS, 2, -1, 293, 1750, 0.06},
};

}  // namespace

TEST(ToolSteelsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, h12h13().expectAgreeing(CASES));
}

// The thermal and elastic curves run as a steel's do (the hardened steels'
// conductivity rises); the tensile strengths fall, the yield under the
// tensile strength (H12's 0.01/s yield follows the quoted tensile curve's
// shallow dip near 660 K, hence the wider slack); the fatigue curves fall
// with cycles and the stress-strain curves rise with strain.
TEST(ToolSteelsP06_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = h12h13();
  ToolSteelsTest::expectThermalTrends(f, 1000);
  f.expectNonNegative({UTS, YS});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.003, 1000);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({P::FATIGUE_S_N_CURVE, P::TRUE_STRESS_TRUE_STRAIN},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           const bool falling = p == P::FATIGUE_S_N_CURVE;
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, true);
                         });
}
