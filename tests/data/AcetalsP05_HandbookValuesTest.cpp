// The copolymer Celcon grades of zDefineAcetalsP05 against well-established
// handbook values of POM copolymer: room temperature, 80 C and the melt,
// the supplied curves sampled for sign and every curve of the class for
// its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.5 to 2.9 GPa, Poisson's
// ratio 0.35 to 0.4, yield 60 to 65 MPa at about 10 % strain and about 38
// MPa at 80 C, 100 to 120e-6 1/K; its melt about 1.2 g/cm3, 0.5 to 0.55
// cal/(g K) and 0.0015 to 0.0016 W/(cm K).
const Case CASES[] = {
    {13243, "Celcon M25", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13243, "Celcon M25", RHO, 0, -1, 328, 1.393, 0.01},
    {13243, "Celcon M25", E, 0, -1, 293.15, 2.6, 0.08},
    {13243, "Celcon M25", NU, 0, -1, 293.15, 0.38, 0.06},
    {13243, "Celcon M25", YS, 0, 0, 353.15, 40, 0.12},
    {13243, "Celcon M25", EL, 0, 1, 293.15, 12, 0.15},
    {13243, "Celcon M25", RHO, 1, -1, 445, 1.18, 0.03},
    {13243, "Celcon M25", CP, 1, -1, 445, 0.52, 0.05},
    {13243, "Celcon M25", K, 1, -1, 445, 0.00155, 0.06},
    {13244, "Celcon M25UV", YS, 0, 0, 293.15, 62, 0.05},
    {13244, "Celcon M25UV", CTE, 0, 0, 300, 1.1e-4, 0.1},
    {13245, "Celcon M50", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13245, "Celcon M50", YS, 0, 0, 293.15, 62, 0.05},
    // M25's yield strength over temperature runs a sixth above the grade's
    // own stress-strain peaks and the sister grades' 62 MPa: the data
    // sheet's own curve.
    {13243, "Celcon M25", YS, 0, 0, 293.15, 61, 0.1, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(13, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP05_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(AcetalsP05_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, DIF, YS, EL, MTE, CTE, SS});
}

// The class's curves: the densities and M25's yield strength fall staying
// positive and dL/L rises with temperature: 4 densities (one of the melt),
// 9 dL/L and 1 yield strength (the stress-strain curves yield; their class
// test checks them).
TEST(AcetalsP05_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(4 + 9 + 1,
            AcetalsTest::expectClassCurveTrends(5, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
