// The Celcon grades of zDefineAcetalsP13 against well-established handbook
// values of POM copolymer: room temperature and 80 C, the supplied curves
// sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa,
// Poisson's ratio 0.38 to 0.42, yield 60 to 70 MPa and about 45 MPa at
// 80 C, elongation at yield about 10 %, 100 to 110e-6 1/K.
const Case CASES[] = {
    {13270, "Celcon WR25Z", RHO, 0, -1, 293.15, 1.41, 0.01}, {13270, "Celcon WR25Z", E, 0, -1, 293.15, 2.7, 0.05},
    {13270, "Celcon WR25Z", YS, 0, 0, 293.15, 62, 0.05},     {13271, "Celcon WR90Z", RHO, 0, -1, 328, 1.395, 0.01},
    {13271, "Celcon WR90Z", NU, 0, -1, 293.15, 0.4, 0.06},   {13271, "Celcon WR90Z", YS, 0, 0, 353.15, 45, 0.12},
    {13271, "Celcon WR90Z", EL, 0, 1, 293.15, 10, 0.12},     {13271, "Celcon WR90Z", CTE, 0, 2, 300, 1.05e-4, 0.06},
};

}  // namespace

TEST(AcetalsP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(8, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP13_HandbookValues, SuppliedCurvesArePositive) { grades().expectNonNegative({RHO, YS, EL, MTE, CTE, SS}); }

// The class's curves: the densities and WR90Z's yield strength fall
// staying positive and dL/L rises with temperature: 2 densities, 6 dL/L
// and 1 yield strength (the stress-strain curves yield; the class test
// checks them).
TEST(AcetalsP13_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 6 + 1,
            AcetalsTest::expectClassCurveTrends(13, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
