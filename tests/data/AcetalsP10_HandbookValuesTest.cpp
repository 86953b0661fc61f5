// The Celcon grades of zDefineAcetalsP10 against well-established handbook
// values of unfilled and mineral-filled POM copolymer: room temperature,
// 55 to 85 C and the melt, the supplied curves sampled for sign and every
// curve of the class for its trend.
#include <gtest/gtest.h>

#include "data/AcetalsTestSupport.h"
#include "data/HandbookCheckSupport.h"

namespace {

using namespace AcetalsTest::Handbook;
using HandbookCheck::Source;

// POM copolymer (plastics handbooks): 1.41 g/cm3, 2.6 to 2.9 GPa, Poisson's
// ratio 0.35 to 0.41, yield 62 to 68 MPa and about 40 MPa at 85 C,
// elongation at yield 8 to 10 %, 100 to 120e-6 1/K; its melt about 1.16 to
// 1.2 g/cm3.  25 % mineral-filled POM: 3 to 3.5 GPa, 55 to 60 MPa, 1.5 to
// 1.6 g/cm3.
const Case CASES[] = {
    {13255, "Celcon M140-L1", RHO, 0, -1, 293.15, 1.41, 0.01},
    {13255, "Celcon M140-L1", NU, 0, -1, 293.15, 0.38, 0.06},
    {13255, "Celcon M140-L1", RHO, 1, -1, 445, 1.18, 0.03},
    {13256, "Celcon M270", E, 0, -1, 293.15, 2.8, 0.05},
    {13256, "Celcon M270", YS, 0, 0, 293.15, 66, 0.1},
    {13256, "Celcon M270", YS, 0, 0, 358.15, 40, 0.12},
    {13256, "Celcon M270", RHO, 0, -1, 328, 1.393, 0.01},
    {13257, "Celcon M270UV", YS, 0, 0, 293.15, 66, 0.05},
    {13258, "Celcon M450", E, 0, -1, 293.15, 2.9, 0.05},
    {13259, "Celcon MC90", E, 0, -1, 293.15, 3.1, 0.08},
    {13259, "Celcon MC90", YS, 0, 0, 293.15, 57, 0.06},
    // The elongation at yield of M270 over temperature gives 6 % at 20 C,
    // below the 8 to 9 % of the other grades; the density of MC90, 1.48
    // g/cm3 lies below what 25 % mineral in POM gives: the data sheets'
    // own.
    {13256, "Celcon M270", EL, 0, 1, 293.15, 8.5, 0.15, Source::QUOTED},
    {13259, "Celcon MC90", RHO, 0, -1, 293.15, 1.58, 0.04, Source::QUOTED},
};

}  // namespace

TEST(AcetalsP10_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, grades().expectAgreeingUnsourced(CASES));
}

TEST(AcetalsP10_HandbookValues, TheSourcesOwnDeviations) { grades().expectSourcesOwnOf(CASES); }

TEST(AcetalsP10_HandbookValues, SuppliedCurvesArePositive) {
  grades().expectNonNegative({RHO, K, CP, DIF, YS, EL, MTE, CTE, SS});
}

// The class's curves: the densities and M270's yield strength fall
// staying positive and dL/L rises with temperature: 6 densities (two of
// the melt), 12 dL/L and 1 yield strength (the stress-strain curves
// yield; the class test checks them).
TEST(AcetalsP10_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 12 + 1,
            AcetalsTest::expectClassCurveTrends(10, {{RHO, true, true}, {DLL, false, false}, {YS, true, true}}));
}
