// zDefinePBTsP21 against well-established handbook values of 30 % glass
// fibre, hydrolysis-resistant PBT (Celanex 3309 HR to HRT): room
// temperature values, the sources' own deviations, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT (polymer handbooks): tensile modulus 9-10.5 GPa,
// strength 120-145 MPa, elongation at break 2-3 %, density 1.50-1.55
// g/cm3, expansion in the flow 2-3e-5 1/K, volume resistivity about
// 1e13-1e15 ohm-m, permittivity 3.7-4.2 at 1 MHz.
const Case CASES[] = {
    {9880, "Celanex 3309 HR", E, 0, 0, 293.15, 9.7, 0.1},
    {9880, "Celanex 3309 HR", UTS, 0, 0, 293.15, 135, 0.1},
    {9880, "Celanex 3309 HR", RHO, 0, -1, 293, 1.53, 0.02},
    {9880, "Celanex 3309 HR", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {9880, "Celanex 3309 HR", DK, 0, 0, 1e6, 3.9, 0.1},
    {9881, "Celanex 3309 HRHF", E, 0, 0, 293.15, 9.7, 0.1},
    {9881, "Celanex 3309 HRHF", SS, 0, 0, 0.02, 140, 0.15},
    {9881, "Celanex 3309 HRHF", RES, 0, -1, 293.15, 1e15, 0.9},
    {13026, "Celanex 3309 HRLM", UTS, 0, 0, 293.15, 135, 0.1},
    {13026, "Celanex 3309 HRLM", RHO, 0, -1, 293, 1.53, 0.02},
    {13026, "Celanex 3309 HRLM", SS, 0, 0, 0.02, 120, 0.15},
    {9882, "Celanex 3309 HRT", E, 0, 0, 293.15, 9.0, 0.1},
    {9882, "Celanex 3309 HRT", RHO, 0, -1, 293, 1.51, 0.02},
    // The manual's permittivity of HRHF and HRT, 3.2 and 2.8 at 1 MHz,
    // below glass fibre PBT's 3.7-4.2: quoted.
    {9881, "Celanex 3309 HRHF", DK, 0, 0, 1e6, 3.9, 0.1, Q},
    {9882, "Celanex 3309 HRT", DK, 0, 0, 1e6, 3.9, 0.1, Q},
    // HRT's strength 115 MPa, below 30 % glass fibre PBT's 120-145, as
    // its toughening gives: the manual's.
    {9882, "Celanex 3309 HRT", UTS, 0, 0, 293.15, 135, 0.1, S},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP21_HandbookValues, RoomTemperatureValuesAgree) {
  EXPECT_EQ(13, PBTsTest::classFamily(21).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP21_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(21).expectSourcesOwnOf(CASES); }

TEST(PBTsP21_HandbookValues, SuppliedCurvesArePositive) { PBTsTest::classFamily(21).expectNonNegative({RHO, SS}); }

// The densities fall, the dL/L, the stress-strain curves (from 0) and the
// dissipation factors rise: 4 density, 12 dL/L, 2 stress-strain curves and
// 4 dissipation factors.
TEST(PBTsP21_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 12 + 2 + 4,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(21), {{RHO, true, true},
                                                                             {DLL, false, false},
                                                                             {SS, false, false},
                                                                             {DF, false, true}}));
}
