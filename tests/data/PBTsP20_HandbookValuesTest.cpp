// zDefinePBTsP20 against well-established handbook values of 30 % glass
// fibre PBT (Celanex 3300 D to 3300 LM): room temperature, -40 and 100 to
// 115 C, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT (polymer handbooks): tensile modulus 9.5-10.5 GPa,
// strength 130-145 MPa at 23 C, about 170 MPa at 2 % strain at -40 C and
// 65-75 MPa at 100 C; elongation at break 2-3 %; density 1.52-1.55 g/cm3;
// expansion in the flow 2-3e-5 1/K, across it 1e-4; volume resistivity
// about 1e13-1e14 ohm-m.
const Case CASES[] = {
    {13022, "Celanex 3300 D", E, 0, 0, 293.15, 10, 0.1},
    {13022, "Celanex 3300 D", UTS, 0, 0, 296.15, 140, 0.1},
    {13022, "Celanex 3300 D", UTS, 0, 0, 373.15, 70, 0.15},
    {13022, "Celanex 3300 D", EL, 0, 0, 296.15, 2.5, 0.2},
    {13022, "Celanex 3300 D", RHO, 0, -1, 293, 1.535, 0.02},
    {13022, "Celanex 3300 D", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {13022, "Celanex 3300 D", RES, 0, 0, 293.15, 3e13, 0.7},
    {13022, "Celanex 3300 D", SS, 0, 0, 0.02, 170, 0.15},
    {13022, "Celanex 3300 D", SS, 0, 4, 0.02, 60, 0.2},
    {13023, "Celanex 3300 FC", UTS, 0, 0, 293.15, 140, 0.1},
    {13024, "Celanex 3300 HR", UTS, 0, 0, 293.15, 140, 0.1},
    {13024, "Celanex 3300 HR", RHO, 0, -1, 293, 1.535, 0.02},
    {13025, "Celanex 3300 LM", E, 0, 0, 293.15, 10, 0.1},
    // 3300 D's expansion across the flow, 1.3e-4 1/K, above 30 % glass
    // fibre PBT's 0.8-1.0e-4: the data sheet's.
    {13022, "Celanex 3300 D", MTE, 0, 1, 300, 1e-4, 0.2, Q},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP20_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(13, PBTsTest::classFamily(20).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP20_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(20).expectSourcesOwnOf(CASES); }

TEST(PBTsP20_HandbookValues, SuppliedCurvesArePositive) { PBTsTest::classFamily(20).expectNonNegative({RHO, EL, SS}); }

// The densities and 3300 D's strength fall, the dL/L, its elongation and
// stress-strain curves (from 0) and the dissipation factors rise:
// 4 density, 1 strength, 12 dL/L, 1 elongation, 6 stress-strain curves and
// 4 dissipation factors.
TEST(PBTsP20_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 1 + 12 + 1 + 6 + 4,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(20), {{RHO, true, true},
                                                                             {UTS, true, true},
                                                                             {DLL, false, false},
                                                                             {EL, false, true},
                                                                             {SS, false, false},
                                                                             {DF, false, true}}));
}
