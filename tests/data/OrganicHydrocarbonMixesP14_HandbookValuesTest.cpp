// The mixtures of zDefineOrganicHydrocarbonMixesP14 against the values the
// usual mixing rules give from the handbook values of their pure liquids:
// the n-hexane/n-hexadecane mixture's density and viscosity at room and
// elevated temperature, the n-octane/n-tetradecane mixtures' density,
// expansion and viscosity near room temperature; and the supplied isobars
// of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP10_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign;
using OrganicHydrocarbonMixesTest::Line10::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr long X80 = 17678;
constexpr const char* N80 = "80 CC(C6H14)CC - 20 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)";
constexpr const char* O85 = "85 CC(C8H18)CC - 15 CC(C14H30)CC (mol %) (n-octane/n-tetradecane)";
constexpr const char* O50 = "50 CC(C8H18)CC - 50 CC(C14H30)CC (mol %) (n-octane/n-tetradecane)";
constexpr const char* O15 = "15 CC(C8H18)CC - 85 CC(C14H30)CC (mol %) (n-octane/n-tetradecane)";

const Case CASES[] = {
    // n-Hexane (0.6548 g/cm^3 at 298 K, 0.60 at 373 K under pressure) and
    // n-hexadecane (0.7699, 0.718) at their volumes: 0.6961 and 0.6418.
    {X80, N80, RHO, 1, 0, 298, 0.6961, 0.01},
    {X80, N80, RHO, 1, 0, 373.16, 0.6418, 0.02},
    // Viscosity: n-hexane 0.31 mPa-s at 293 K and 0.17 at 373 K,
    // n-hexadecane 3.45 and 0.87; the mean of the logarithmic rules on mole
    // and on mass fractions: 0.636 and 0.277 mPa-s.
    {X80, N80, VIS, 1, 0, 293, 0.636e-3, 0.05},
    {X80, N80, VIS, 1, 0, 373.16, 0.277e-3, 0.05},
    // n-Octane (0.7025 g/cm^3 at 293 K) and n-tetradecane (0.7628) at their
    // volumes: 0.7158 (85/15), 0.7396 (50/50) and 0.7568 (15/85); volume
    // expansion 1.14e-3 and 0.88e-3 /K, 0.98e-3 mixed at 50/50.
    {17072, O85, RHO, 1, -1, 293, 0.7158, 0.01},
    {17074, O50, RHO, 1, -1, 293, 0.7396, 0.01},
    {17076, O15, RHO, 1, -1, 293, 0.7568, 0.01},
    {17074, O50, CTE, 1, -1, 293, 0.98e-3 / 3, 0.08},
    // Viscosity at 303 K: n-octane 0.483 mPa-s, n-tetradecane 1.90; the
    // mean of the logarithmic rules: 0.625, 1.050 and 1.610 mPa-s.
    {17072, O85, VIS, 1, -1, 303, 0.625e-3, 0.05},
    {17074, O50, VIS, 1, -1, 303, 1.050e-3, 0.05},
    {17076, O15, VIS, 1, -1, 303, 1.610e-3, 0.05},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP14_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(11, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars of the n-hexane/n-hexadecane mixture thin, expand
// and flow more easily as they warm; none goes below zero (dL/L does below
// 348 K, as it must).  The n-octane/n-tetradecane sets are all quoted.
TEST(OrganicHydrocarbonMixesP14_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> mine = {X80};
  for (int p : {RHO, VIS}) handbook().expectTrend(p, -1, 0, 1e4, {}, mine);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, mine);
  // Eight isobars of each of four, 48 viscosity ones.
  EXPECT_EQ(4 * 8 + 48, expectSuppliedOfSign(mine, {RHO, DLL, CTE, MTE, VIS}));
  EXPECT_EQ(0, expectSuppliedOfSign({17072, 17073, 17074, 17075, 17076}, {RHO, DLL, CTE, MTE, VIS}));
}
