// The grades of zDefinePBTsP43 against well-established handbook values of
// their classes at room temperature and at 100 C, and every curve of the
// class sampled for its sign and trend.
#include <gtest/gtest.h>

#include <vector>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Unfilled PBT: 1.31 g/cm3 (about 0.03 less at 100 C), modulus about 2.5
// GPa, yield strength about 55 MPa, flexural strength about 80 MPa,
// expansion some 9e-5 1/K below its glass transition and 1.2e-4 above it;
// flame-retardant PBT 1.4-1.45 g/cm3.  The softened grades 5505S and 5510S
// (elastomer-modified) keep the density and expansion of their class.
// 15 % glass-fibre PBT: 1.41 g/cm3, modulus 5.5-6 GPa, tensile strength
// about 100 MPa at 23 C and 45 MPa at 140 C, flexural modulus 5-5.6 GPa
// and strength about 150 MPa, expansion some 3e-5 1/K in the flow
// direction.
const Case CASES[] = {
    {10029, "NOVADURAN 5026", RHO, 0, -1, 293.15, 1.31, 0.03},
    {10029, "NOVADURAN 5026", E, 0, -1, 293.15, 2.5, 0.15},
    {10029, "NOVADURAN 5026", YS, 0, -1, 293.15, 55, 0.15},
    {10029, "NOVADURAN 5026", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    {10030, "NOVADURAN 5505S", RHO, 0, -1, 293.15, 1.28, 0.05},
    {10030, "NOVADURAN 5505S", MTE, 0, 2, 373.15, 1.2e-4, 0.3},
    {10031, "NOVADURAN 5510S", RHO, 0, -1, 373.15, 1.21, 0.05},
    {10032, "NOVADURAN 5010N6-3X", RHO, 0, -1, 293.15, 1.43, 0.03},
    {10032, "NOVADURAN 5010N6-3X", E, 0, -1, 293.15, 2.8, 0.15},
    {10032, "NOVADURAN 5010N6-3X", FS, 0, -1, 293.15, 95, 0.15},
    {3320, "NOVADURAN 5010G15", RHO, 0, -1, 293.15, 1.41, 0.03},
    {3320, "NOVADURAN 5010G15", RHO, 0, -1, 373.15, 1.39, 0.03},
    {3320, "NOVADURAN 5010G15", E, 0, -1, 293.15, 5.8, 0.1},
    {3320, "NOVADURAN 5010G15", UTS, 0, 0, 296.15, 100, 0.1},
    {3320, "NOVADURAN 5010G15", UTS, 0, 0, 413.16, 45, 0.15},
    {3320, "NOVADURAN 5010G15", FM, 0, 0, 296.15, 5.3, 0.1},
    {3320, "NOVADURAN 5010G15", FS, 0, 0, 296.15, 150, 0.1},
    {3320, "NOVADURAN 5010G15", MTE, 0, 0, 293.15, 3e-5, 0.2},
    {12648, "NOVADURAN 5010G15EF", RHO, 0, -1, 293.15, 1.41, 0.03},
    {12648, "NOVADURAN 5010G15EF", UTS, 0, -1, 293.15, 100, 0.1},
    {12648, "NOVADURAN 5010G15EF", FM, 0, 0, 293.15, 5.3, 0.1},
    {12648, "NOVADURAN 5010G15EF", MTE, 0, 0, 373.15, 3e-5, 0.2},
};

const HandbookCheck::Family& family() { return PBTsTest::classFamily(43); }

}  // namespace

TEST(PBTsP43_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(22, family().expectAgreeingUnsourced(CASES));
}

// Every curve of the class over its x axis runs the line's way: 18 dL/L,
// 18 MTE, 18 CTE and 6 density curves, 5010G15's tensile strength and its
// 6 stress-strain curves, and its flexural strength and modulus, which
// fall with temperature as its tensile strength does.
TEST(PBTsP43_HandbookValues, CurvesRunTheRightWay) {
  std::vector<PolymerGradesTest::Trend> trends = PBTsTest::P31Line::lineTrends();
  trends.push_back({FS, true, true});
  trends.push_back({FM, true, true});
  EXPECT_EQ(18 + 18 + 18 + 6 + 1 + 6 + 2, PolymerGradesTest::expectCurveTrends(PBTsTest::classFamily(43), trends));
}
