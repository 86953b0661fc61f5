// The Mill-Anneal grades and TRAN-COR H-0 of zDefineMagneticAlloysP24
// against well-established values of 0.23 to 0.35 mm grain-oriented silicon
// steel, and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(24); }

// Grain-oriented 3 % silicon steel: 7.65 g/cm3, about 0.5 uohm-m, 1.84 T at
// 800 A/m, 1.9 T and more for domain-refined Hi-B strip; 0.23 mm strip near
// 1.0 W/kg at 1.7 T and 50 Hz, 0.35 mm 1.3 W/kg, domain-refined 0.23 mm
// strip 0.8 W/kg (M080-23P5: at most 0.80).
const std::vector<Case> AGREE = {
    {10276, "M-3 Mill-Anneal GOES electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10276, "M-3 Mill-Anneal GOES electrical steel", BH, 0, 0, 800, 1.85, 0.03},
    {10276, "M-3 Mill-Anneal GOES electrical steel", LOSS, 0, 0, 1.7, 1.0, 0.1},
    {10277, "M-4 Mill-Anneal GOES electrical steel", LOSS, 0, 0, 1.7, 1.08, 0.1},
    {10279, "M-6 Mill-Anneal GOES electrical steel", RES, 0, -1, 293.15, 5.0e-7, 0.06},
    {10279, "M-6 Mill-Anneal GOES electrical steel", LOSS, 0, 0, 1.7, 1.3, 0.1},
    {10280, "TRAN-COR H-0 CARLITE DR electrical steel", BH, 0, 0, 800, 1.9, 0.03},
    {10280, "TRAN-COR H-0 CARLITE DR electrical steel", LOSS, 0, 0, 1.7, 0.78, 0.1},
};

TEST(MagneticAlloysP24_HandbookValues, GrainOrientedValuesAgree) {
  EXPECT_EQ(8, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise, the yield strength falls with temperature;
// the permeabilities, stored as the B-H curves, are sampled for their sign.
TEST(MagneticAlloysP24_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  std::map<int, int> ways = MagneticAlloysTest::electricalSteelCurveWays();
  ways[YS] = -1;
  EXPECT_EQ(48, SoldersTest::expectEveryCurveRuns(steels().materials(), steels().size(), ways));
}

}  // namespace
