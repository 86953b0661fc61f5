// H21, H22, H23, H26 and L1 of zDefineToolSteelsP08 against
// well-established handbook values: density, expansion, modulus,
// conductivity and strength, the source's own high density of H26, and the
// trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& h21ToL1() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(8, 8), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H21 (9 W) 8.28 g/cm3, about 11e-6 /K to 100 C, 207-210 GPa and about
// 1750 MPa tensile at 50 HRC; H22 (11 W) about 8.36 g/cm3 and 11e-6 /K to
// 100 C, 1550 MPa at 46.5 HRC; L1 (1 C - 1.5 Cr, the bearing steel's
// composition) 7.83 g/cm3 and about 0.46 W/(cm K).
const Case CASES[] = {
    {2865, "H21", RHO, 0, -1, 293, 8.28, 0.01}, {2865, "H21", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2865, "H21", E, 0, -1, 293, 210, 0.05},    {2865, "H21", UTS, 0, 0, 293, 1750, 0.05},
    {2866, "H22", RHO, 0, -1, 293, 8.36, 0.01}, {2866, "H22", MTE, 0, -1, 373.15, 11.0e-6, 0.06},
    {2866, "H22", UTS, 0, 1, 293, 1550, 0.05},  {2963, "L1", RHO, 0, -1, 293.15, 7.83, 0.01},
    {2963, "L1", K, 0, -1, 293, 0.46, 0.1},
};

}  // namespace

TEST(ToolSteelsP08_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, h21ToL1().expectAgreeing(CASES));
}

// H26's stated density, 8.8 g/cm3, lies above the 8.67 g/cm3 of the
// 18 W - 4 Cr - 1 V high-speed steel T1 of nearly its composition.
TEST(ToolSteelsP08_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  h21ToL1().expectSourcesOwn({2868, "H26", RHO, 0, -1, 293.15, 8.67, 0.01, S});
}

// The supplied thermal curves run as a steel's do, H22's hardened
// conductivity rising and the bearing-steel conductivity of L1 falling;
// strengths fall with temperature, yields under tensile strengths; H23's
// fatigue curve falls with cycles.
TEST(ToolSteelsP08_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = h21ToL1();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, m.getUniqueID() == 2963, 0.001, NAN, true);
  });
  f.expectNonNegative({UTS, YS});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1000);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({P::FATIGUE_S_N_CURVE}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
  });
}
