// The grades of zDefinePBTsP47 against well-established handbook values of
// 30 and 40 % glass-fibre PBT and of flame-retardant glass-fibre PBT at
// room temperature and at 100 C, and every curve of the class sampled for
// its sign and trend.
#include <gtest/gtest.h>

#include "data/HandbookCheckSupport.h"
#include "data/PBTsP31_Support.h"
#include "data/PBTsTestSupport.h"

namespace {

using namespace PBTsTest::Handbook;

// Glass-fibre PBT: 30 % of 1.53 g/cm3 (about 0.03 less at 100 C), tensile
// modulus about 10 GPa, strength about 135 MPa, elongation at break 2-3 %,
// flexural modulus about 9 GPa and strength about 200 MPa, the flow
// direction's expansion 2-2.5e-5 1/K and the weighted average's some 7e-5
// (9e-5 at 100 C); 40 % of 1.61 g/cm3, 13 GPa, 150 MPa, about 2 %, 12 GPa
// and 220 MPa, 1.5e-5 in the flow.  Flame-retardant glass-fibre PBT: 15 %
// of 1.55 g/cm3, 6 GPa, 100 MPa, 5.8 GPa and 150 MPa, 3e-5 in the flow;
// with 30-35 % glass and mineral 1.68 g/cm3, 10 GPa, 120 MPa, 9.5 GPa and
// 180 MPa.
const Case CASES[] = {
    {10045, "NOVADURAN 5820G30H", RHO, 0, -1, 293.15, 1.53, 0.03},
    {10045, "NOVADURAN 5820G30H", RHO, 0, -1, 373.15, 1.50, 0.03},
    {10045, "NOVADURAN 5820G30H", E, 0, -1, 293.15, 10, 0.15},
    {10045, "NOVADURAN 5820G30H", UTS, 0, -1, 293.15, 135, 0.15},
    {10045, "NOVADURAN 5820G30H", EL, 0, 0, 293.15, 2.5, 0.3},
    {10045, "NOVADURAN 5820G30H", FM, 0, -1, 293.15, 9, 0.15},
    {10045, "NOVADURAN 5820G30H", FS, 0, -1, 293.15, 200, 0.15},
    {10045, "NOVADURAN 5820G30H", MTE, 0, 0, 293.15, 2.5e-5, 0.3},
    {10045, "NOVADURAN 5820G30H", MTE, 0, 2, 293.15, 7e-5, 0.2},
    {10045, "NOVADURAN 5820G30H", MTE, 0, 2, 373.15, 9e-5, 0.2},
    {10046, "NOVADURAN 5810G40", E, 0, -1, 293.15, 13, 0.15},
    {10046, "NOVADURAN 5810G40", UTS, 0, -1, 293.15, 150, 0.15},
    {10046, "NOVADURAN 5810G40", FM, 0, -1, 293.15, 12, 0.15},
    {10046, "NOVADURAN 5810G40", FS, 0, -1, 293.15, 220, 0.15},
    {10046, "NOVADURAN 5810G40", MTE, 0, 0, 293.15, 1.5e-5, 0.4},
    {10047, "NOVADURAN 5820G40H", RHO, 0, -1, 293.15, 1.61, 0.03},
    {10047, "NOVADURAN 5820G40H", RHO, 0, -1, 373.15, 1.58, 0.03},
    {10047, "NOVADURAN 5820G40H", E, 0, -1, 293.15, 13, 0.15},
    {10047, "NOVADURAN 5820G40H", UTS, 0, -1, 293.15, 150, 0.15},
    {10047, "NOVADURAN 5820G40H", EL, 0, 0, 293.15, 2, 0.3},
    {10047, "NOVADURAN 5820G40H", FM, 0, -1, 293.15, 12, 0.15},
    {10047, "NOVADURAN 5820G40H", FS, 0, -1, 293.15, 220, 0.15},
    {10047, "NOVADURAN 5820G40H", MTE, 0, 0, 293.15, 1.5e-5, 0.4},
    {10062, "NOVADURAN 5010CTN33", RHO, 0, -1, 293.15, 1.68, 0.03},
    {10062, "NOVADURAN 5010CTN33", E, 0, -1, 293.15, 10, 0.15},
    {10062, "NOVADURAN 5010CTN33", FM, 0, -1, 293.15, 9.5, 0.15},
    {10062, "NOVADURAN 5010CTN33", MTE, 0, 0, 293.15, 2.5e-5, 0.3},
    {10048, "NOVADURAN 5010GN1-15 AM", RHO, 0, -1, 293.15, 1.55, 0.03},
    {10048, "NOVADURAN 5010GN1-15 AM", RHO, 0, -1, 373.15, 1.52, 0.03},
    {10048, "NOVADURAN 5010GN1-15 AM", E, 0, -1, 293.15, 6, 0.15},
    {10048, "NOVADURAN 5010GN1-15 AM", UTS, 0, -1, 293.15, 100, 0.15},
    {10048, "NOVADURAN 5010GN1-15 AM", EL, 0, 0, 293.15, 2.5, 0.3},
    {10048, "NOVADURAN 5010GN1-15 AM", FM, 0, -1, 293.15, 5.8, 0.15},
    {10048, "NOVADURAN 5010GN1-15 AM", FS, 0, -1, 293.15, 150, 0.15},
    {10048, "NOVADURAN 5010GN1-15 AM", MTE, 0, 0, 293.15, 3e-5, 0.25},
    {10049, "NOVADURAN 5010GN1-15-8S", RHO, 0, -1, 293.15, 1.55, 0.03},
    {10049, "NOVADURAN 5010GN1-15-8S", E, 0, -1, 293.15, 6, 0.15},
    {10049, "NOVADURAN 5010GN1-15-8S", UTS, 0, -1, 293.15, 100, 0.15},
    {10049, "NOVADURAN 5010GN1-15-8S", FM, 0, -1, 293.15, 5.8, 0.15},
    {10049, "NOVADURAN 5010GN1-15-8S", FS, 0, -1, 293.15, 150, 0.15},
    // The sources' own: the low-density 5810G40 weighs 0.08 g/cm3 less than
    // 40 % glass fibre and breaks at 1 %; 5010CTN33's strengths, with
    // mineral for part of its glass, lie a quarter under those of glass
    // fibre alone; 5010GN1-15-8S, made more flexible, expands a third more
    // in the flow.
    {10046, "NOVADURAN 5810G40", RHO, 0, -1, 293.15, 1.61, 0.03, Q},
    {10046, "NOVADURAN 5810G40", EL, 0, 0, 293.15, 2, 0.3, S},
    {10062, "NOVADURAN 5010CTN33", UTS, 0, -1, 293.15, 120, 0.15, S},
    {10062, "NOVADURAN 5010CTN33", FS, 0, -1, 293.15, 180, 0.15, S},
    {10049, "NOVADURAN 5010GN1-15-8S", MTE, 0, 0, 293.15, 3e-5, 0.25, Q},
};

const HandbookCheck::Family& grades47() { return PBTsTest::classFamily(47); }

}  // namespace

// The family run holds the classes from P00 up to the first gap: this
// class is read on its own.
TEST(PBTsP47_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(40, grades47().expectAgreeingUnsourced(CASES));
}

TEST(PBTsP47_HandbookValues, DeviationsAreTheSourcesOwn) { grades47().expectSourcesOwnOf(CASES); }

// Every curve of the class over its x axis runs the line's way: 18 dL/L,
// 18 MTE, 18 CTE and 6 density curves.
TEST(PBTsP47_HandbookValues, CurvesRunTheRightWay) {
  EXPECT_EQ(18 + 18 + 18 + 6, PBTsTest::P31Line::expectLineTrends(47));
}
