// The optical and binary silica glasses of zDefineGlassesP242 against well-established values of their kinds: a
// borosilicate crown of n_d 1.517, 2.51 g/cm^3 and 7.1E-06/K near room temperature, crowns and barium crowns of
// 2.5 to 3.6 g/cm^3, a dense flint of 3.6 g/cm^3 and an extra dense flint of 4.5 g/cm^3 and 8E-06/K; the expansion of
// a crown at 80 K about half its room-temperature value; every supplied curve sampled for sign and trend.  The
// calorimetry's heat capacity of nearly pure silica lies a quarter above vitreous silica's 0.177 cal/(g-K) at 298 K:
// the journal's own.
#include <gtest/gtest.h>

#include "data/GlassesP007_HandbookSupport.h"

namespace {

using namespace GlassesHandbook;
using namespace HandbookCheck::Shorthand;

const HandbookCheck::Family& glasses() { return glassClass(242); }

// clang-format off
const Case CASES[] = {
    {1442, "Bausch & Lomb borosilicate crown (BSC-2)", NWL, 0, 0, 587.6, 1.5168, 0.001},
    {1442, "Bausch & Lomb borosilicate crown (BSC-2)", RHO, 0, -1, 293, 2.51, 0.015},
    {1442, "Bausch & Lomb borosilicate crown (BSC-2)", CTE, 0, -1, 293, 7.1e-6, 0.05},
    {1440, "Bausch & Lomb crown (C-1)", CTE, 0, -1, 293, 8.0e-6, 0.1},
    {1440, "Bausch & Lomb crown (C-1)", CTE, 0, -1, 80, 3.8e-6, 0.15},
    {1440, "Bausch & Lomb crown (C-1)", RHO, 0, -1, 293, 2.53, 0.02},
    {1446, "Bausch & Lomb dense flint (DF-2)", RHO, 0, -1, 293, 3.61, 0.02},
    {1447, "Bausch & Lomb extra dense flint (EDF-3)", RHO, 0, -1, 293, 4.46, 0.02},
    {1447, "Bausch & Lomb extra dense flint (EDF-3)", CTE, 0, -1, 293, 8.1e-6, 0.08},
    {1447, "Bausch & Lomb extra dense flint (EDF-3)", NWL, 0, 0, 587.6, 1.72, 0.002},
    {1444, "Bausch & Lomb dense barium crown (DBC-1)", RHO, 0, -1, 293, 3.58, 0.02},
    {1454, "99.36 CC(SiO2)CC - 0.64 CC(B2O3)CC (mol %)", CP, 0, -1, 298, 0.177, 0.05, Q},
};
// clang-format on

}  // namespace

TEST(GlassesP242_HandbookValues, RoomAndLowTemperatureValuesAgree) { expectCases(glasses(), CASES, 11); }

TEST(GlassesP242_HandbookValues, TheSourcesOwnValues) { expectSources(glasses(), CASES); }

TEST(GlassesP242_HandbookValues, SuppliedCurvesArePositive) {
  glasses().expectNonNegative({RHO, MTE, CTE, CP, DefinePropNames::HEAT_CAPACITY, NWL, TR});
}

TEST(GlassesP242_HandbookValues, SuppliedCurvesRunTheRightWay) {
  glasses().expectTrend(RHO, -1, 0.0, 1e9);
  glasses().expectTrend(DLL, 1, 0.0, 1e9);
  glasses().expectTrend(CTE, 1, 0.0, 1e9);
  glasses().expectTrend(NWL, -1, 0.0, 1e9);
  glasses().expectTrend(CP, 1, 0.0, 1e9);
  glasses().expectTrend(DefinePropNames::HEAT_CAPACITY, 1, 0.0, 1e9);
  glasses().expectTrend(TR, 1, 0.0, 600);
}
