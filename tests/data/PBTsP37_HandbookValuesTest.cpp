// zDefinePBTsP37 against well-established handbook values of 30 % glass
// flame-retardant, glass-bead filled and impact-modified PBT at room
// temperature and at 100 C, the sources' own deviations, and every curve
// of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass-fibre flame-retardant PBT: 1.6-1.7 g/cm3, modulus about 11
// GPa, strength about 130 MPa (some 5 GPa and 70 MPa at 100 C),
// conductivity about 0.0028 W/cm-K, permittivity near 3.8 at 1 MHz.
// Glow-wire grades with 20 % glass: some 1.55 g/cm3.  20-30 % glass beads:
// 1.45-1.53 g/cm3, modulus about 3.8 GPa and strength about 55 MPa (some
// 0.6 GPa and 28 MPa at 100 C, above the glass transition), flexural
// strength about 95 MPa, expansion near 9e-5 1/K.  Impact-modified PBT:
// about 1.22 g/cm3, yield strength about 40 MPa, modulus about 1.8 GPa,
// expansion some 1.3e-4 1/K, permittivity near 3.2 at 1 MHz.
const Case CASES[] = {
    {2195, "Crastin SK645FR", RHO, 0, -1, 293.15, 1.65, 0.05},
    {2195, "Crastin SK645FR", E, 0, -1, 293.15, 11, 0.2},
    {2195, "Crastin SK645FR", UTS, 0, -1, 293.15, 130, 0.15},
    {2195, "Crastin SK645FR", E, 0, -1, 373.15, 5, 0.25},
    {2195, "Crastin SK645FR", UTS, 0, -1, 373.15, 70, 0.3},
    {2195, "Crastin SK645FR", K, 0, -1, 293.15, 0.0028, 0.15},
    {2195, "Crastin SK645FR", DK, 0, 0, 1e6, 3.8, 0.1},
    {9808, "Crastin SK673GW", RHO, 0, -1, 293.15, 1.55, 0.05},
    {9808, "Crastin SK673GW", DK, 0, 0, 1e6, 3.7, 0.1},
    {2189, "Crastin SO653", RHO, 0, 0, 293.15, 1.45, 0.03},
    {2189, "Crastin SO653", E, 0, -1, 293.15, 3.8, 0.15},
    {2189, "Crastin SO653", UTS, 0, -1, 293.15, 55, 0.15},
    {2189, "Crastin SO653", E, 0, -1, 373.15, 0.6, 0.4},
    {2189, "Crastin SO653", UTS, 0, -1, 373.15, 28, 0.3},
    {2189, "Crastin SO653", MTE, 0, 2, 310, 9e-5, 0.3},
    {2189, "Crastin SO653", K, 1, -1, 293.15, 0.0025, 0.15},
    {2190, "Crastin SO655", RHO, 0, -1, 293.15, 1.53, 0.03},
    {2190, "Crastin SO655", FS, 0, -1, 293.15, 95, 0.15},
    {11857, "Crastin ST820", RHO, 0, 0, 293.15, 1.22, 0.03},
    {11857, "Crastin ST820", YS, 0, -1, 293.15, 40, 0.15},
    {11857, "Crastin ST820", E, 0, -1, 293.15, 1.8, 0.15},
    {11857, "Crastin ST820", FM, 0, -1, 293.15, 1.6, 0.15},
    {11857, "Crastin ST820", DK, 0, 0, 1e6, 3.2, 0.1},
    // ST820's expansion 1.9e-4 1/K in every direction, above an impact
    // modified grade's usual.
    {11857, "Crastin ST820", MTE, 0, 2, 310, 1.3e-4, 0.25, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP37_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(23, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP37_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way but
// SO655's stress-strain curve at 23 C, which passes its top just before its
// end (the class's test checks it): 6 dL/L, 6 MTE, 6 CTE, 2 density, 3
// modulus, 3 strength, 1 fatigue, 10 dielectric and 17 stress-strain
// curves.
TEST(PBTsP37_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 6 + 6 + 2 + 3 + 3 + 1 + 10 + 17, PBTsTest::P31Line::expectLineTrends(37, {{2190, SS, 0, 3}}));
}
