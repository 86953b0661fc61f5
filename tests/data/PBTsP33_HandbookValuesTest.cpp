// zDefinePBTsP33 against well-established handbook values of unfilled and
// unfilled flame-retardant PBT at room temperature and, through the
// stress-strain curves' initial slope, at 100 C; the sources' own
// deviations; every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.30-1.31 g/cm3 (some 1.294 at 55 C from its expansion),
// yield strength 50-60 MPa, modulus 2.3-2.8 GPa, flexural strength about
// 85 MPa, conductivity about 0.0025 W/cm-K, expansion 70-100e-6 1/K,
// permittivity 3.1-3.3 and dissipation factor near 0.02 at 1 MHz, volume
// resistivity about 1e13-1e14 ohm-m.  Flame retardant: denser (1.4-1.7),
// a little stiffer and of a higher permittivity.  At small strain the
// tensile stress is the modulus times the strain: 13 MPa at 0.5 % at
// 23 C, some 2 MPa at 100 C, above the glass transition (0.4 GPa).
const Case CASES[] = {
    {11855, "Crastin S600F40", RHO, 0, 0, 293.15, 1.305, 0.02},
    {11855, "Crastin S600F40", RHO, 0, 0, 328.16, 1.294, 0.02},
    {11855, "Crastin S600F40", YS, 0, -1, 293.15, 55, 0.1},
    {11855, "Crastin S600F40", E, 0, -1, 293.15, 2.5, 0.15},
    {11855, "Crastin S600F40", FS, 0, -1, 293.15, 85, 0.1},
    {11855, "Crastin S600F40", K, 0, -1, 293.15, 0.0025, 0.15},
    {11855, "Crastin S600F40", MTE, 0, 0, 310, 1e-4, 0.25},
    {11855, "Crastin S600F40", MTE, 0, 1, 310, 1e-4, 0.25},
    {11855, "Crastin S600F40", DK, 0, 0, 1e6, 3.2, 0.05},
    {11855, "Crastin S600F40", DF, 0, 0, 1e6, 0.02, 0.2},
    {11855, "Crastin S600F40", RES, 0, -1, 293.15, 2e13, 0.6},
    {11856, "Crastin S620F20", RHO, 0, 0, 293.15, 1.305, 0.02},
    {11856, "Crastin S620F20", YS, 0, -1, 293.15, 55, 0.1},
    {11856, "Crastin S620F20", FS, 0, -1, 293.15, 85, 0.1},
    {11856, "Crastin S620F20", DK, 0, 0, 1e6, 3.2, 0.05},
    {3297, "Crastin S650FR", RHO, 0, -1, 293.15, 1.5, 0.1},
    {3297, "Crastin S650FR", YS, 0, 0, 293.15, 60, 0.15},
    {3297, "Crastin S650FR", E, 0, 0, 293.15, 2.8, 0.15},
    {3297, "Crastin S650FR", K, 0, -1, 293.15, 0.0025, 0.15},
    {3297, "Crastin S650FR", DK, 0, 0, 1e6, 3.4, 0.1},
    {3297, "Crastin S650FR", RES, 0, -1, 293.15, 1e14, 0.5},
    {3297, "Crastin S650FR", SS, 0, 3, 0.005, 13, 0.15},
    {3297, "Crastin S650FR", SS, 0, 7, 0.005, 2, 0.3},
    {9805, "Crastin S680FR", RHO, 0, -1, 293.15, 1.5, 0.1},
    {9805, "Crastin S680FR", DK, 0, 0, 1e6, 3.4, 0.1},
    // S620F20's expansion 1.3e-4 1/K in every direction, above the usual.
    {11856, "Crastin S620F20", MTE, 0, 2, 310, 8.5e-5, 0.25, Q},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP33_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, line().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP33_HandbookValues, DeviationsAreTheSourcesOwn) { line().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way (a
// constant permittivity holds): 6 dL/L, 6 MTE, 6 CTE, 2 density, 4
// permittivity, 4 dissipation and 10 stress-strain curves.
TEST(PBTsP33_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 6 + 6 + 2 + 4 + 4 + 10, PBTsTest::P31Line::expectLineTrends(33));
}
