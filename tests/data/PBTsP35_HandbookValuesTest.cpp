// zDefinePBTsP35 against well-established handbook values of 20, 30 and
// 45 % glass-fibre PBT at room temperature and at 100 C, and every curve
// of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// 20 % glass-fibre PBT: some 1.45 g/cm3, modulus about 7 GPa, strength
// about 115 MPa, elongation at break about 3 %, flexural modulus about
// 6.5 GPa, expansion some 4e-5 1/K in the flow; at 100 C some 3 GPa and
// 55 MPa.  30 %: 1.52-1.55 g/cm3, modulus 9-11 GPa, strength 120-140 MPa,
// flexural modulus about 9 GPa and strength about 200 MPa, expansion 2-3e-5
// in the flow; at 100 C some 4.5 GPa and 65 MPa.  45 %: about 1.66 g/cm3,
// modulus about 14 GPa, strength about 140 MPa.  Conductivity 0.0025-0.003
// W/cm-K (higher with more glass), permittivity 3.6-3.9 and dissipation
// factor near 0.015-0.02 at 1 MHz, volume resistivity about 1e13-1e14
// ohm-m.
const Case CASES[] = {
    {2186, "Crastin SK603", RHO, 0, 0, 293.15, 1.45, 0.03},  {2186, "Crastin SK603", E, 0, -1, 293.15, 7, 0.15},
    {2186, "Crastin SK603", UTS, 0, -1, 293.15, 115, 0.1},   {2186, "Crastin SK603", E, 0, -1, 373.15, 3, 0.3},
    {2186, "Crastin SK603", UTS, 0, -1, 373.15, 55, 0.3},    {2186, "Crastin SK603", YS, 0, -1, 293.15, 120, 0.1},
    {2186, "Crastin SK603", EL, 0, 0, 293.15, 3, 0.25},      {2186, "Crastin SK603", FM, 0, -1, 293.15, 6.5, 0.15},
    {2186, "Crastin SK603", K, 0, -1, 293.15, 0.0027, 0.15}, {2186, "Crastin SK603", MTE, 0, 0, 310, 4e-5, 0.3},
    {2186, "Crastin SK603", DK, 0, 0, 1e6, 3.7, 0.1},        {2186, "Crastin SK603", DF, 0, 0, 1e6, 0.018, 0.25},
    {2186, "Crastin SK603", RES, 0, -1, 293.15, 2e13, 0.6},  {2187, "Crastin SK605", RHO, 0, 0, 293.15, 1.53, 0.03},
    {2187, "Crastin SK605", E, 0, -1, 293.15, 10, 0.1},      {2187, "Crastin SK605", UTS, 0, -1, 293.15, 130, 0.15},
    {2187, "Crastin SK605", E, 0, -1, 373.15, 4.5, 0.25},    {2187, "Crastin SK605", UTS, 0, -1, 373.15, 65, 0.3},
    {2187, "Crastin SK605", FM, 0, -1, 293.15, 9, 0.1},      {2187, "Crastin SK605", FS, 0, -1, 293.15, 200, 0.1},
    {2187, "Crastin SK605", K, 0, -1, 293.15, 0.0028, 0.15}, {2187, "Crastin SK605", MTE, 0, 0, 310, 2.5e-5, 0.3},
    {2187, "Crastin SK605", DK, 0, 0, 1e6, 3.8, 0.1},        {2187, "Crastin SK605", RES, 0, -1, 293.15, 1e14, 0.5},
    {9803, "Crastin SK608", RHO, 0, 0, 293.15, 1.66, 0.03},  {9803, "Crastin SK608", E, 0, -1, 293.15, 14, 0.1},
    {9803, "Crastin SK608", UTS, 0, -1, 293.15, 140, 0.1},   {9803, "Crastin SK608", K, 0, -1, 293.15, 0.003, 0.15},
    {9803, "Crastin SK608", DK, 0, 0, 1e6, 3.9, 0.1},
};

const HandbookCheck::Family& line() { return PBTsTest::P31Line::lineFamily(); }

}  // namespace

TEST(PBTsP35_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, line().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 9 dL/L,
// 9 MTE, 9 CTE, 3 density, 2 modulus, 2 strength, 2 fatigue, 6 dielectric
// and 10 stress-strain curves.
TEST(PBTsP35_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(9 + 9 + 9 + 3 + 2 + 2 + 2 + 6 + 10, PBTsTest::P31Line::expectLineTrends(35));
}
