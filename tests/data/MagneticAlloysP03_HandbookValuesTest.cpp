// Temperature compensator 32, Hipernom and NILOMAG 77
// (zDefineMagneticAlloysP03) against well-established values of 32 %
// nickel-iron and 80 % nickel-iron alloys, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(3); }

// 32 % nickel-iron: 8.1 g/cm3, about 80 uohm-cm and a modulus near 145 GPa;
// 80 % nickel-iron-molybdenum: 8.74 g/cm3 and saturation near 0.78 T;
// the copper-bearing 77 % nickel alloy (Mumetal): 8.7 g/cm3, 58 uohm-cm,
// about 0.7 T at 50 A/m.
const std::vector<Case> AGREE = {
    {1641, "Temperature compensator 32 (type 1)", RHO, 0, -1, 293, 8.1, 0.01},
    {1641, "Temperature compensator 32 (type 1)", RES, 0, -1, 293, 8.0e-7, 0.1},
    {1641, "Temperature compensator 32 (type 1)", E, 0, -1, 293.15, 145, 0.1},
    {1643, "Hipernom alloy", RHO, 0, -1, 293, 8.74, 0.01},
    {1643, "Hipernom alloy", BH, 0, 0, 80, 0.78, 0.03},
    {10298, "NILOMAG alloy 77", RHO, 0, -1, 293.15, 8.7, 0.02},
    {10298, "NILOMAG alloy 77", RES, 0, -1, 293.15, 5.8e-7, 0.1},
    {10298, "NILOMAG alloy 77", BH, 0, 0, 50, 0.7, 0.05},
};

TEST(MagneticAlloysP03_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(8, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise, the expansion and the resistivity rise.  The permeabilities
// rise to a peak and fall.  The compensator's density, the source's, rises a
// little from room temperature before it falls, as an Invar alloy's does
// below its Curie point, so its expansion coefficients start just below
// zero: sign free.
TEST(MagneticAlloysP03_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {RES, 1}, {COND, 1},
                                        {BH, 1},   {HB, 1},  {MU, 0},  {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(66, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction,
                                                  {{1641, {{RHO, 0}, {DLL, 0}, {MTE, 0}, {CTE, 0}}}}, 0,
                                                  {{1641, CTE}, {1641, MTE}}));
}

}  // namespace
