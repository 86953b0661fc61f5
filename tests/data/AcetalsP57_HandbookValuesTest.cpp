// The Hostaform grades of zDefineAcetalsP57 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the creep
// at 23 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.8 to 3.1 GPa, yield
// 60 to 70 MPa and about 40 MPa at 80 C, 110 to 120e-6 1/K; in tension
// at 23 C under 10 MPa a creep modulus of about 2.4 GPa after 1 h falling
// to about 1.2 GPa after 10,000 h.
const Case CASES[] = {
    {13569, "Hostaform MT12R01 ECO-B", E, 0, -1, 293.15, 2.9, 0.05},
    {13570, "Hostaform MT12U01", YS, 0, 0, 296.15, 66, 0.08},
    {13570, "Hostaform MT12U01", YS, 0, 0, 353.15, 40, 0.12},
    {13570, "Hostaform MT12U01", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13572, "Hostaform MT12U03", E, 0, -1, 293.15, 3.0, 0.06},
    {13572, "Hostaform MT12U03", MTE, 0, 0, 310, 1.2e-4, 0.1},
    {13572, "Hostaform MT12U03", CM, 0, 1, 1, 2.4, 0.1},
    {13572, "Hostaform MT12U03", CM, 0, 1, 10000, 1.2, 0.15},
};

}  // namespace

TEST(AcetalsP57_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities, yield strengths, creep moduli and
// creep strengths fall staying positive and dL/L rises with temperature:
// 4 densities, 4 dL/L, 3 yield strengths, 6 creep moduli and 5 creep
// strengths.
TEST(AcetalsP57_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 4 + 3 + 6 + 5,
            AcetalsTest::expectClassCurveTrends(
                57, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}, {CM, true, true}, {CS, true, true}}));
}
