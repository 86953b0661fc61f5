// The n-hexane and n-hexadecane mixtures of zDefineOrganicHydrocarbonMixesP13
// against the values the usual mixing rules give from the handbook values
// of their pure liquids: density at 298 K and 373 K, expansion at 348 K,
// viscosity at 293 K and 373 K; and the supplied isobars of sound sign and
// trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP10_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign;
using OrganicHydrocarbonMixesTest::Line10::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* X40 = "40 CC(C6H14)CC - 60 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)";
constexpr const char* X60 = "60 CC(C6H14)CC - 40 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)";

const Case CASES[] = {
    // n-Hexane (0.6548 g/cm^3 at 298 K, 0.60 at 373 K under pressure) and
    // n-hexadecane (0.7699, 0.718) mixed at their volumes: 0.7435 and 0.6905
    // g/cm^3 (40/60), 0.7237 and 0.6701 (60/40).
    {17676, X40, RHO, 1, 0, 298, 0.7435, 0.01},
    {17676, X40, RHO, 1, 0, 373.16, 0.6905, 0.015},
    {17677, X60, RHO, 1, 0, 298, 0.7237, 0.01},
    {17677, X60, RHO, 1, 0, 373.16, 0.6701, 0.015},
    // Volume expansion at 348 K: n-hexane 1.6e-3 /K, n-hexadecane 0.96e-3;
    // 1.11e-3 (40/60) and 1.22e-3 /K (60/40) at the volume fractions.
    {17676, X40, CTE, 1, 0, 348, 1.11e-3 / 3, 0.1},
    {17677, X60, CTE, 1, 0, 348, 1.22e-3 / 3, 0.1},
    // Viscosity: n-hexane 0.31 mPa-s at 293 K and 0.17 at 373 K,
    // n-hexadecane 3.45 and 0.87; the mean of the logarithmic rules on mole
    // and on mass fractions: 1.67 and 0.53 mPa-s (40/60), 1.08 and 0.40
    // (60/40).
    {17676, X40, VIS, 1, 0, 293, 1.67e-3, 0.05},
    {17676, X40, VIS, 1, 0, 373.16, 0.53e-3, 0.1},
    {17677, X60, VIS, 1, 0, 293, 1.08e-3, 0.05},
    {17677, X60, VIS, 1, 0, 373.16, 0.40e-3, 0.1},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP13_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(10, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars of both mixtures thin, expand and flow more easily
// as they warm; none goes below zero (dL/L does below 348 K, as it must).
TEST(OrganicHydrocarbonMixesP13_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> mine = {17676, 17677};
  for (int p : {RHO, VIS}) handbook().expectTrend(p, -1, 0, 1e4, {}, mine);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, mine);
  const int supplied = expectSuppliedOfSign(mine, {RHO, DLL, CTE, MTE, VIS});
  // Seven isobars of each of four in both; 34 and 36 viscosity ones.
  EXPECT_EQ(2 * 4 * 7 + 34 + 36, supplied);
}
