// Celcon M90 ECO-B and M90-34 of zDefineAcetalsP07 against well-established
// handbook values of POM copolymer: room temperature and 80 C, the supplied
// curves sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.5 to 2.9 GPa, yield
// 62 to 70 MPa at room temperature and about 40 MPa at 80 C, elongation
// at yield about 10 %, 110 to 120e-6 1/K.
const Case CASES[] = {
    {13246, "Celcon M90 ECO-B", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13246, "Celcon M90 ECO-B", E, 0, -1, 293.15, 2.8, 0.05},
    {13246, "Celcon M90 ECO-B", YS, 0, 0, 293.15, 64, 0.06},
    {13246, "Celcon M90 ECO-B", CTE, 0, 1, 300, 1.15e-4, 0.06},
    {13247, "Celcon M90-34", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13247, "Celcon M90-34", E, 0, -1, 293.15, 2.6, 0.06},
    {13247, "Celcon M90-34", YS, 0, 0, 293.15, 66, 0.08},
    {13247, "Celcon M90-34", YS, 0, 0, 353.15, 40, 0.1},
    {13247, "Celcon M90-34", EL, 0, 1, 293.15, 10, 0.1},
};

}  // namespace

TEST(AcetalsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(9, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP07_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, DIF, YS, EL, MTE, CTE, SS, CM, IC, CS});
}

// The class's curves: the densities, the yield strengths, creep moduli and
// creep strengths fall staying positive, dL/L rises with temperature and
// the isochronous stress with strain: 2 densities, 3 dL/L, 2 yield
// strengths, 9 creep-modulus, 10 isochronous and 9 creep-strength curves
// (the stress-strain curves yield; the class test checks them).
TEST(AcetalsP07_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 3 + 2 + 9 + 10 + 9, AcetalsTest::expectClassCurveTrends(7, {{RHO, true, true},
                                                                            {DLL, false, false},
                                                                            {YS, true, true},
                                                                            {CM, true, true},
                                                                            {IC, false, false},
                                                                            {CS, true, true}}));
}
