// zDefinePBTsP14 against well-established handbook values of unfilled PBT:
// room temperature, above the glass transition and the melt, the data
// sheet's own deviations, and every curve of the class sampled for its
// sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

constexpr int AV = P::APPARENT_VISCOSITY;

// Unfilled PBT (polymer handbooks): 1.30-1.31 g/cm3, tensile modulus
// 2.3-2.8 GPa, yield strength 50-60 MPa at room temperature and about 35
// at 60 C, at its glass transition; dissipation factor about 0.02 at
// 1 MHz; volume resistivity about 1e13-1e14 ohm-m; melt viscosity about
// 150-350 Pa-s at 1000 1/s and 250 C.
const Case CASES[] = {
    {13005, "Celanex 2401 MT", RHO, 0, -1, 293, 1.305, 0.01},
    {13005, "Celanex 2401 MT", E, 0, 0, 293.15, 2.55, 0.1},
    {13005, "Celanex 2401 MT", YS, 0, 0, 296.15, 55, 0.1},
    {13005, "Celanex 2401 MT", YS, 0, 0, 333.15, 35, 0.15},
    {13005, "Celanex 2401 MT", RES, 0, 0, 293.15, 3e13, 0.7},
    {13005, "Celanex 2401 MT", DF, 0, 0, 1e6, 0.015, 0.5},
    {13005, "Celanex 2401 MT", AV, 1, 0, 1000, 250, 0.4},
    {13006, "Celanex 2402 MT", E, 0, 0, 293.15, 2.55, 0.1},
    {13006, "Celanex 2402 MT", YS, 0, 0, 293.15, 55, 0.1},
    {13006, "Celanex 2402 MT", AV, 1, 0, 1000, 250, 0.4},
    {13008, "Celanex 2404 MT", E, 0, 0, 293.15, 2.55, 0.1},
    {13008, "Celanex 2404 MT", YS, 0, 0, 293.15, 55, 0.1},
    // The data sheet's expansion in the flow, 1.1e-4 1/K, above the
    // handbooks' 70-100e-6, as 1401 A's; its permittivity 4.0 at 100 Hz
    // above their 3.1-3.3; 2404 MT's density 1.34 g/cm3 above the
    // unfilled polymer's (a single value, stated): the data sheet's own.
    {13005, "Celanex 2401 MT", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    {13005, "Celanex 2401 MT", DK, 0, 0, 100, 3.2, 0.05, Q},
    {13008, "Celanex 2404 MT", RHO, 0, -1, 293.15, 1.305, 0.01, S},
};

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP14_HandbookValues, RoomTemperatureAndMeltValuesAgree) {
  EXPECT_EQ(12, PBTsTest::classFamily(14).expectAgreeingUnsourced(CASES));
}

TEST(PBTsP14_HandbookValues, DeviationsAreTheSourcesOwn) { PBTsTest::classFamily(14).expectSourcesOwnOf(CASES); }

TEST(PBTsP14_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(14).expectNonNegative({RHO, YS, SS, AV, DK, DF});
}

// Every curve of the class over its x axis: yield strength, density, melt
// viscosity and permittivity fall, dL/L and dissipation factor rise.  The
// stress-strain curves, which ease past their yield as the data sheet's
// at 23 C does, are left to the class's own test.  2 yield-strength,
// 4 dL/L, 4 density, 6 + 3 + 3 viscosity (2402 MT's twin with it),
// 2 permittivity and 2 dissipation-factor curves.
TEST(PBTsP14_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(2 + 4 + 4 + 9 + 2 + 2,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(14), {{YS, true, true},
                                                                             {DLL, false, false},
                                                                             {RHO, true, true},
                                                                             {AV, true, true},
                                                                             {DK, true, true},
                                                                             {DF, false, true}}));
}
