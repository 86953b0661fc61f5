// The Super Shielding alloys (zDefineMagneticAlloysP08) against
// well-established values of 80 % nickel-iron of the Mumetal kind, and
// every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(8); }

// Mumetal: 8.7-8.8 g/cm3, 55-60 uohm-cm, about 0.3 W/cm-K, annealed near
// 600 MPa and hard rolled near 1000 MPa in tension; saturation near
// 0.75-0.8 T, so about 0.76 T at 100 A/m on the DC curve of a
// high-permeability anneal, and 0.6 T near 3 A/m at 50 Hz in 0.1-0.2 mm
// strip.
const std::vector<Case> AGREE = {
    {14937, "Super Shielding alloy", RHO, 0, -1, 293.15, 8.75, 0.01},
    {14937, "Super Shielding alloy", RES, 0, -1, 293.15, 5.8e-7, 0.06},
    {14937, "Super Shielding alloy", K, 0, -1, 293.15, 0.3, 0.15},
    {14937, "Super Shielding alloy", UTS, 0, -1, 293.15, 600, 0.1},
    {14937, "Super Shielding alloy", BH, 0, 0, 100, 0.76, 0.03},
    {14937, "Super Shielding alloy", BH, 1, 0, 2.94, 0.6, 0.03},
    {14939, "Super Shielding alloy 150", UTS, 0, -1, 293.15, 1000, 0.1},
    {14939, "Super Shielding alloy 150", BH, 0, 0, 2.79, 0.6, 0.03},
    {14941, "Super Shielding alloy 300", BH, 0, 0, 1.16, 0.6, 0.03},
};

TEST(MagneticAlloysP08_HandbookValues, NickelIronValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves and their H-B curves
// rise; the permeabilities, stored as their B-H curves, are sampled for
// their sign.
TEST(MagneticAlloysP08_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}};
  EXPECT_EQ(40, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
