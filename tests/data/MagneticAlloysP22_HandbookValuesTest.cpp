// The LITE CARLITE and CARLITE grades of zDefineMagneticAlloysP22 against
// well-established values of 0.23 and 0.27 mm grain-oriented silicon steel,
// and every curve of the class sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(22); }

// Grain-oriented 3 % silicon steel: 7.65 g/cm3, about 0.5 uohm-m, 1.85 T
// at 800 A/m (B8) and 1.95 T near 8 kA/m; 0.23 mm strip near 1.0 W/kg at
// 1.7 T and 50 Hz, 0.27 mm 1.1 W/kg, and 1.3 times as much at 60 Hz.
const std::vector<Case> AGREE = {
    {10273, "M-3X LITE CARLITE electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10273, "M-3X LITE CARLITE electrical steel", BH, 0, 0, 800, 1.85, 0.03},
    {10273, "M-3X LITE CARLITE electrical steel", LOSS, 0, 0, 1.7, 0.97, 0.1},
    {10274, "M-3 LITE CARLITE electrical steel", BH, 0, 0, 800, 1.85, 0.03},
    {10274, "M-3 LITE CARLITE electrical steel", LOSS, 0, 1, 1.7, 1.33, 0.1},
    {10268, "M-3 CARLITE electrical steel", RES, 0, -1, 293.15, 5.0e-7, 0.06},
    {10268, "M-3 CARLITE electrical steel", BH, 0, 0, 7900, 1.95, 0.02},
    {10268, "M-3 CARLITE electrical steel", LOSS, 1, 0, 1.7, 1.0, 0.05},
    {10269, "M-4 CARLITE electrical steel", BH, 0, 0, 800, 1.84, 0.03},
    {10269, "M-4 CARLITE electrical steel", LOSS, 1, 2, 1.7, 1.15, 0.1},
};

TEST(MagneticAlloysP22_HandbookValues, GrainOrientedValuesAgree) {
  EXPECT_EQ(10, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise; the permeabilities, stored as the B-H
// curves, are sampled for their sign.
TEST(MagneticAlloysP22_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(48, SoldersTest::expectEveryCurveRuns(steels().materials(), steels().size(),
                                                  MagneticAlloysTest::electricalSteelCurveWays()));
}

}  // namespace
