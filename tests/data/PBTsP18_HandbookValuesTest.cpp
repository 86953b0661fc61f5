// zDefinePBTsP18 against well-established handbook values of 15 % glass
// fibre PBT and of its flame-retardant grades (Celanex 3200 to 3216 HR):
// room temperature, -40 and 100 to 120 C, the data sheets' own deviations,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int AV = P::APPARENT_VISCOSITY;

// 15 % glass fibre PBT (polymer handbooks): tensile modulus 5-6 GPa,
// strength 95-110 MPa, density 1.40-1.43 g/cm3, expansion in the flow
// 3-5e-5 1/K, volume resistivity about 1e13-1e14 ohm-m; the stress at
// 2 % strain about 120 MPa at -40 C and 30 MPa at 120 C, above the glass
// transition.  Its flame-retardant grades: modulus 6-7 GPa, density
// 1.50-1.60, at 100 C about 40 MPa at 2 %; the melt at 250 to 260 C
// about 100-200 Pa-s at 1000 1/s.  Celanex 3216's data sheet values are
// those of such a glass-filled grade, though its composition reads
// unfilled.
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
    {9865, "Celanex 3216", E, 0, 0, 293.15, 6.5, 0.1},
    {9865, "Celanex 3216", UTS, 0, 0, 296.15, 100, 0.1},
    {9865, "Celanex 3216", RHO, 0, -1, 293, 1.55, 0.05},
    {9865, "Celanex 3216", MTE, 0, 0, 300, 4e-5, 0.25},
    {9865, "Celanex 3216", RES, 0, -1, 293.15, 3e13, 0.7},
    {9865, "Celanex 3216", SS, 0, 3, 0.02, 40, 0.2},
    {9865, "Celanex 3216", AV, 1, 0, 1000, 150, 0.3},
    {13018, "Celanex 3216 HR", E, 0, 0, 293.15, 6.5, 0.1},
    {13018, "Celanex 3216 HR", AV, 1, 1, 1000, 150, 0.3},
    // The manual's permittivity 2.9 at 1 MHz, below glass fibre PBT's
    // 3.3-3.8: quoted.
    {9879, "Celanex 3209 HR", DK, 0, 0, 1e6, 3.6, 0.1, Q},
    // 3216 HR's strength 80 MPa, below 15 % glass fibre PBT's 95-110: the
    // data sheet's.
    {13018, "Celanex 3216 HR", UTS, 0, 0, 293.15, 103, 0.1, S},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP18_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(19, PBTsTest::classFamily(18).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP18_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(18).expectSourcesOwnOf(CASES); }

TEST(PBTsP18_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(18).expectNonNegative({RHO, EL, SS, AV, DK, DF});
}

// The densities, the strength and the melt viscosities fall, the dL/L, the
// elongation, the stress-strain curves (from 0) and the dissipation
// factors rise: 3 density, 1 strength, 6 viscosities, 9 dL/L,
// 1 elongation, 10 stress-strain curves and 3 dissipation factors.
TEST(PBTsP18_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 1 + 6 + 9 + 1 + 10 + 3,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(18), {{RHO, true, true},
                                                                             {UTS, true, true},
                                                                             {AV, true, true},
                                                                             {DLL, false, false},
                                                                             {EL, false, true},
                                                                             {SS, false, false},
                                                                             {DF, false, true}}));
}
