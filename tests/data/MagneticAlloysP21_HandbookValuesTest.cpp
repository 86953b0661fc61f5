// DI-MAX M-13 and M-2 LITE CARLITE of zDefineMagneticAlloysP21 against
// well-established values of 0.5 mm M250-50A non-oriented steel and of
// 0.18 mm grain-oriented silicon steel, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(21); }

// M250-50A: 7.6 g/cm3, 0.55 uohm-m, at most 2.5 W/kg at 1.5 T and 50 Hz,
// about 30 W/kg at 1 T and 400 Hz, 1.7 T near 7 kA/m.  0.18 mm grain-
// oriented 3 % silicon steel: 7.65 g/cm3, 0.50 uohm-m, modulus near 125 GPa
// along the rolling direction, about 1.86 T at 800 A/m, 0.85 W/kg at 1.7 T
// and 50 Hz.
const std::vector<Case> AGREE = {
    {10267, "DI-MAX M-13 electrical steel", RHO, 0, -1, 293.15, 7.6, 0.01},
    {10267, "DI-MAX M-13 electrical steel", RES, 0, -1, 293.15, 5.5e-7, 0.05},
    {10267, "DI-MAX M-13 electrical steel", BH, 0, 0, 7300, 1.7, 0.03},
    {10267, "DI-MAX M-13 electrical steel", LOSS, 0, 0, 1.5, 2.3, 0.1},
    {10267, "DI-MAX M-13 electrical steel", LOSS, 0, 3, 1.0, 30, 0.25},
    {10272, "M-2 LITE CARLITE electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10272, "M-2 LITE CARLITE electrical steel", RES, 0, -1, 293.15, 5.0e-7, 0.05},
    {10272, "M-2 LITE CARLITE electrical steel", E, 0, 0, 293.15, 125, 0.05},
    {10272, "M-2 LITE CARLITE electrical steel", BH, 0, 0, 800, 1.86, 0.03},
    {10272, "M-2 LITE CARLITE electrical steel", LOSS, 0, 0, 1.7, 0.85, 0.15},
};

TEST(MagneticAlloysP21_HandbookValues, ElectricalSteelValuesAgree) {
  EXPECT_EQ(10, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise; the permeabilities, stored as the B-H
// curves, are sampled for their sign.
TEST(MagneticAlloysP21_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(52, SoldersTest::expectEveryCurveRuns(steels().materials(), steels().size(),
                                                  MagneticAlloysTest::electricalSteelCurveWays()));
}

}  // namespace
