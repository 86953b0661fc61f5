// The hot-work steels H10 and H10A of zDefineToolSteelsP03 against
// well-established handbook values: density, expansion, conductivity,
// specific heat and modulus, strength after air cooling, and the trends of
// the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& h10() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(3, 3), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// H10 7.81 g/cm3, 207 GPa, about 11.3e-6 /K to 100 C and 13.0e-6 to 500 C,
// hardened about 0.28 W/(cm K), 0.11 cal/(g K), and at 48 HRC about 1650
// MPa tensile and 1380 MPa yield; H10A about 7.85 g/cm3, 210 GPa and
// 0.29 W/(cm K).
const Case CASES[] = {
    {2860, "H10", RHO, 0, -1, 293, 7.81, 0.01},       {2860, "H10", MTE, 0, -1, 373.15, 11.3e-6, 0.05},
    {2860, "H10", MTE, 0, -1, 773.15, 13.0e-6, 0.05}, {2860, "H10", K, 0, 1, 293, 0.28, 0.1},
    {2860, "H10", CP, 0, -1, 293, 0.11, 0.05},        {2860, "H10", E, 0, -1, 293, 207, 0.03},
    {2860, "H10", UTS, 0, 0, 293, 1650, 0.05},        {2860, "H10", YS, 0, 0, 293, 1380, 0.06},
    {11696, "H10A", RHO, 0, -1, 293, 7.85, 0.01},     {11696, "H10A", E, 0, -1, 293.15, 210, 0.03},
    {11696, "H10A", K, 0, -1, 293, 0.29, 0.1},
};

}  // namespace

TEST(ToolSteelsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, h10().expectAgreeing(CASES));
}

// The thermal curves run as a steel's do (an annealed steel's conductivity
// falls a little with temperature, a hardened one's rises); the tensile
// strengths fall, the fatigue curves fall with cycles.
TEST(ToolSteelsP03_HandbookValues, SuppliedCurvesRunTheRightWay) {
  const HandbookCheck::Family& f = h10();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.expectNonNegative({UTS, YS});
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1000);
  f.forEachSuppliedCurve({DefinePropNames::FATIGUE_S_N_CURVE},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, true, 0.001, NAN, true);
                         });
}
