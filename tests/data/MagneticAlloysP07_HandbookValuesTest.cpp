// The shielding alloys (zDefineMagneticAlloysP07) against well-established
// values of 77-80 % nickel-iron-molybdenum-copper (Mumetal), and every
// curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(7); }

// Mumetal: 8.7-8.8 g/cm3, 55-60 uohm-cm, about 0.3 W/cm-K, a modulus near
// 200 GPa, annealed near 600 MPa in tension; saturation near 0.75-0.8 T,
// so about 0.68-0.75 T at 100 A/m on the DC curve, and 0.6 T at about 5 A/m
// at 50 Hz in 0.2-0.3 mm strip; 0.35 mm strip about 0.03 W/kg at 0.5 T and
// 50 Hz.
const std::vector<Case> AGREE = {
    {14934, "Shielding alloy (UNS N14080)", RHO, 0, -1, 293.15, 8.75, 0.01},
    {14934, "Shielding alloy (UNS N14080)", RES, 0, -1, 293.15, 5.8e-7, 0.06},
    {14934, "Shielding alloy (UNS N14080)", K, 0, -1, 293.15, 0.3, 0.15},
    {14934, "Shielding alloy (UNS N14080)", E, 0, -1, 293.15, 200, 0.1},
    {14934, "Shielding alloy (UNS N14080)", UTS, 0, -1, 293.15, 600, 0.1},
    {14934, "Shielding alloy (UNS N14080)", BH, 0, 0, 100, 0.7, 0.05},
    {14934, "Shielding alloy (UNS N14080)", BH, 2, 0, 4.7, 0.6, 0.02},
    {14934, "Shielding alloy (UNS N14080)", LOSS, 0, 0, 0.5, 0.03, 0.15},
    {14936, "Shielding alloy Plus", BH, 0, 0, 100, 0.75, 0.03},
};

TEST(MagneticAlloysP07_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves, their H-B curves and the
// core loss rise; the permeabilities, stored as their B-H curves, are
// sampled for their sign.
TEST(MagneticAlloysP07_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}, {LOSS, 1}};
  EXPECT_EQ(65, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
