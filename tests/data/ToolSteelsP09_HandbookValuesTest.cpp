// L2, L3, L6, M1, M2, M3 type 2, M4 and M7 of zDefineToolSteelsP09 against
// well-established handbook values: densities, expansion, conductivity,
// specific heat and modulus, the source's own diffusivity of M7, and the
// trends of the supplied curves.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/ToolSteelsTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& l2ToM7() {
  static const HandbookCheck::Family f(ToolSteelsTest::classNames(9, 9), 10, HandbookCheck::Family::BY_UNIQUE_ID);
  return f;
}

// L2 7.85 g/cm3 and 210 GPa; L6 7.86 g/cm3 and about 12e-6 /K to 100 C;
// the molybdenum high-speed steels M1 7.89, M2 8.16, M3 8.15, M4 7.97 and
// M7 7.95 g/cm3, about 10.5-11e-6 /K to 100 C and 12-12.5e-6 to 500 C, M2
// about 0.21 W/(cm K), 0.11 cal/(g K) and 217 GPa hardened.
const Case CASES[] = {
    {2975, "L2", RHO, 0, -1, 293, 7.85, 0.01},  {2975, "L2", E, 0, -1, 293.15, 210, 0.03},
    {2869, "L6", RHO, 0, -1, 293, 7.86, 0.01},  {2869, "L6", MTE, 0, -1, 373.15, 12.0e-6, 0.06},
    {2870, "M1", RHO, 0, -1, 293, 7.89, 0.01},  {2870, "M1", MTE, 0, -1, 373.15, 10.8e-6, 0.06},
    {2871, "M2", RHO, 0, -1, 293, 8.16, 0.01},  {2871, "M2", MTE, 0, -1, 773.15, 12.2e-6, 0.05},
    {2871, "M2", K, 0, -1, 293, 0.21, 0.1},     {2871, "M2", CP, 0, -1, 293, 0.11, 0.05},
    {2871, "M2", E, 0, -1, 293, 217, 0.03},     {2872, "M3 type 2", RHO, 0, -1, 293, 8.15, 0.01},
    {2873, "M4", RHO, 0, -1, 293, 7.97, 0.01},  {2873, "M4", MTE, 0, -1, 373.15, 10.6e-6, 0.06},
    {11645, "M7", RHO, 0, -1, 293, 7.95, 0.01}, {11645, "M7", MTE, 0, -1, 773.15, 12.4e-6, 0.05},
};

}  // namespace

TEST(ToolSteelsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, l2ToM7().expectAgreeing(CASES));
}

// M7's stated diffusivity, 0.0497 cm2/s, is k / (rho cp) of its stated
// conductivity and specific heat only with a density near 8.3 g/cm3; with
// the handbook's 7.95 it would be 0.052.
TEST(ToolSteelsP09_HandbookValues, TheSourcesOwnValuesStayRecorded) {
  l2ToM7().expectSourcesOwn({11645, "M7", DIF, 0, -1, 293.15, 0.052, 0.03, S});
}

// The supplied thermal curves run as a steel's do, the high-speed steels'
// conductivity rising, the hardened L6's and the 1 C - 1.5 Cr lot's of L3
// falling as low-alloy steels' do; compressive yields fall with
// temperature, stress-strain curves rise with strain and fatigue curves
// fall with cycles.
TEST(ToolSteelsP09_HandbookValues, SuppliedCurvesRunTheRightWay) {
  using P = DefinePropNames;
  const HandbookCheck::Family& f = l2ToM7();
  ToolSteelsTest::expectThermalTrends(f, 1000, false);
  f.forEachSuppliedCurve({K}, [](const Material& m, int p, int q, int r, const BlockOfData& d) {
    HandbookCheck::Family::expectMonotone(m, p, q, r, d, m.getUniqueID() == 2869 || m.getUniqueID() == 2964, 0.001, NAN,
                                          true);
  });
  f.expectNonNegative({P::COMP_YIELD_STRENGTH});
  f.expectTrend(P::COMP_YIELD_STRENGTH, -1, 0.002, 1000);
  f.forEachSuppliedCurve({P::COMP_TRUE_STRESS_STRAIN, P::FATIGUE_S_N_CURVE},
                         [](const Material& m, int p, int q, int r, const BlockOfData& d) {
                           const bool falling = p == P::FATIGUE_S_N_CURVE;
                           HandbookCheck::Family::expectMonotone(m, p, q, r, d, falling, 0.001, NAN, true);
                         });
}
