// The titania-silica and calcium aluminate glasses of zDefineGlassesP244 against well-established values of their
// kinds: titania-silica of 1.8 mol % TiO2 expanding about 0.3E-06/K near room temperature, less than vitreous silica's
// 0.5E-06/K, and of 10 mol % about -0.5E-06/K; calcium aluminate glasses transmitting about 0.885 of the light at 2 um
// through 2 mm (their reflection losses alone); every supplied curve sampled for sign and trend.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(244); }

// clang-format off
const Case CASES[] = {
    {1471, "CC(98.2 SiO2 - 1.8 TiO2)CC (mol %)", CTE, 0, -1, 293, 3.0e-7, 0.15},
    {1471, "CC(98.2 SiO2 - 1.8 TiO2)CC (mol %)", CTE, 0, -1, 573, 5.0e-7, 0.3},
    {1478, "CC(90 SiO2 - 10 TiO2)CC (mol %)", CTE, 0, -1, 293, -4.9e-7, 0.15},
    {18523, "41.2 CC(Al2O3)CC - 52 CaO - 6.8 CC(SiO2)CC (wt %)", TR, 0, 0, 2000, 0.885, 0.03},
    {18543, "39.2 CC(Al2O3)CC - 49.5 CaO - 11.3 CC(GeO2)CC (wt %)", TR, 0, 0, 2000, 0.885, 0.03},
};
// clang-format on

}  // namespace

TEST(GlassesP244_HandbookValues, RoomTemperatureValuesAgree) { expectCases(glasses(), CASES, 5); }

TEST(GlassesP244_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({CP, DefinePropNames::HEAT_CAPACITY, TR});
}

TEST(GlassesP244_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(DefinePropNames::HEAT_CAPACITY, 1, 0.0, 1e9);
  // Titania-silica of more titania contracts as it warms near room temperature: only 1.8 mol %'s dL/L rises.
  glasses().expectTrend(DLL, 1, 0.0, 1e9, {}, {1471});
}
