// The CARLITE and Mill-Anneal grades of zDefineMagneticAlloysP23 against
// well-established values of 0.18 to 0.35 mm grain-oriented silicon steel,
// and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(23); }

// Grain-oriented 3 % silicon steel: 7.65 g/cm3, about 0.5 uohm-m, 1.84 T at
// 800 A/m; 0.30 mm strip near 1.15 W/kg at 1.7 T and 50 Hz, 0.35 mm 1.3
// W/kg, 0.18 mm 0.85 W/kg; yield strength about 330 MPa at room
// temperature.
const std::vector<Case> AGREE = {
    {10270, "M-5 CARLITE electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10270, "M-5 CARLITE electrical steel", BH, 0, 0, 800, 1.84, 0.03},
    {10270, "M-5 CARLITE electrical steel", LOSS, 1, 0, 1.7, 1.15, 0.1},
    {10271, "M-6 CARLITE electrical steel", RES, 0, -1, 293.15, 5.0e-7, 0.06},
    {10271, "M-6 CARLITE electrical steel", BH, 0, 0, 800, 1.83, 0.03},
    {10271, "M-6 CARLITE electrical steel", LOSS, 1, 2, 1.7, 1.3, 0.12},
    {10275, "M-2 Mill-Anneal GOES electrical steel", BH, 0, 0, 800, 1.85, 0.03},
    {10275, "M-2 Mill-Anneal GOES electrical steel", LOSS, 0, 0, 1.7, 0.85, 0.15},
    {10275, "M-2 Mill-Anneal GOES electrical steel", YS, 0, 0, 293.15, 330, 0.05},
};

TEST(MagneticAlloysP23_HandbookValues, GrainOrientedValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise, the yield strength falls with temperature;
// the permeabilities, stored as the B-H curves, are sampled for their sign.
TEST(MagneticAlloysP23_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  std::map<int, int> ways = MagneticAlloysTest::electricalSteelCurveWays();
  ways[YS] = -1;
  EXPECT_EQ(42, SoldersTest::expectEveryCurveRuns(steels().materials(), steels().size(), ways));
}

}  // namespace
