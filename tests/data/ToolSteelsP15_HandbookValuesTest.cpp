// HiStar 40, 420M, CX, DURODI and FX / FX-XTRA of zDefineToolSteelsP15
// against well-established handbook values: densities, expansion,
// conductivity, specific heat and modulus, room-temperature strengths from
// the hardness and one elevated strength, and the trends of the supplied
// curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p15() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(15, 15), 6, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// A 3 Ni - Cu - Al steel 7.86 g/cm3; type 420 7.74-7.80 g/cm3, 10.3-10.5e-6
// /K to 100 C, 0.249 W/(cm K) and 0.46 J/(g K); the Ni-Cr-Mo-V die steels
// 7.85 g/cm3, 12.2-12.4e-6 /K to 100 C and 13.6-14e-6 to 400 C, 0.33-0.36
// W/(cm K), 0.46 J/(g K), 205-210 GPa and 185 at 400 C; quenched and
// tempered steels about 1570 MPa at 460 HB, 1420 at 415 and 1090 at 326,
// and at 811 K about 70 % of that after tempering near 1000 F.
const Case CASES[] = {
    {2893, "HiStar 40", RHO, 0, -1, 293, 7.86, 0.01},
    {12303, "420M", RHO, 0, -1, 293, 7.77, 0.01},
    {12303, "420M", MTE, 0, -1, 373.15, 10.4e-6, 0.04},
    {12303, "420M", K, 0, -1, 293.15, 0.249, 0.1},
    {12303, "420M", CP, 0, -1, 293.15, 0.110, 0.03},
    {12301, "CX", RHO, 0, -1, 293, 7.85, 0.01},
    {12301, "CX", MTE, 0, -1, 373.15, 12.3e-6, 0.04},
    {12301, "CX", MTE, 0, -1, 673.15, 13.8e-6, 0.04},
    {12301, "CX", K, 0, -1, 293, 0.345, 0.1},
    {12301, "CX", CP, 0, -1, 293, 0.110, 0.04},
    {12301, "CX", E, 0, -1, 293, 207, 0.03},
    {12301, "CX", E, 0, -1, 673.15, 185, 0.04},
    {12301, "CX", UTS, 0, 0, 293, 1420, 0.05},
    {12301, "CX", UTS, 0, 0, 811, 1000, 0.12},
    {12302, "DURODI", UTS, 0, 0, 293, 1570, 0.05},
    {12300, "FX / FX-XTRA", UTS, 3, 0, 293, 1090, 0.05},
};

}  // namespace

TEST(ToolSteelsP15_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, p15().expectAgreeing(CASES));
}

// The supplied thermal and elastic curves run as a quenched and tempered
// steel's do, the conductivity falling slightly; strengths fall with
// temperature, the yield under the tensile strength; elongation and the
// molten emissivity stay positive.
TEST(ToolSteelsP15_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = p15();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.expectTrend(K, -1, 0.001, 1000);
  for (int p : {G, B, UTS, YS}) f.expectTrend(p, -1, 0.001, 1000);
  f.expectYieldBelowTensile();
  f.expectNonNegative({P::PERCENT_ELONGATION, P::NORMAL_TOTAL_EMISSIVITY, G, B, UTS, YS});
}
