// The powder high-speed steels, 18 MAR 300, 6F3 and the Crucible grades of
// zDefineToolSteelsP14 against well-established handbook values:
// densities, expansion, conductivity and modulus, and the trends of the
// supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& p14() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(14, 14), 12, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// The powder high-speed steels 7.8-8.0 g/cm3, about 10.4e-6 /K to 100 C
// and 230-235 GPa; 18 MAR 300 8.0 g/cm3, about 10.1-10.3e-6 /K to 100 C
// and 0.18-0.2 W/(cm K); 6F3 7.85 g/cm3; CPM 9V 7.45, CPM 15V 7.07 and
// CPM Rex 121 7.89 g/cm3.
const Case CASES[] = {
    {11707, "1.3363", RHO, 0, -1, 293, 7.98, 0.015},     {11707, "1.3363", MTE, 0, -1, 373.15, 10.4e-6, 0.06},
    {11707, "1.3363", E, 0, -1, 293, 235, 0.04},         {11708, "1.3377", RHO, 0, -1, 293, 7.85, 0.015},
    {2979, "18 MAR 300", RHO, 0, -1, 293, 8.0, 0.01},    {2979, "18 MAR 300", MTE, 0, -1, 373.15, 10.2e-6, 0.06},
    {2979, "18 MAR 300", K, 0, -1, 293, 0.19, 0.1},      {2981, "6F3", RHO, 0, 0, 293, 7.85, 0.01},
    {2890, "CPM 9V", RHO, 0, -1, 293, 7.45, 0.01},       {2891, "CPM 15V", RHO, 0, -1, 293, 7.07, 0.01},
    {2892, "CPM Rex 121", RHO, 0, -1, 293, 7.89, 0.015},
};

}  // namespace

TEST(ToolSteelsP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, p14().expectAgreeing(CASES));
}

// The supplied thermal curves run as a steel's do, the hardened and
// high-speed steels' conductivity rising (1.3363 and 1.3377 take 1.3352's
// quoted curve, which levels off above 680 K) and 6F3's falling as
// low-alloy steels' does; strengths fall with temperature, the yield under the
// tensile strength; S-N curves fall with cycles, tension curves rise with
// strain.
TEST(ToolSteelsP14_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = p14();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    if (m.getUniqueID() == 11707 || m.getUniqueID() == 11708) return;  // 1.3352's quoted text, flat at its top
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, m.getUniqueID() == 2981, 0.001, NAN, true);
  });
  for (int p : {UTS, YS}) f.expectTrend(p, -1, 0.002, 1100);
  f.expectYieldBelowTensile();
  f.forEachSuppliedCurve({P::FATIGUE_S_N_CURVE, P::TRUE_STRESS_TRUE_STRAIN},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           const bool falling = p == P::FATIGUE_S_N_CURVE;
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, true);
                         });
}
