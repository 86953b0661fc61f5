// The Hostaform grades of zDefineAcetalsP58 against well-established
// handbook values of POM copolymer and its PTFE lubricated grades: room
// temperature and 80 C, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 3.1 GPa,
// Poisson's ratio about 0.35 to 0.4, yield 58 to 67 MPa and about 35 to 40
// MPa at 80 C, 110 to 130e-6 1/K; with a little PTFE somewhat denser, 1.42
// to 1.45 g/cm3; the lubricated SlideX grades about 1.40.
const Case CASES[] = {
    {13573, "Hostaform MT12U03 ECO-B", E, 0, -1, 293.15, 3.0, 0.06},
    {13574, "Hostaform MT24F01", RHO, 0, -1, 293.15, 1.43, 0.02},
    {13574, "Hostaform MT24F01", NU, 0, -1, 293.15, 0.38, 0.05},
    {13574, "Hostaform MT24F01", YS, 0, 0, 293.15, 60, 0.05},
    {13575, "Hostaform MT24U01", YS, 0, 0, 296.15, 65, 0.06},
    {13575, "Hostaform MT24U01", YS, 0, 0, 353.15, 40, 0.15},
    {13575, "Hostaform MT24U01", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13577, "Hostaform MT SlideX 1203", YS, 0, 0, 296.15, 60, 0.1},
    {13577, "Hostaform MT SlideX 1203", MTE, 0, 2, 310, 1.2e-4, 0.1},
};

}  // namespace

TEST(AcetalsP58_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 4 densities, 6 dL/L and 4
// yield strengths.
TEST(AcetalsP58_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 6 + 4,
            AcetalsTest::expectClassCurveTrends(58, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
