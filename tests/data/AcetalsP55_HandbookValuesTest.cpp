// The Hostaform grades of zDefineAcetalsP55 against well-established
// handbook values of POM copolymer: room temperature and the top of the
// expansion range, and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsP51_Support.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3 (filled or modified
// grades to about 1.45), 2.5 to 3.1 GPa, yield 58 to 70 MPa, 95 to
// 130e-6 1/K, the density about 1.3 % lower at 55 C.
const Case CASES[] = {
    {13556, "Hostaform MR130ACS", E, 0, -1, 293.15, 2.9, 0.06},
    {13556, "Hostaform MR130ACS", RHO, 0, -1, 328, 1.395, 0.01},
    {13557, "Hostaform MR130AR", RHO, 0, -1, 293.15, 1.43, 0.02},
    {13557, "Hostaform MR130AR", YS, 0, 0, 293.15, 60, 0.05},
    {13558, "Hostaform MR130HPB", YS, 0, 0, 293.15, 66, 0.08},
    {13558, "Hostaform MR130HPB", FS, 0, -1, 293.15, 85, 0.1},
    {13559, "Hostaform MT2U01", MTE, 0, 0, 310, 1.1e-4, 0.1},
    {13560, "Hostaform MT2U06", E, 0, -1, 293.15, 2.6, 0.08},
    {13561, "Hostaform MT8F01", YS, 0, 0, 293.15, 60, 0.05},
};

}  // namespace

TEST(AcetalsP55_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, AcetalsTest::hostaformFamily().expectAgreeingUnsourced(CASES));
}

// The class's curves: the densities fall staying positive and dL/L rises
// with temperature: 6 densities and 16 dL/L.
TEST(AcetalsP55_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 16, AcetalsTest::expectClassCurveTrends(55, {{RHO, true, true}, {DLL, false, false}}));
}
