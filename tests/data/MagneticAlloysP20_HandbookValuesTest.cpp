// DI-MAX M-10X of zDefineMagneticAlloysP20 against well-established values
// of 0.35 mm high-silicon non-oriented steel, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steel() { return MagneticAlloysTest::handbookRun(20); }

// Non-oriented steel with about 3.85 % Si + Al in 0.35 mm sheet (an M-15
// class grade): 7.6 g/cm3, 0.54 uohm-m, about 2.2 W/kg at 1.5 T and 50 Hz,
// 15 to 20 W/kg at 1 T and 400 Hz, near 1.8 T at 12.5 kA/m.
const std::vector<Case> AGREE = {
    {10266, "DI-MAX M-10X electrical steel", RHO, 0, -1, 293.15, 7.6, 0.01},
    {10266, "DI-MAX M-10X electrical steel", RES, 0, -1, 293.15, 5.4e-7, 0.1},
    {10266, "DI-MAX M-10X electrical steel", BH, 0, 0, 12508, 1.8, 0.03},
    {10266, "DI-MAX M-10X electrical steel", BH, 0, 1, 12508, 1.84, 0.03},
    {10266, "DI-MAX M-10X electrical steel", LOSS, 0, 0, 1.5, 2.2, 0.1},
    {10266, "DI-MAX M-10X electrical steel", LOSS, 0, 4, 1.0, 17.5, 0.2},
};

TEST(MagneticAlloysP20_HandbookValues, ElectricalSteelValuesAgree) {
  EXPECT_EQ(6, SoldersTest::expectAllAgree(steel(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise; the permeabilities, stored as the B-H
// curves, are sampled for their sign.
TEST(MagneticAlloysP20_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(26, SoldersTest::expectEveryCurveRuns(steel().materials(), steel().size(),
                                                  MagneticAlloysTest::electricalSteelCurveWays()));
}

}  // namespace
