// zDefinePBTsP17 against well-established handbook values of unfilled and
// 7.5 to 20 % glass fibre PBT: room temperature, -40 and 125 C, the data
// sheet's own deviations, and every curve of the class sampled for its
// sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Glass fibre PBT (polymer handbooks): tensile modulus about 3.5 GPa at
// 7.5 %, 5-6 at 15 % and 7-8 at 20 % glass fibre; strength 75-85 MPa at
// 7.5 %, 95-110 at 15 % and 110-130 at 20 %; density 1.36-1.38 at 7.5 %,
// 1.40-1.43 at 15 %, 1.45-1.48 at 20 %; expansion in the flow 3-5e-5 1/K
// at 15 % glass fibre; the strength at 125 C, above the glass transition,
// about 40-50 % of that at 23 C; dielectric constant 3.3-3.8 at 1 MHz.
const Case CASES[] = {
    {13011, "Celanex 2500-6 FC", RHO, 0, -1, 293, 1.305, 0.01},
    {13013, "Celanex 3100-2", E, 0, 0, 293.15, 3.6, 0.1},
    {13013, "Celanex 3100-2", UTS, 0, 0, 293.15, 80, 0.1},
    {13013, "Celanex 3100-2", RHO, 0, -1, 293.15, 1.37, 0.02},
    {13015, "Celanex 3200-2", E, 0, 0, 293.15, 5.6, 0.1},
    {13015, "Celanex 3200-2", MTE, 0, 0, 300, 4e-5, 0.25},
    {13015, "Celanex 3200-2", DK, 0, 0, 1e6, 3.6, 0.1},
    {13016, "Celanex 3201", UTS, 0, 0, 293.15, 103, 0.1},
    {13016, "Celanex 3201", RHO, 0, -1, 293.15, 1.415, 0.02},
    {13017, "Celanex 3202-2 LM", RHO, 0, -1, 293.15, 1.465, 0.02},
    {13017, "Celanex 3202-2 LM", UTS, 0, 0, 296.15, 115, 0.1},
    {13017, "Celanex 3202-2 LM", UTS, 0, 0, 398.15, 52, 0.2},
    // 3126, flame retardant: denser than its 10 % glass fibre alone gives,
    // as flame-retardant grades are (1.4-1.7).
    {13014, "Celanex 3126", RHO, 0, -1, 293.15, 1.55, 0.1},
    // 3100-2's expansion in the flow, 1.3e-4 1/K, above unfilled PBT's
    // 70-100e-6 though 7.5 % glass fibre lowers it: quoted.
    {13013, "Celanex 3100-2", MTE, 0, 0, 300, 6e-5, 0.3, Q},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP17_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(13, PBTsTest::classFamily(17).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP17_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(17).expectSourcesOwnOf(CASES); }

TEST(PBTsP17_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(17).expectNonNegative({RHO, UTS, EL, SS, DK, DF});
}

// The densities and the strength fall, the dL/L, the elongation, the
// stress-strain curves (from 0) and the dissipation factors rise:
// 4 density (2 solid lines, 2 melt constants), 1 strength, 7 dL/L,
// 1 elongation, 5 stress-strain curves and 3 dissipation factors.
TEST(PBTsP17_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 1 + 7 + 1 + 5 + 3,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(17), {{RHO, true, true},
                                                                             {UTS, true, true},
                                                                             {DLL, false, false},
                                                                             {EL, false, true},
                                                                             {SS, false, false},
                                                                             {DF, false, true}}));
}
