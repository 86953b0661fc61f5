// DI-MAX HF-10X of zDefineMagneticAlloysP18 against well-established values
// of 0.25 mm high-silicon non-oriented steel, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;

const HandbookCheck::Family& steel() { return MagneticAlloysTest::handbookRun(18); }

// Non-oriented steel with about 3.3 % Si + Al in 0.25 mm sheet: 7.6 g/cm3,
// 0.60 uohm-m, about 2 W/kg at 1.5 T and 50 Hz, 10 to 13 W/kg at 1 T and
// 400 Hz, near 1.9 T at 24 kA/m.
const std::vector<Case> AGREE = {
    {10264, "DI-MAX HF-10X electrical steel", RHO, 0, -1, 293.15, 7.6, 0.01},
    {10264, "DI-MAX HF-10X electrical steel", RES, 0, -1, 293.15, 6.0e-7, 0.05},
    {10264, "DI-MAX HF-10X electrical steel", BH, 0, 0, 24200, 1.9, 0.03},
    {10264, "DI-MAX HF-10X electrical steel", LOSS, 0, 0, 1.5, 2.0, 0.1},
    {10264, "DI-MAX HF-10X electrical steel", LOSS, 0, 4, 1.0, 11.0, 0.15},
};

TEST(MagneticAlloysP18_HandbookValues, ElectricalSteelValuesAgree) {
  EXPECT_EQ(5, SoldersTest::expectAllAgree(steel(), AGREE));
}

// Every curve is sampled: the magnetisation curve, the H-B curve, core loss
// and exciting power rise; the permeabilities, stored as the B-H curve, are
// sampled for their sign.
TEST(MagneticAlloysP18_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  EXPECT_EQ(22, SoldersTest::expectEveryCurveRuns(steel().materials(), steel().size(),
                                                  MagneticAlloysTest::electricalSteelCurveWays()));
}

}  // namespace
