// zDefinePBTsP02 against well-established handbook values of unfilled
// PBT, the sources' own deviations, and every curve of the class sampled
// for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3, 2.3-2.8 GPa, yield 50-60 MPa, volume
// resistivity about 1e13-1e14 ohm-m, dissipation factor 0.001-0.02; its
// yield stress falls steeply above the glass transition, to about half at
// 60 C and under a third at 120 C.
const Case CASES[] = {
    {9861, "Celanex 1700 A", RHO, 0, -1, 293, 1.305, 0.01},
    {9861, "Celanex 1700 A", E, 0, 0, 293.15, 2.55, 0.1},
    {9861, "Celanex 1700 A", YS, 0, 0, 293.15, 55, 0.1},
    {9861, "Celanex 1700 A", RES, 0, -1, 293.15, 3e13, 0.7},
    {9861, "Celanex 1700 A", DF, 0, 0, 100, 0.002, 0.5},
    {9861, "Celanex 1700 A", SS, 0, 0, 0.032, 55, 0.05},
    {9861, "Celanex 1700 A", SS, 0, 1, 0.194, 27, 0.1},
    {9861, "Celanex 1700 A", SS, 0, 2, 0.246, 17, 0.1},
    {12972, "Celanex 1700 FC", YS, 0, 0, 296.15, 55, 0.05},
    {12972, "Celanex 1700 FC", YS, 0, 0, 333.15, 27, 0.1},
    {12972, "Celanex 1700 FC", YS, 0, 0, 393.15, 17, 0.1},
    {12972, "Celanex 1700 FC", RES, 0, 0, 293.15, 3e13, 0.7},
    {12973, "Celanex 2000 FC", RHO, 0, -1, 293, 1.305, 0.01},
    {12973, "Celanex 2000 FC", E, 0, 0, 293.15, 2.55, 0.1},
    {12973, "Celanex 2000 FC", DF, 0, 0, 100, 0.002, 0.5},
    {12974, "Celanex 2000-K", E, 0, 0, 293.15, 2.55, 0.1},
    {12974, "Celanex 2000-K", YS, 0, 0, 293.15, 55, 0.1},
    // The data sheet's expansion in the flow, 1.1e-4 1/K, and permittivity,
    // 4.0 at 100 Hz, are its own: quoted.
    {12972, "Celanex 1700 FC", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    {12973, "Celanex 2000 FC", DK, 0, 0, 100, 3.2, 0.05, Q},
};

}  // namespace

TEST(PBTsP02_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(17, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP02_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP02_HandbookValues, SuppliedCurvesArePositive) { PBTsTest::classFamily(2).expectNonNegative({SS, YS}); }

// Every curve of the class over its x axis: density, yield strength and
// permittivity fall, dL/L rises with temperature and the tensile stress,
// to the yield, with strain: 12 dL/L, 4 density, 4 permittivity curves, 6
// stress-strain curves and 1700 FC's yield strength curve.
TEST(PBTsP02_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(12 + 4 + 4 + 6 + 1,
            PolymerGradesTest::expectCurveTrends(
                PBTsTest::classFamily(2),
                {{RHO, true, true}, {YS, true, true}, {DK, true, true}, {DLL, false, false}, {SS, false, false}}));
}
