// The temperature compensators R2799 to R3100A (zDefineMagneticAlloysP11)
// against well-established values of 30-32 % nickel-iron, and every curve
// of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& alloys() { return MagneticAlloysTest::handbookRun(11); }

// 30-32 % nickel-iron: 8.0-8.1 g/cm3 and 80-85 uohm-cm; near room
// temperature, a little below its Curie point, its magnetisation is small
// and grows with the nickel content: about 0.2-0.3 T at 8 kA/m for 30 %
// nickel and 0.6-0.9 T for 32 %.
const std::vector<Case> AGREE = {
    {14946, "Temperature compensator R2799", RHO, 0, -1, 293.15, 8.05, 0.01},
    {14946, "Temperature compensator R2799", RES, 0, -1, 293.15, 8.3e-7, 0.05},
    {14946, "Temperature compensator R2799", BH, 0, 0, 8000, 0.25, 0.2},
    {14949, "Temperature compensator R2800A", BH, 0, 0, 8000, 0.75, 0.2},
    {14950, "Temperature compensator R3100", RES, 0, -1, 293.15, 8.3e-7, 0.05},
};

TEST(MagneticAlloysP11_HandbookValues, CompensatorValuesAgree) {
  EXPECT_EQ(5, SoldersTest::expectAllAgree(alloys(), AGREE));
}

// Every curve is sampled: the magnetisation curves and their H-B curves
// rise; the permeabilities, stored as their B-H curves, are sampled for
// their sign.
TEST(MagneticAlloysP11_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {{BH, 1}, {HB, 1}, {MU, 0}, {MUR, 0}};
  EXPECT_EQ(24, SoldersTest::expectEveryCurveRuns(alloys().materials(), alloys().size(), direction));
}

}  // namespace
