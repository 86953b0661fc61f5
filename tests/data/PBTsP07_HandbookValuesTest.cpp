// zDefinePBTsP07 against well-established handbook values of unfilled,
// flame-retardant and 10 % glass fibre PBT, the sources' own deviations,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3, 2.3-2.8 GPa, yield 50-60 MPa, volume
// resistivity about 1e13-1e14 ohm-m, dissipation factor 0.001-0.02.
// Flame-retardant unfilled PBT: about 1.4-1.45 g/cm3.  10 % glass fibre
// PBT: about 1.38 g/cm3, 4.5-5 GPa, 90 MPa, expansion in the flow about
// 50-60e-6 1/K; PBT's melt about 1.1-1.17 g/cm3, 0.2 W/m-K and 2.0 J/g-K.
const Case CASES[] = {
    {12988, "Celanex 2008 FC", RHO, 0, -1, 293, 1.305, 0.01},
    {12988, "Celanex 2008 FC", E, 0, 0, 293.15, 2.55, 0.1},
    {12988, "Celanex 2008 FC", UTS, 0, 0, 293.15, 55, 0.1},
    {12988, "Celanex 2008 FC", DK, 0, 0, 1e4, 3.2, 0.05},
    {9864, "Celanex 2016", RHO, 0, -1, 293, 1.42, 0.03},
    {9864, "Celanex 2016", YS, 0, 0, 293.15, 55, 0.1},
    {9864, "Celanex 2016", RES, 0, -1, 293.15, 3e13, 0.7},
    {9864, "Celanex 2016", DF, 0, 0, 1e4, 0.01, 0.6},
    {12989, "Celanex 2104 UV", E, 0, 0, 293.15, 2.3, 0.1},
    {12989, "Celanex 2104 UV", DF, 0, 0, 1e4, 0.01, 0.6},
    {12990, "Celanex 2300 GV1/10", RHO, 0, -1, 293.15, 1.38, 0.02},
    {12990, "Celanex 2300 GV1/10", E, 0, 0, 293.15, 4.7, 0.1},
    {12990, "Celanex 2300 GV1/10", UTS, 0, 0, 293.15, 90, 0.1},
    {12990, "Celanex 2300 GV1/10", MTE, 0, 0, 300, 55e-6, 0.15},
    {12990, "Celanex 2300 GV1/10", RHO, 1, -1, 500, 1.15, 0.05},
    {12990, "Celanex 2300 GV1/10", CP, 1, -1, 500, 1.9 / 4.184, 0.1},
    // 2104 UV's density, 1.26 g/cm3, and yield strength, 46 MPa, and 2016's
    // modulus in the flow at 23 C, 4.9 GPa from the origin of its curve,
    // are the data sheet's own.
    {12989, "Celanex 2104 UV", RHO, 0, -1, 293.15, 1.305, 0.01, S},
    {12989, "Celanex 2104 UV", YS, 0, 0, 293.15, 55, 0.1, S},
};

}  // namespace

TEST(PBTsP07_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(16, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP07_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP07_HandbookValues, SuppliedCurvesArePositive) { PBTsTest::classFamily(7).expectNonNegative({SS}); }

// Every curve of the class over its x axis: density and permittivity
// fall, dL/L rises with temperature and the tensile stress with strain.
// Exempted: the curves that pass their yield before fracture, 2016's at
// 60 C and 2104 UV's.  7 dL/L, 2 solid and 1 melt density, 3 permittivity
// and 3 stress-strain curves.
TEST(PBTsP07_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{9864, SS, 0, 1}, {12989, SS, 0, 0}};
  EXPECT_EQ(7 + 3 + 3 + 3,
            PolymerGradesTest::expectCurveTrends(
                PBTsTest::classFamily(7),
                {{RHO, true, true}, {DK, true, true}, {DLL, false, false}, {SS, false, false}}, exempted));
}
