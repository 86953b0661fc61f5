// zDefinePBTsP01 against well-established handbook values of unfilled PBT
// and of 15 to 30 % glass fibre PBT, the sources' own deviations, and every
// curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3, 2.3-2.8 GPa, yield 50-60 MPa, expansion
// 70-100e-6 1/K, volume resistivity about 1e13-1e14 ohm-m, dissipation
// factor 0.001-0.02.  30 % glass fibre PBT: 1.52-1.55 g/cm3, 9-11 GPa,
// 120-140 MPa, expansion in the flow 20-30e-6 1/K; 15 and 20 % in between
// (about 1.41 and 1.45 g/cm3, 5-6.5 GPa, 90-110 MPa).  Unfilled PBT's
// stress falls steeply above its glass transition: about half its room
// temperature strength at 60 C and a third at 120 C.
const Case CASES[] = {
    {2178, "Celanex 1600 A", RHO, 0, -1, 293, 1.305, 0.01},
    {2178, "Celanex 1600 A", E, 0, 0, 293.15, 2.55, 0.1},
    {2178, "Celanex 1600 A", YS, 0, 0, 293.15, 55, 0.1},
    {2178, "Celanex 1600 A", RES, 0, -1, 293.15, 3e13, 0.7},
    {2178, "Celanex 1600 A", DF, 0, 0, 100, 0.002, 0.5},
    {2178, "Celanex 1600 A", SS, 0, 0, 0.1, 52, 0.1},
    {2178, "Celanex 1600 A", SS, 0, 1, 0.1, 26, 0.2},
    {2178, "Celanex 1600 A", SS, 0, 2, 0.1, 17, 0.2},
    {12968, "Celanex 1602 Z", RHO, 0, -1, 293, 1.305, 0.01},
    {12968, "Celanex 1602 Z", E, 0, 0, 293.15, 2.55, 0.1},
    {12969, "Celanex 1632 Z", RHO, 0, -1, 293, 1.41, 0.015},
    {12969, "Celanex 1632 Z", E, 0, 0, 293.15, 5.75, 0.15},
    {12969, "Celanex 1632 Z", UTS, 0, 0, 293.15, 100, 0.1},
    {12970, "Celanex 1642 Z", RHO, 0, -1, 293, 1.45, 0.015},
    {12970, "Celanex 1642 Z", E, 0, 0, 293.15, 6.5, 0.1},
    {12970, "Celanex 1642 Z", UTS, 0, 0, 293.15, 105, 0.1},
    {12971, "Celanex 1662 Z", RHO, 0, -1, 293, 1.535, 0.015},
    {12971, "Celanex 1662 Z", E, 0, 0, 293.15, 10, 0.1},
    {12971, "Celanex 1662 Z", UTS, 0, 0, 293.15, 130, 0.08},
    {12971, "Celanex 1662 Z", MTE, 0, 0, 300, 25e-6, 0.25},
    // The unfilled grades' expansion in the flow, 1.1e-4 1/K, and their
    // permittivity, 4.0 at 100 Hz against 3.1-3.3, are the data sheet's
    // own: quoted.
    {2178, "Celanex 1600 A", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    {12968, "Celanex 1602 Z", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    {2178, "Celanex 1600 A", DK, 0, 0, 100, 3.2, 0.05, Q},
};

}  // namespace

TEST(PBTsP01_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(20, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP01_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: density and permittivity fall,
// dL/L rises with temperature and the tensile stress with strain.
// Exempted, as the data sheet gives it: 1600 A's stress at 20 C, which
// passes its yield near 5 % strain.  13 dL/L and 5 density curves, 2
// permittivity curves and 2 stress-strain curves.
TEST(PBTsP01_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{2178, SS, 0, 0}};
  EXPECT_EQ(13 + 5 + 2 + 2,
            PolymerGradesTest::expectCurveTrends(
                PBTsTest::classFamily(1),
                {{RHO, true, true}, {DK, true, true}, {DLL, false, false}, {SS, false, false}}, exempted));
}
