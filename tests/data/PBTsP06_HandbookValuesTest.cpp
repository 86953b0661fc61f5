// zDefinePBTsP06 against well-established handbook values of unfilled
// PBT, the sources' own deviations, and every curve of the class sampled
// for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3, 2.3-2.8 GPa, yield 50-60 MPa, permittivity
// 3.1-3.3 and dissipation factor 0.001-0.02 at room temperature, volume
// resistivity about 1e13-1e14 ohm-m; its strength about 75 MPa at -30 C
// and, above the glass transition, about 25 MPa at 85 C.
const Case CASES[] = {
    {12985, "Celanex 2004-2", RHO, 0, -1, 293, 1.305, 0.01},
    {12985, "Celanex 2004-2", E, 0, 0, 293.15, 2.55, 0.1},
    {12985, "Celanex 2004-2", YS, 0, 0, 296.15, 55, 0.1},
    {12985, "Celanex 2004-2", UTS, 0, 0, 243.15, 75, 0.1},
    {12985, "Celanex 2004-2", UTS, 0, 0, 358.15, 25, 0.15},
    {12985, "Celanex 2004-2", RES, 0, 0, 293.15, 3e13, 0.7},
    {12985, "Celanex 2004-2", DF, 0, 0, 1e4, 0.008, 0.6},
    {12986, "Celanex 2004-2 T", RHO, 0, -1, 293, 1.305, 0.01},
    {12986, "Celanex 2004-2 T", YS, 0, 0, 293.15, 55, 0.1},
    {9863, "Celanex 2008", RHO, 0, -1, 293, 1.305, 0.01},
    {9863, "Celanex 2008", E, 0, 0, 293.15, 2.55, 0.1},
    {9863, "Celanex 2008", YS, 0, 0, 293.15, 55, 0.1},
    {9863, "Celanex 2008", DK, 0, 0, 1e4, 3.2, 0.05},
    {12987, "Celanex 2008 A", RHO, 0, -1, 293, 1.315, 0.01},
    {12987, "Celanex 2008 A", DK, 0, 0, 1e4, 3.2, 0.05},
    // 2004-2's and 2004-2 T's permittivity, 3.7 and 3.5, and 2008 A's
    // strength at 50 mm/min, 48 MPa, are the data sheet's own.
    {12985, "Celanex 2004-2", DK, 0, 0, 100, 3.2, 0.05, Q},
    {12986, "Celanex 2004-2 T", DK, 0, 0, 1e4, 3.2, 0.05, Q},
    {12987, "Celanex 2008 A", UTS, 0, 1, 293.15, 55, 0.1, S},
};

}  // namespace

TEST(PBTsP06_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(15, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP06_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

TEST(PBTsP06_HandbookValues, SuppliedCurvesArePositive) { PBTsTest::classFamily(6).expectNonNegative({SS}); }

// Every curve of the class over its x axis: density, strength, yield
// strength and permittivity fall, dL/L rises with temperature and the
// tensile stress with strain.  Exempted: the curves that pass their yield
// before fracture, 2004-2's at 23 and 85 C and 2004-2 T's.  8 dL/L, 4
// density, 4 permittivity curves, 2004-2's strength and yield strength
// curves and 3 stress-strain curves.
TEST(PBTsP06_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {
      {12985, SS, 0, 1}, {12985, SS, 0, 2}, {12986, SS, 0, 0}};
  EXPECT_EQ(8 + 4 + 4 + 2 + 3, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(6),
                                                                    {{RHO, true, true},
                                                                     {UTS, true, true},
                                                                     {YS, true, true},
                                                                     {DK, true, true},
                                                                     {DLL, false, false},
                                                                     {SS, false, false}},
                                                                    exempted));
}
