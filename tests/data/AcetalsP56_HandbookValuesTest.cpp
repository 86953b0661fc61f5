// The Hostaform grades of zDefineAcetalsP56 against well-established
// handbook values of POM copolymer: room temperature, -40 and 80 C, and
// every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa,
// Poisson's ratio 0.35 to 0.4, yield 60 to 66 MPa, about 95 to 100 MPa at
// -40 C and about 40 MPa at 80 C, elongation at break 25 to 40 %, 100 to
// 120e-6 1/K.
const Case CASES[] = {
    {13562, "Hostaform MT8F01 ECO-B", YS, 0, 0, 293.15, 60, 0.05},
    {13563, "Hostaform MT8R02", NU, 0, -1, 293.15, 0.38, 0.05},
    {13563, "Hostaform MT8R02", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13564, "Hostaform MT8U01", YS, 0, 0, 296.15, 64, 0.08},
    {13564, "Hostaform MT8U01", YS, 0, 0, 233.15, 98, 0.06},
    {13564, "Hostaform MT8U01", YS, 0, 0, 353.15, 40, 0.1},
    {13564, "Hostaform MT8U01", EL, 0, 0, 296.15, 30, 0.25},
    {13566, "Hostaform MT8U05", E, 0, -1, 293.15, 2.8, 0.05},
    {13568, "Hostaform MT12R01", MTE, 0, 0, 310, 1.1e-4, 0.1},
    {13568, "Hostaform MT12R01", RHO, 0, -1, 293.15, 1.41, 0.01},
};

}  // namespace

TEST(AcetalsP56_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities and yield strengths fall staying
// positive and dL/L rises with temperature: 6 densities, 8 dL/L and 2
// yield strengths.
TEST(AcetalsP56_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 8 + 2,
            AcetalsTest::expectClassCurveTrends(56, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
