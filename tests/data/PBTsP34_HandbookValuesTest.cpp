// zDefinePBTsP34 against well-established handbook values of 10 and 15 %
// glass-fibre PBT at room temperature and at 100 C, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 10 % glass-fibre PBT: some 1.38 g/cm3, tensile strength about 90 MPa,
// modulus 4.5-5 GPa, elongation at break about 4 %, flexural strength
// about 140 MPa, expansion some 5e-5 1/K in the flow; 15 %: some 1.42
// g/cm3, modulus about 6 GPa, strength about 100 MPa, flexural modulus
// 5-6 GPa; both conductivity about 0.0025 W/cm-K, permittivity near 3.4
// and dissipation factor near 0.02 at 1 MHz, volume resistivity about
// 1e13-1e14 ohm-m.  At 100 C, above the glass transition, the 15 % grade's
// modulus some 2.5 GPa and strength some 50 MPa; the 10 % grade's stress
// at 0.5 % strain its modulus times the strain, 23.5 MPa at 23 C and some
// 9 MPa at 100 C (1.75 GPa).
const Case CASES[] = {
    {2184, "Crastin SK601", RHO, 0, 0, 293.15, 1.38, 0.03}, {2184, "Crastin SK601", YS, 0, -1, 293.15, 90, 0.15},
    {2184, "Crastin SK601", E, 0, -1, 293.15, 4.7, 0.15},   {2184, "Crastin SK601", EL, 0, 0, 293.15, 4, 0.3},
    {2184, "Crastin SK601", FS, 0, -1, 293.15, 140, 0.15},  {2184, "Crastin SK601", K, 0, -1, 293.15, 0.0025, 0.15},
    {2184, "Crastin SK601", MTE, 0, 0, 310, 5e-5, 0.3},     {2184, "Crastin SK601", DK, 0, 0, 1e6, 3.4, 0.1},
    {2184, "Crastin SK601", DF, 0, 0, 1e6, 0.02, 0.2},      {2184, "Crastin SK601", RES, 0, -1, 293.15, 2e13, 0.6},
    {2184, "Crastin SK601", SS, 0, 3, 0.005, 23.5, 0.15},   {2184, "Crastin SK601", SS, 0, 7, 0.005, 8.75, 0.3},
    {2185, "Crastin SK602", RHO, 0, 0, 293.15, 1.42, 0.03}, {2185, "Crastin SK602", E, 0, -1, 293.15, 6, 0.15},
    {2185, "Crastin SK602", UTS, 0, -1, 293.15, 100, 0.1},  {2185, "Crastin SK602", E, 0, -1, 373.15, 2.5, 0.3},
    {2185, "Crastin SK602", UTS, 0, -1, 373.15, 50, 0.3},   {2185, "Crastin SK602", FM, 0, -1, 293.15, 5.5, 0.15},
    {2185, "Crastin SK602", FS, 0, -1, 293.15, 150, 0.15},  {2185, "Crastin SK602", EL, 0, 0, 293.15, 3.5, 0.3},
    {2185, "Crastin SK602", DK, 0, 0, 1e6, 3.4, 0.1},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP34_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way but
// SK601's stress-strain curve at 23 C, which passes its top before its end,
// and SK602's modulus, which turns up by 0.6 % over its last 3 K to the
// design guide's 2.00285 GPa: the class's test checks them.  6 dL/L, 6
// MTE, 6 CTE, 2 density, 1 strength, 2 fatigue, 4 dielectric and 20
// stress-strain curves.
TEST(PBTsP34_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(6 + 6 + 6 + 2 + 1 + 2 + 4 + 20,
            PBTsTest::P31Line::expectLineTrends(34, {{2184, SS, 0, 3}, {2185, E, 0, -1}}));
}
