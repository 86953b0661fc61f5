// DI-MAX HF-12 of zDefineMagneticAlloysP19 against well-established values
// of 0.3 mm high-silicon non-oriented steel, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steel() { return MagneticAlloysTest::handbookRun(19); }

// Non-oriented steel with about 3.9 % Si + Al in 0.3 mm sheet: 7.65 g/cm3,
// 0.56 uohm-m, about 2.1 W/kg at 1.5 T and 50 Hz, 13 to 17 W/kg at 1 T and
// 400 Hz, near 1.7 T at 7 kA/m.
const std::vector<Case> AGREE = {
    {10265, "DI-MAX HF-12 electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10265, "DI-MAX HF-12 electrical steel", RES, 0, -1, 293.15, 5.6e-7, 0.1},
    {10265, "DI-MAX HF-12 electrical steel", BH, 0, 0, 7040, 1.7, 0.03},
    {10265, "DI-MAX HF-12 electrical steel", BH, 1, 0, 6980, 1.7, 0.03},
    {10265, "DI-MAX HF-12 electrical steel", LOSS, 0, 0, 1.5, 2.1, 0.1},
    {10265, "DI-MAX HF-12 electrical steel", LOSS, 0, 5, 1.0, 15.0, 0.2},
};

TEST(MagneticAlloysP19_HandbookValues, ElectricalSteelValuesAgree) {
  EXPECT_EQ(6, SoldersTest::expectAllAgree(steel(), AGREE));
}

// Every curve is sampled: the magnetisation curves, the H-B curves, core
// loss and exciting power rise; the permeabilities, stored as the B-H
// curves, are sampled for their sign.
TEST(MagneticAlloysP19_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(56, SoldersTest::expectEveryCurveRuns(steel().materials(), steel().size(),
                                                  MagneticAlloysTest::electricalSteelCurveWays()));
}

}  // namespace
