// zDefinePBTsP19 against well-established handbook values of 30 % glass
// fibre PBT (Celanex 3300 to 3300-2 LM): room temperature, -40 and 120 to
// 150 C, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 30 % glass fibre PBT (polymer handbooks): tensile modulus 9.5-10.5 GPa,
// strength 130-145 MPa at 23 C, about 170 MPa at 2 % strain at -40 C and
// 60-70 MPa at 120 C, 45-55 at 150 C; elongation at break 2-3 %; density
// 1.52-1.55 g/cm3; expansion in the flow 2-3e-5 1/K; volume resistivity
// about 1e13-1e14 ohm-m; permittivity 3.7-4.0 at 1 MHz.
const Case CASES[] = {
    {3355, "Celanex 3300", E, 0, 0, 293.15, 10, 0.1},
    {3355, "Celanex 3300", UTS, 0, 0, 296.15, 140, 0.1},
    {3355, "Celanex 3300", UTS, 0, 0, 393.15, 65, 0.15},
    {3355, "Celanex 3300", EL, 0, 0, 296.15, 2.5, 0.2},
    {3355, "Celanex 3300", RHO, 0, -1, 293, 1.535, 0.02},
    {3355, "Celanex 3300", MTE, 0, 0, 300, 2.5e-5, 0.25},
    {3355, "Celanex 3300", RES, 0, -1, 293.15, 3e13, 0.7},
    {3355, "Celanex 3300", SS, 0, 0, 0.02, 170, 0.15},
    {3355, "Celanex 3300", DK, 0, 0, 1e6, 3.85, 0.1},
    {13019, "Celanex 3300-2", E, 0, 0, 293.15, 10, 0.1},
    {13019, "Celanex 3300-2", UTS, 0, 0, 296.15, 140, 0.1},
    {13019, "Celanex 3300-2", UTS, 0, 0, 423.15, 50, 0.2},
    {13019, "Celanex 3300-2", SS, 0, 5, 0.02, 45, 0.2},
    {13020, "Celanex 3300-2 FC", E, 0, 0, 293.15, 10, 0.1},
    {13020, "Celanex 3300-2 FC", UTS, 0, 0, 293.15, 140, 0.1},
    {13021, "Celanex 3300-2 LM", RHO, 0, -1, 328.16, 1.52, 0.02},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP19_HandbookValues, RoomTemperatureAndHotValuesAgree) {
  EXPECT_EQ(16, PBTsTest::classFamily(19).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP19_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(19).expectNonNegative({UTS, EL, SS});
}

// The densities and the strengths fall, the dL/L, 3300-2's elongation, the
// stress-strain curves (from 0) and the dissipation factors rise:
// 4 density, 2 strength, 12 dL/L, 1 elongation, 12 stress-strain curves
// and 3 dissipation factors.  3300's elongation follows the end strains of
// the manual's curves, 2.5 % at -40 C falling to 2.3 % at 23 C and 4.3 %
// at 120 C after 4.5 % at 100 C (its class test checks it).
TEST(PBTsP19_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 2 + 12 + 1 + 12 + 3,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(19),
                                                 {{RHO, true, true},
                                                  {UTS, true, true},
                                                  {DLL, false, false},
                                                  {EL, false, true},
                                                  {SS, false, false},
                                                  {DF, false, true}},
                                                 {{3355, EL, 0, 0}}));
}
