// zDefinePBTsP04 against well-established handbook values of unfilled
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
// yield stress near 80 MPa at -40 C, half the room temperature value at
// 60 C, a third at 120 C; melt viscosity of a standard-flow grade about
// 100-300 Pa-s at 1000 1/s and 260 C.
const Case CASES[] = {
    {3357, "Celanex 2002-2", RHO, 0, -1, 293, 1.305, 0.01},
    {3357, "Celanex 2002-2", E, 0, 0, 293.15, 2.55, 0.1},
    {3357, "Celanex 2002-2", YS, 0, 0, 293.15, 55, 0.1},
    {3357, "Celanex 2002-2", RES, 0, -1, 293.15, 3e13, 0.7},
    {3357, "Celanex 2002-2", SS, 0, 0, 0.061, 78, 0.1},
    {3357, "Celanex 2002-2", SS, 0, 2, 0.035, 58, 0.1},
    {3357, "Celanex 2002-2", SS, 0, 3, 0.18, 28, 0.15},
    {3357, "Celanex 2002-2", SS, 0, 5, 0.21, 17, 0.15},
    {3357, "Celanex 2002-2", P::APPARENT_VISCOSITY, 1, 1, 1000, 180, 0.5},
    {12976, "Celanex 2002-2 FC", YS, 0, 0, 296.15, 55, 0.05},
    {12976, "Celanex 2002-2 FC", YS, 0, 0, 333.15, 30, 0.15},
    {12976, "Celanex 2002-2 FC", YS, 0, 0, 393.15, 18, 0.15},
    {12976, "Celanex 2002-2 FC", DF, 0, 0, 1e4, 0.005, 0.7},
    {12977, "Celanex 2002-2 UV", RHO, 0, -1, 293, 1.305, 0.01},
    {12977, "Celanex 2002-2 UV", E, 0, 0, 293.15, 2.55, 0.1},
    // The data sheet's expansion across the flow, 1.27e-4 1/K, and its
    // permittivity, 4.0 at 100 Hz, are its own: quoted.
    {3357, "Celanex 2002-2", MTE, 0, 1, 300, 85e-6, 0.2, Q},
    {12977, "Celanex 2002-2 UV", DK, 0, 0, 100, 3.2, 0.05, Q},
};

}  // namespace

TEST(PBTsP04_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP04_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP04_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(4).expectNonNegative({SS, YS, P::APPARENT_VISCOSITY});
}

// Every curve of the class over its x axis: density, yield strength,
// permittivity and melt viscosity fall, dL/L rises with temperature and
// the tensile stress with strain.  Exempted: 2002-2's curves at -40, 0 and
// 23 C, which pass their yield and ease as the neck draws.  9 dL/L, 3
// density, 3 permittivity, 6 melt viscosity and 6 stress-strain curves and
// 2002-2 FC's yield strength curve.
TEST(PBTsP04_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {3357, SS, 0, 0}, {3357, SS, 0, 1}, {3357, SS, 0, 2}};
  EXPECT_EQ(9 + 3 + 3 + 6 + 6 + 1, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(4),
                                                                        {{RHO, true, true},
                                                                         {YS, true, true},
                                                                         {DK, true, true},
                                                                         {P::APPARENT_VISCOSITY, true, true},
                                                                         {DLL, false, false},
                                                                         {SS, false, false}},
                                                                        exempted));
}
