// zDefinePBTsP05 against well-established handbook values of unfilled
// PBT, solid and molten, the sources' own deviations, and every curve of
// the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3, 2.3-2.8 GPa, yield 50-60 MPa, volume
// resistivity about 1e13-1e14 ohm-m, dissipation factor 0.001-0.02; the
// melt about 1.1 g/cm3, 0.2 W/m-K and 2.0 J/g-K above 230 C, of a
// viscosity of 100-400 Pa-s at 100-1000 1/s and 250-270 C.
const Case CASES[] = {
    {12978, "Celanex 2002-3", RHO, 0, -1, 293, 1.305, 0.01},
    {12978, "Celanex 2002-3", E, 0, 0, 293.15, 2.55, 0.1},
    {12979, "Celanex 2002-9", YS, 0, 0, 293.15, 55, 0.1},
    {12979, "Celanex 2002-9", RES, 0, 0, 293.15, 3e13, 0.7},
    {12979, "Celanex 2002-9", RHO, 1, -1, 500, 1.11, 0.05},
    {12979, "Celanex 2002-9", K, 1, -1, 500, 0.0018, 0.35},
    {12979, "Celanex 2002-9", CP, 1, -1, 500, 2.0 / 4.184, 0.1},
    {12979, "Celanex 2002-9", P::APPARENT_VISCOSITY, 1, 0, 1000, 250, 0.5},
    {12979, "Celanex 2002-9", P::APPARENT_VISCOSITY, 1, 2, 1000, 150, 0.5},
    {12979, "Celanex 2002-9", DF, 0, 0, 1e4, 0.005, 0.7},
    {9878, "Celanex 2003 HR", RHO, 0, -1, 293, 1.305, 0.01},
    {9878, "Celanex 2003 HR", E, 0, 0, 293.15, 2.55, 0.1},
    {9878, "Celanex 2003 HR", RES, 0, -1, 293.15, 3e13, 0.7},
    {9878, "Celanex 2003 HR", DK, 0, 0, 1e4, 3.2, 0.05},
    {9878, "Celanex 2003 HR", SS, 0, 0, 0.037, 58, 0.1},
    {12982, "Celanex 2003-2", E, 0, 0, 293.15, 2.55, 0.1},
    {12983, "Celanex 2003-5", RHO, 0, -1, 293, 1.305, 0.01},
    {12984, "Celanex 2003-5 FC", YS, 0, 0, 293.15, 60, 0.1},
    // 2002-3's resistivity, 1e15 ohm-m, and its expansion in the flow,
    // 1.3e-4 1/K, are the data sheet's own.
    {12978, "Celanex 2002-3", RES, 0, -1, 293.15, 3e13, 0.7, S},
    {12978, "Celanex 2002-3", MTE, 0, 0, 300, 85e-6, 0.2, Q},
};

}  // namespace

TEST(PBTsP05_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(18, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP05_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP05_HandbookValues, SuppliedCurvesArePositive) {
  PBTsTest::classFamily(5).expectNonNegative({P::APPARENT_VISCOSITY});
}

// Every curve of the class over its x axis: density, permittivity and melt
// viscosity fall, dL/L rises with temperature and the tensile stress with
// strain.  Exempted, as their sources give them: 2003 HR's permittivity,
// rising from 3.1 to 3.2, and its stress-strain curve past the yield.  10
// dL/L curves, 6 solid densities and the melt's constant, 2 permittivity,
// 3 melt viscosity curves and 2003-2's stress-strain curve.
TEST(PBTsP05_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{9878, DK, 0, 0}, {9878, SS, 0, 0}};
  EXPECT_EQ(10 + 7 + 2 + 3 + 1, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(5),
                                                                     {{RHO, true, true},
                                                                      {DK, true, true},
                                                                      {P::APPARENT_VISCOSITY, true, true},
                                                                      {DLL, false, false},
                                                                      {SS, false, false}},
                                                                     exempted));
}
