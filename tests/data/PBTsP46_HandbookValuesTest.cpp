// The grades of zDefinePBTsP46 against well-established handbook values of
// 15, 20, 30 and 40 % glass-fibre PBT at room temperature and at 100 C,
// and every curve of the class sampled for its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Glass-fibre PBT: 15 % of 1.41 g/cm3, tensile modulus about 5.8 GPa,
// strength about 100 MPa, flexural modulus about 5.5 GPa and strength about
// 150 MPa, the flow direction's expansion about 3e-5 1/K and the weighted
// average's about 7.5e-5; 20 % of 1.45 g/cm3 (1.43 at 100 C), 7.5 GPa, 115
// MPa, 7 GPa and 170 MPa, 2.5e-5 in the flow; 30 % of 1.53 g/cm3, 10 GPa,
// 135 MPa, 9 GPa and 200 MPa, 2.5e-5 in the flow and 7e-5 on average; 40 %
// of 1.61 g/cm3, 13 GPa, 150 MPa, 12 GPa and 220 MPa, 1.5e-5 in the flow.
const Case CASES[] = {
    {10038, "NOVADURAN 5010GT15 X", RHO, 0, -1, 293.15, 1.41, 0.03},
    {10038, "NOVADURAN 5010GT15 X", RHO, 0, -1, 373.15, 1.38, 0.03},
    {10038, "NOVADURAN 5010GT15 X", FS, 0, -1, 293.15, 150, 0.15},
    {10038, "NOVADURAN 5010GT15 X", MTE, 0, 0, 293.15, 3e-5, 0.25},
    {10038, "NOVADURAN 5010GT15 X", MTE, 0, 2, 293.15, 7.5e-5, 0.25},
    {10040, "NOVADURAN 5308F20", RHO, 0, -1, 293.15, 1.45, 0.03},
    {10040, "NOVADURAN 5308F20", RHO, 0, -1, 373.15, 1.43, 0.03},
    {10040, "NOVADURAN 5308F20", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10041, "NOVADURAN 5710G30S2", RHO, 0, -1, 293.15, 1.53, 0.03},
    {10041, "NOVADURAN 5710G30S2", RHO, 0, -1, 373.15, 1.50, 0.03},
    {10041, "NOVADURAN 5710G30S2", E, 0, -1, 293.15, 10, 0.15},
    {10041, "NOVADURAN 5710G30S2", UTS, 0, -1, 293.15, 135, 0.15},
    {10041, "NOVADURAN 5710G30S2", FM, 0, -1, 293.15, 9, 0.15},
    {10041, "NOVADURAN 5710G30S2", FS, 0, -1, 293.15, 200, 0.15},
    {10041, "NOVADURAN 5710G30S2", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10042, "NOVADURAN 5710F40", RHO, 0, -1, 293.15, 1.61, 0.03},
    {10042, "NOVADURAN 5710F40", E, 0, -1, 293.15, 13, 0.15},
    {10042, "NOVADURAN 5710F40", FM, 0, -1, 293.15, 12, 0.15},
    {10042, "NOVADURAN 5710F40", MTE, 0, 0, 293.15, 1.5e-5, 0.4},
    {10043, "NOVADURAN 5810G15", E, 0, -1, 293.15, 5.8, 0.15},
    {10043, "NOVADURAN 5810G15", UTS, 0, -1, 293.15, 100, 0.15},
    {10043, "NOVADURAN 5810G15", FM, 0, -1, 293.15, 5.5, 0.15},
    {10043, "NOVADURAN 5810G15", FS, 0, -1, 293.15, 150, 0.15},
    {10043, "NOVADURAN 5810G15", MTE, 0, 0, 293.15, 3e-5, 0.25},
    {10044, "NOVADURAN 5810G30", E, 0, -1, 293.15, 10, 0.15},
    {10044, "NOVADURAN 5810G30", UTS, 0, -1, 293.15, 135, 0.15},
    {10044, "NOVADURAN 5810G30", FM, 0, -1, 293.15, 9, 0.15},
    {10044, "NOVADURAN 5810G30", FS, 0, -1, 293.15, 200, 0.15},
    {10044, "NOVADURAN 5810G30", MTE, 0, 0, 293.15, 2.5e-5, 0.3},
    // The sources' own: 5010GT15 X, improved for thermal shock, is softer
    // and weaker than plain 15 % glass fibre; 5308F20's modulus and
    // strengths are some half of 20 % glass fibre's and its expansion in
    // the flow more than twice; the low-warpage grades expand less in the
    // flow (5710G30S2) and 5710F40 is weaker than 40 % glass fibre; the
    // low-density grades 5810G15 and 5810G30 weigh 0.09-0.12 g/cm3 less.
    {10038, "NOVADURAN 5010GT15 X", E, 0, -1, 293.15, 5.8, 0.15, S},
    {10038, "NOVADURAN 5010GT15 X", UTS, 0, -1, 293.15, 100, 0.12, S},
    {10038, "NOVADURAN 5010GT15 X", FM, 0, -1, 293.15, 5.5, 0.15, S},
    {10040, "NOVADURAN 5308F20", E, 0, -1, 293.15, 7.5, 0.15, S},
    {10040, "NOVADURAN 5308F20", UTS, 0, -1, 293.15, 115, 0.15, S},
    {10040, "NOVADURAN 5308F20", FM, 0, -1, 293.15, 7, 0.15, S},
    {10040, "NOVADURAN 5308F20", FS, 0, -1, 293.15, 170, 0.15, S},
    {10040, "NOVADURAN 5308F20", MTE, 0, 0, 293.15, 2.5e-5, 0.3, Q},
    {10041, "NOVADURAN 5710G30S2", MTE, 0, 0, 293.15, 2.5e-5, 0.3, Q},
    {10042, "NOVADURAN 5710F40", UTS, 0, -1, 293.15, 150, 0.15, S},
    {10042, "NOVADURAN 5710F40", FS, 0, -1, 293.15, 220, 0.15, S},
    {10043, "NOVADURAN 5810G15", RHO, 0, -1, 293.15, 1.41, 0.03, Q},
    {10044, "NOVADURAN 5810G30", RHO, 0, -1, 293.15, 1.53, 0.03, Q},
};

const HandbookCheck::Family& grades46() { return PBTsTest::classFamily(46); }

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP46_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(29, grades46().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP46_HandbookValues, DeviationsAreTheSourcesOwn) { grades46().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 18 dL/L,
// 18 MTE, 18 CTE and 6 density curves.
TEST(PBTsP46_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 18 + 18 + 6, PBTsTest::P31Line::expectLineTrends(46));
}
