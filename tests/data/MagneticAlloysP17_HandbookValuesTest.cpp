// Chrome Core 29 and DI-MAX HF-10 of zDefineMagneticAlloysP17 against
// well-established values of 29 % chromium ferritic stainless steel and of
// 0.25 mm non-oriented silicon-aluminium steel, and every curve of the class
// sampled for sign and trend.
#include <gtest/gtest.h>

#include <map>

#include "catalog/DefinePropNames.h"
#include "data/MagneticAlloysTestSupport.h"
#include "data/SoldersTestSupport.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using namespace MagneticAlloysTest::MagneticShorthand;
using P = DefinePropNames;

const HandbookCheck::Family& steels() { return MagneticAlloysTest::handbookRun(17); }

// 29 % Cr ferritic stainless steel: about 7.6 g/cm3 and 9.5e-6 1/K from 20
// to 100 C.  Non-oriented steel with 2.65 % Si and 0.7 % Al in 0.25 mm
// sheet: 7.65 g/cm3, 0.56 uohm-m, about 2.4 W/kg at 1.5 T and 50 Hz, 12 to
// 15 W/kg at 1 T and 400 Hz, near 1.75 T at 10 kA/m.
const std::vector<Case> AGREE = {
    {3108, "Chrome Core 29 Solenoid Quality Stainless", RHO, 0, -1, 293, 7.6, 0.02},
    {3108, "Chrome Core 29 Solenoid Quality Stainless", MTE, 0, -1, 373.15, 9.5e-6, 0.1},
    {10263, "DI-MAX HF-10 electrical steel", RHO, 0, -1, 293.15, 7.65, 0.01},
    {10263, "DI-MAX HF-10 electrical steel", RES, 0, -1, 293.15, 5.6e-7, 0.05},
    {10263, "DI-MAX HF-10 electrical steel", BH, 0, 0, 9540, 1.75, 0.03},
    {10263, "DI-MAX HF-10 electrical steel", BH, 1, 0, 10000, 1.75, 0.03},
    {10263, "DI-MAX HF-10 electrical steel", LOSS, 0, 0, 1.5, 2.4, 0.1},
    {10263, "DI-MAX HF-10 electrical steel", LOSS, 0, 4, 1.0, 13.5, 0.15},
    {10263, "DI-MAX HF-10 electrical steel", LOSS, 1, 4, 1.0, 12.5, 0.15},
};

TEST(MagneticAlloysP17_HandbookValues, StainlessAndElectricalSteelValuesAgree) {
  EXPECT_EQ(9, SoldersTest::expectAllAgree(steels(), AGREE));
}

// Every curve is sampled: the magnetisation curves, their H-B curves, core
// loss, exciting power and the expansion rise; density falls; the
// permeabilities, stored as their B-H curves, and the stainless steel's
// coefficient, whose quoted cubic levels off near 650 K, are sampled for
// their sign.
TEST(MagneticAlloysP17_HandbookValues, EveryCurveRunsTheRightWayAndStaysPositive) {
  const std::map<int, int> direction = {
      {BH, 1},  {HB, 1},  {MU, 0},  {MUR, 0}, {LOSS, 1}, {P::MAGNETIC_EXCITING_POWER, 1},
      {DLL, 1}, {CTE, 1}, {MTE, 1}, {RHO, -1}};
  EXPECT_EQ(56,
            SoldersTest::expectEveryCurveRuns(steels().materials(), steels().size(), direction, {{3108, {{CTE, 0}}}}));
}

}  // namespace
