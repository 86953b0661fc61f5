// zDefinePBTsP18 against well-established handbook values of 15 % glass
// fibre PBT (so far Celanex 3200 and 3209 HR): room temperature, -40 and 120 C, and
// every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 15 % glass fibre PBT (polymer handbooks): tensile modulus 5-6 GPa,
// strength 95-110 MPa, density 1.40-1.43 g/cm3, expansion in the flow
// 3-5e-5 1/K, volume resistivity about 1e13-1e14 ohm-m; the stress at
// 2 % strain about 120 MPa at -40 C and 30 MPa at 120 C, above the glass
// transition.
const Case CASES[] = {
    {3354, "Celanex 3200", E, 0, 0, 293.15, 5.6, 0.1},
    {3354, "Celanex 3200", UTS, 0, 0, 293.15, 103, 0.1},
    {3354, "Celanex 3200", RHO, 0, -1, 293, 1.415, 0.02},
    {3354, "Celanex 3200", MTE, 0, 0, 300, 4e-5, 0.25},
    {3354, "Celanex 3200", RES, 0, -1, 293.15, 3e13, 0.7},
    {3354, "Celanex 3200", SS, 0, 0, 0.019, 120, 0.15},
    {3354, "Celanex 3200", SS, 0, 4, 0.02, 30, 0.2},
    {9879, "Celanex 3209 HR", E, 0, 0, 293.15, 5.6, 0.1},
    {9879, "Celanex 3209 HR", RHO, 0, -1, 293, 1.415, 0.02},
    {9879, "Celanex 3209 HR", MTE, 0, 0, 300, 4e-5, 0.25},
    // The manual's permittivity 2.9 at 1 MHz, below glass fibre PBT's
    // 3.3-3.8: quoted.
    {9879, "Celanex 3209 HR", DK, 0, 0, 1e6, 3.6, 0.1, Q},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP18_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(7 + 3, PBTsTest::classFamily(18).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP18_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(18).expectSourcesOwnOf(CASES); }

TEST(PBTsP18_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(18).expectNonNegative({RHO, SS, DK, DF});
}

// The densities fall, the dL/L, the stress-strain curves (from 0) and the
// dissipation factors rise: 2 density, 6 dL/L, 5 stress-strain curves and
// 2 dissipation factors.
TEST(PBTsP18_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 5 + 2, PolymerGradesTest::expectCurveTrends(
                               PBTsTest::classFamily(18),
                               {{RHO, true, true}, {DLL, false, false}, {SS, false, false}, {DF, false, true}}));
}
