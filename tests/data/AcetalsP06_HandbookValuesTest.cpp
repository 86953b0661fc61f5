// Celcon M90 of zDefineAcetalsP06 against well-established handbook values
// of POM copolymer: room temperature, 80 C and the melt, the supplied
// curves sampled for sign and every curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.7 to 2.9 GPa, Poisson's
// ratio 0.35 to 0.4, yield 62 to 66 MPa at room temperature and about 40
// MPa at 80 C, elongation at yield about 9 %, 110 to 120e-6 1/K, volume
// resistivity about 1e13 ohm-m; its melt about 1.2 g/cm3 and 0.0015 W/(cm
// K); its tensile creep modulus at 23 C under 10 MPa about 2.3 GPa after
// an hour and 1.0 to 1.2 GPa after 10,000 h.
const Case CASES[] = {
    {13260, "Celcon M90", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13260, "Celcon M90", RHO, 0, -1, 328, 1.393, 0.01},
    {13260, "Celcon M90", E, 0, -1, 293.15, 2.8, 0.05},
    {13260, "Celcon M90", NU, 0, -1, 293.15, 0.38, 0.06},
    {13260, "Celcon M90", YS, 0, 0, 293.15, 64, 0.06},
    {13260, "Celcon M90", YS, 0, 0, 353.15, 40, 0.12},
    {13260, "Celcon M90", CTE, 0, 2, 300, 1.15e-4, 0.06},
    {13260, "Celcon M90", RHO, 1, -1, 445, 1.18, 0.03},
    {13260, "Celcon M90", K, 1, -1, 445, 0.00155, 0.06},
    {13260, "Celcon M90", CM, 0, 1, 1, 2.3, 0.08},
    {13260, "Celcon M90", CM, 0, 1, 10000, 1.1, 0.12},
    // The elongation at yield over temperature gives 5.2 % at 20 C, below
    // the 7 % at which the grade's own stress-strain curve at 23 C peaks:
    // the data sheet's own curve.
    {13260, "Celcon M90", EL, 0, 1, 293.15, 9, 0.15, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP06_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(AcetalsP06_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, DIF, YS, EL, MTE, CTE, SS, CM, IC, CS});
}

// The class's curves: the densities, the yield strength, creep moduli and
// creep strengths fall staying positive, dL/L rises with temperature and
// the isochronous stress with strain: 2 densities, 3 dL/L, 1 yield
// strength, 9 creep-modulus, 10 isochronous and 9 creep-strength curves
// (the stress-strain curves yield; the class test checks them).
TEST(AcetalsP06_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 3 + 1 + 9 + 10 + 9, AcetalsTest::expectClassCurveTrends(6, {{RHO, true, true},
                                                                            {DLL, false, false},
                                                                            {YS, true, true},
                                                                            {CM, true, true},
                                                                            {IC, false, false},
                                                                            {CS, true, true}}));
}
