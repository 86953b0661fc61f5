// NORYL LTA6020 to N225X against well-established handbook values of
// non-reinforced PPE/PS blends: 1.04-1.10 g/cm3 (the flame-retardant and
// the low-temperature grades a little denser, to 1.13), a tensile modulus
// of 2.2-2.7 GPa, an expansion of 55-80e-6 1/K (these sheets' 80-83e-6
// from -40 to 40 C a little above), a thermal conductivity of
// 0.0016-0.0022 W/(cm K) (N190's 0.0025 a little above), a dielectric
// constant of 2.5-2.9 and a dissipation factor of 0.0005-0.002 at 1 MHz for
// the plain grades; the densities at 40 C along each grade's expansion.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PPE_PSsP08_Support.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PPE_PSsTest::Handbook;

const HandbookCheck::Family& grades() { return PPE_PSsTest::p08Family(); }

// The elevated densities: 1.05 (1 - 3 x 8.33e-5 x 20.16) = 1.0447 at 313.16
// K for N110, 1.13 (1 - 3 x 8.0e-5 x 20.16) = 1.1245 for LTA6020.
const Case CASES[] = {
    {12177, "NORYL LTA6020", RHO, 0, -1, 293, 1.10, 0.04},
    {12177, "NORYL LTA6020", RHO, 0, -1, 313.16, 1.1245, 0.001},
    {12177, "NORYL LTA6020", E, 0, 0, 293.15, 2.5, 0.1},
    {12178, "NORYL N110", RHO, 0, -1, 293, 1.06, 0.02},
    {12178, "NORYL N110", RHO, 0, -1, 313.16, 1.0447, 0.001},
    {12178, "NORYL N110", E, 0, 0, 293.15, 2.3, 0.1},
    {12178, "NORYL N110", K, 0, -1, 293.15, 0.0019, 0.2},
    {12178, "NORYL N110", MTE, 0, 2, 293, 7.5e-5, 0.15},
    {12178, "NORYL N110", DK, 0, 0, 1e6, 2.6, 0.05},
    {12179, "NORYL N190", RHO, 0, -1, 293, 1.08, 0.03},
    {12179, "NORYL N190", K, 0, -1, 293.15, 0.0021, 0.2},
    {12179, "NORYL N190", DK, 0, 0, 1e6, 2.65, 0.05},
    {12179, "NORYL N190", DF, 0, 0, 1e6, 0.001, 0.2},
    {12180, "NORYL N190X", RHO, 0, -1, 293, 1.10, 0.04},
    {12180, "NORYL N190X", E, 0, 0, 293.15, 2.5, 0.1},
    {12180, "NORYL N190X", K, 0, -1, 293.15, 0.0021, 0.2},
    {12181, "NORYL N225X", RHO, 0, -1, 293.15, 1.10, 0.03},
    {12181, "NORYL N225X", FM, 0, 0, 293.15, 2.5, 0.1},
    {12181, "NORYL N225X", DK, 0, 0, 1e6, 2.6, 0.05},
};

TEST(PPE_PSsP09_HandbookValues, ValuesAgreeAtRoomAndElevatedTemperatures) {
  EXPECT_EQ(19, grades().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its range: the density falls, staying
// positive, and dL/L rises; the dielectric constants and the flame-retardant
// grades' and N110's dissipation factors fall with frequency, staying
// positive, and N190's dissipation factor rises, staying positive.
TEST(PPE_PSsP09_HandbookValues, CurvesRunTheRightWay) {
  const PolymerGradesTest::TrendExemption risingDf[] = {{12179, DF, 0, 0}};
  EXPECT_EQ(4 * 4 + 4 + 3,
            PolymerGradesTest::expectCurveTrends(
                PPE_PSsTest::classFamily(9),
                {{RHO, true, true}, {DLL, false, false}, {DK, true, true}, {DF, true, true}}, {risingDf[0]}));
  const PPE_PSsTest::PPE_PSs& run = PPE_PSsTest::classRun(9, 6);
  EXPECT_LT(run.value(12179, DF, 0, 0, 50), run.value(12179, DF, 0, 0, 1e6));
  EXPECT_GT(run.value(12179, DF, 0, 0, 50), 0.0);
}

}  // namespace
