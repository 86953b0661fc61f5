// Rotelloy 3 and Rotelloy 5 (zDefineMagneticAlloysP13) against
// well-established values of 49-50 % cobalt iron, and every curve of the
// class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(13); }

// 49 % cobalt, 2 % vanadium iron: 8.12 g/cm3, 40 uohm-cm, about
// 0.3 W/cm-K, saturation near 2.35-2.4 T, so about 2.3 T at 10 kA/m; 0.35 mm
// strip near 20 W/kg at 1 T and 400 Hz.
const std::vector<Case> AGREE = {
    {14952, "Rotelloy 3", RHO, 0, -1, 293.15, 8.12, 0.01}, {14952, "Rotelloy 3", RES, 0, -1, 293.15, 4.0e-7, 0.05},
    {14952, "Rotelloy 3", K, 0, -1, 293.15, 0.3, 0.2},     {14952, "Rotelloy 3", BH, 0, 1, 10000, 2.3, 0.03},
    {14952, "Rotelloy 3", LOSS, 1, 2, 1.0, 20, 0.15},      {14954, "Rotelloy 5", RHO, 0, -1, 293.15, 8.12, 0.01},
    {14954, "Rotelloy 5", BH, 0, 3, 10000, 2.3, 0.03},
};

TEST(MagneticAlloysP13_HandbookValues, CobaltIronValuesAgree) {
  EXPECT_EQ(7, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise; the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP13_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(66, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
