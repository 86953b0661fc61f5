// The Celcon grades of zDefineAcetalsP09 against well-established handbook
// values of POM copolymer: room temperature, 55 C and the melt, the
// supplied curves sampled for sign and every curve of the class for its
// trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa in
// tension and flexure, yield 62 to 66 MPa at about 9 % strain, 100 to
// 120e-6 1/K; its melt about 1.2 g/cm3 and 0.5 to 0.55 cal/(g K).
const Case CASES[] = {
    {13253, "Celcon M90UV", RHO, 0, -1, 293.15, 1.41, 0.01}, {13253, "Celcon M90UV", E, 0, -1, 293.15, 2.7, 0.06},
    {13253, "Celcon M90UV", YS, 0, 0, 293.15, 64, 0.05},     {13254, "Celcon M140", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13254, "Celcon M140", RHO, 0, -1, 328, 1.395, 0.01},    {13254, "Celcon M140", E, 0, -1, 293.15, 2.8, 0.06},
    {13254, "Celcon M140", FM, 0, -1, 293.15, 2.6, 0.06},    {13254, "Celcon M140", RHO, 1, -1, 445, 1.18, 0.03},
    {13254, "Celcon M140", CP, 1, -1, 445, 0.52, 0.05},
};

}  // namespace

TEST(AcetalsP09_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP09_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, DIF, MTE, CTE, SS});
}

// The class's curves: the densities fall staying positive and dL/L rises
// with temperature: 3 densities (one of the melt) and 6 dL/L (the
// stress-strain curve yields; the class test checks it).
TEST(AcetalsP09_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 6, AcetalsTest::expectClassCurveTrends(9, {{RHO, true, true}, {DLL, false, false}}));
}
