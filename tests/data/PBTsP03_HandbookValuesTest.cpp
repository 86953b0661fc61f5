// zDefinePBTsP03 against well-established handbook values of unfilled
// PBT, the sources' own deviations, and every curve of the class sampled
// for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsTestSupport.h"
#include "data/PolymerGradesTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3, 2.3-2.8 GPa, yield 50-60 MPa, flexural
// modulus 2.3-2.6 GPa, volume resistivity about 1e13-1e14 ohm-m,
// permittivity 3.1-3.3 and dissipation factor 0.001-0.02 at room
// temperature.
const Case CASES[] = {
    {9862, "Celanex 2001", RHO, 0, -1, 293, 1.305, 0.01},
    {9862, "Celanex 2001", E, 0, 0, 293.15, 2.55, 0.1},
    {9862, "Celanex 2001", YS, 0, 0, 293.15, 55, 0.1},
    {9862, "Celanex 2001", FM, 0, -1, 293.15, 2.45, 0.1},
    {9862, "Celanex 2001", DK, 0, 0, 1e4, 3.2, 0.05},
    {9862, "Celanex 2001", DF, 0, 0, 1e4, 0.005, 0.7},
    {12975, "Celanex 2001 FC", RES, 0, 0, 293.15, 3e13, 0.7},
    {12980, "Celanex 2002", RHO, 0, -1, 293, 1.305, 0.01},
    {12980, "Celanex 2002", E, 0, 0, 293.15, 2.55, 0.1},
    {12980, "Celanex 2002", DF, 0, 0, 1e4, 0.005, 0.7},
    {12981, "Celanex 2002 FC", RES, 0, 0, 293.15, 3e13, 0.7},
    {12981, "Celanex 2002 FC", YS, 0, 0, 293.15, 55, 0.1},
    // 2001's volume resistivity, 1e15 ohm-m of the polyester manual, the
    // 2001 grades' expansion in the flow, 1.3e-4 1/K, and the 2002 grades'
    // transverse 1.4e-4 1/K and permittivity, 4.0 at 100 Hz, are the
    // sources' own.
    {9862, "Celanex 2001", RES, 0, -1, 293.15, 3e13, 0.7, S},
    {9862, "Celanex 2001", MTE, 0, 0, 300, 85e-6, 0.2, Q},
    {12980, "Celanex 2002", MTE, 0, 1, 300, 85e-6, 0.2, Q},
    {12980, "Celanex 2002", DK, 0, 0, 100, 3.2, 0.05, Q},
};

}  // namespace

TEST(PBTsP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, grades().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP03_HandbookValues, DeviationsAreTheSourcesOwn) { grades().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis: density and permittivity
// fall, dL/L rises; exempted, as the polyester manual and data sheet give
// them, the 2001 grades' permittivity rising from 3.0 at 100 Hz to 3.2 at
// 1 MHz.  12 dL/L, 4 density and 2 permittivity curves.
TEST(PBTsP03_HandbookValues, CurvesRunTheRightWay) {
  const std::vector<PolymerGradesTest::TrendExemption> exempted = {{9862, DK, 0, 0}, {12975, DK, 0, 0}};
  EXPECT_EQ(12 + 4 + 2,
            PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(3),
                                                 {{RHO, true, true}, {DK, true, true}, {DLL, false, false}}, exempted));
}
