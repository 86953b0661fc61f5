// zDefinePBTsP36 against well-established handbook values of 50 %
// glass-fibre PBT and of glass-reinforced flame-retardant PBT at room
// temperature and, through the stress-strain curves' initial slope, at
// 100 C, and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 50 % glass-fibre PBT: about 1.72 g/cm3, modulus about 16 GPa, strength
// about 150 MPa, elongation at break below 2 %, flexural modulus about 15
// GPa and strength about 230 MPa, conductivity about 0.003 W/cm-K,
// expansion some 2e-5 1/K in the flow, permittivity near 3.9 at 1 MHz.
// Glass-reinforced flame-retardant PBT: 1.5-1.7 g/cm3, its tensile stress
// at 0.5 % strain the modulus times the strain (4-7 GPa at 23 C with 10 to
// 20 % glass; some 1.5-3 GPa at 100 C), permittivity 3.4-3.7 at 1 MHz.
const Case CASES[] = {
    {2188, "Crastin SK609", RHO, 0, 0, 293.15, 1.72, 0.03},   {2188, "Crastin SK609", E, 0, -1, 293.15, 16, 0.1},
    {2188, "Crastin SK609", UTS, 0, -1, 293.15, 150, 0.1},    {2188, "Crastin SK609", EL, 0, 0, 293.15, 1.8, 0.25},
    {2188, "Crastin SK609", FM, 0, -1, 293.15, 15, 0.1},      {2188, "Crastin SK609", FS, 0, -1, 293.15, 230, 0.1},
    {2188, "Crastin SK609", K, 1, -1, 293.15, 0.003, 0.15},   {2188, "Crastin SK609", MTE, 0, 0, 310, 2e-5, 0.3},
    {2188, "Crastin SK609", DK, 0, 0, 1e6, 3.9, 0.1},         {2188, "Crastin SK609", RES, 0, -1, 293.15, 2e13, 0.6},
    {3299, "Crastin SK641FR", RHO, 0, -1, 293.15, 1.55, 0.1}, {3299, "Crastin SK641FR", SS, 0, 3, 0.005, 24, 0.2},
    {3299, "Crastin SK641FR", SS, 0, 7, 0.005, 9, 0.3},       {3299, "Crastin SK641FR", DK, 0, 0, 1e6, 3.5, 0.1},
    {3298, "Crastin SK642FR", RHO, 0, -1, 293.15, 1.6, 0.1},  {3298, "Crastin SK642FR", SS, 0, 3, 0.005, 32, 0.2},
    {3298, "Crastin SK642FR", SS, 0, 7, 0.005, 14, 0.3},      {3300, "Crastin SK643FR", RHO, 0, -1, 293.15, 1.6, 0.1},
    {3300, "Crastin SK643FR", SS, 0, 3, 0.005, 38, 0.2},      {3300, "Crastin SK643FR", SS, 0, 7, 0.005, 18, 0.3},
    {3300, "Crastin SK643FR", DK, 0, 0, 1e6, 3.7, 0.1},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP36_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(21, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 3 dL/L,
// 3 MTE, 3 CTE, 1 density, 1 fatigue, 8 dielectric and 30 stress-strain
// curves.
TEST(PBTsP36_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(3 + 3 + 3 + 1 + 1 + 8 + 30, PBTsTest::P31Line::expectLineTrends(36));
}
