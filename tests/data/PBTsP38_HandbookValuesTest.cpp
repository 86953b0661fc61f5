// zDefinePBTsP38 against well-established handbook values of glass-fibre
// PBT and toughened flame-retardant PBT at room temperature and at 100 C,
// the sources' own deviations, and every curve of the class sampled for
// its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 20 % glass-fibre PBT: about 1.45 g/cm3, modulus about 7 GPa, strength
// about 115 MPa; 30 %: 1.52-1.55 g/cm3, strength 120-140 MPa (some 4.5
// GPa and 65 MPa at 100 C), flexural strength about 180 MPa, expansion
// 2-3e-5 1/K in the flow, conductivity about 0.0028 W/cm-K, permittivity
// near 3.8 and dissipation factor near 0.02 at 1 MHz.  10 % glass,
// toughened and flame retardant: about 1.55 g/cm3, modulus about 4 GPa and
// strength about 75 MPa (some 1.75 GPa and 40 MPa at 100 C).
const Case CASES[] = {
    {11860, "Crastin T803", RHO, 0, 0, 293.15, 1.45, 0.03},
    {11860, "Crastin T803", UTS, 0, -1, 293.15, 115, 0.25},
    {11860, "Crastin T803", DK, 0, 0, 1e6, 3.7, 0.1},
    {2194, "Crastin T805", RHO, 0, 0, 293.15, 1.53, 0.03},
    {2194, "Crastin T805", UTS, 0, -1, 293.15, 120, 0.15},
    {2194, "Crastin T805", E, 0, -1, 373.15, 4.5, 0.3},
    {2194, "Crastin T805", UTS, 0, -1, 373.15, 65, 0.3},
    {2194, "Crastin T805", FS, 0, -1, 293.15, 180, 0.1},
    {2194, "Crastin T805", K, 0, -1, 293.15, 0.0028, 0.15},
    {2194, "Crastin T805", MTE, 0, 0, 310, 2.5e-5, 0.3},
    {2194, "Crastin T805", DK, 0, 0, 1e6, 3.8, 0.1},
    {2194, "Crastin T805", DF, 0, 0, 1e6, 0.02, 0.2},
    {2194, "Crastin T805", RES, 0, -1, 293.15, 1e14, 0.5},
    {2196, "Crastin T841FR", RHO, 0, 0, 293.15, 1.55, 0.05},
    {2196, "Crastin T841FR", E, 0, -1, 293.15, 4, 0.15},
    {2196, "Crastin T841FR", UTS, 0, -1, 293.15, 75, 0.15},
    {2196, "Crastin T841FR", E, 0, -1, 373.15, 1.75, 0.3},
    {2196, "Crastin T841FR", UTS, 0, -1, 373.15, 40, 0.3},
    {2196, "Crastin T841FR", K, 0, -1, 293.15, 0.0028, 0.15},
    {2196, "Crastin T841FR", DK, 0, 0, 1e6, 3.8, 0.1},
    // The copolyesters' moduli below a PBT's of their glass: T803's 4.9 GPa
    // with 20 %, T805's 7.2 GPa at 20 C with 30 %.
    {11860, "Crastin T803", E, 0, -1, 293.15, 7, 0.2, S},
    {2194, "Crastin T805", E, 0, -1, 293.15, 10, 0.15, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP38_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP38_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 9 dL/L,
// 9 MTE, 9 CTE, 3 density, 2 modulus, 2 strength, 2 elongation, 6
// dielectric and 18 stress-strain curves.
TEST(PBTsP38_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9 + 9 + 3 + 2 + 2 + 2 + 6 + 18, PBTsTest::P31Line::expectLineTrends(38));
}
