// HyMu 800, Hy-Ra 80, MagneDur 20-4 and Temperature compensator 30
// (zDefineMagneticAlloysP02) against well-established values of 80 %
// nickel-iron-molybdenum and 30 % nickel-iron, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(2); }

// 80 % nickel-iron-molybdenum: 8.74 g/cm3, 58 uohm-cm, saturation near
// 0.75 T; 30 % nickel-iron: about 0.12 W/cm-K and 82 uohm-cm at room
// temperature, and a Poisson's ratio near 0.27 in its martensite.
const std::vector<Case> AGREE = {
    {1637, "HyMu 800 alloy", RHO, 0, -1, 293.15, 8.74, 0.01},
    {1637, "HyMu 800 alloy", RES, 0, -1, 293, 5.8e-7, 0.1},
    {1637, "HyMu 800 alloy", BH, 0, 0, 731, 0.75, 0.06},
    {1639, "Wear Resistant HyMu 800A alloy", RHO, 0, -1, 293, 8.74, 0.01},
    {1642, "Temperature compensator 30 (types 2, 3, 4)", K, 0, -1, 293.15, 0.12, 0.15},
    {1642, "Temperature compensator 30 (types 2, 3, 4)", RES, 0, -1, 293, 8.2e-7, 0.1},
    {1642, "Temperature compensator 30 (types 2, 3, 4)", NU, 1, -1, 400, 0.27, 0.05},
};

TEST(MagneticAlloysP02_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(7, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves and their H-B curves
// rise, the densities fall, the expansion and the resistivity rise.  The
// permeabilities rise to a peak and fall; MagneDur's quoted coefficient of
// expansion peaks near 550 K and its mean coefficient near 680 K, and the compensator alloy's moduli bend at its
// Curie point and its martensite's reversion: sign only.
TEST(MagneticAlloysP02_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{RHO, -1}, {DLL, 1}, {MTE, 1}, {CTE, 1}, {RES, 1}, {COND, 1}, {BH, 1},
                                        {HB, 1},   {MU, 0},  {MUR, 0}, {E, 0},   {G, 0},   {NU, 0},   {B, 0}};
  EXPECT_EQ(136, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction,
                                                   {{8954, {{CTE, 0}, {MTE, 0}}}}));
}

}  // namespace
