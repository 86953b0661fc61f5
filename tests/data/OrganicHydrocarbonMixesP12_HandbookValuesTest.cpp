// The mixtures of zDefineOrganicHydrocarbonMixesP12 against the values the
// usual mixing rules give from the handbook values of their pure liquids:
// the n-heptane mixtures' conductivity, the n-heptane/n-undecane
// mixtures' density, expansion and viscosity, the n-hexane/n-hexadecane
// mixture's density, expansion and viscosity at room and elevated
// temperature; and the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP10_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Line10::expectSuppliedOfSign;
using OrganicHydrocarbonMixesTest::Line10::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* U75 = "75 CC(C7H16)CC - 25 CC(C11H24)CC (wt %) (n-heptane/n-undecane)";
constexpr const char* U70 = "70 CC(C7H16)CC - 30 CC(C11H24)CC (wt %) (n-heptane/n-undecane)";
constexpr const char* U50 = "50 CC(C7H16)CC - 50 CC(C11H24)CC (wt %) (n-heptane/n-undecane)";
constexpr const char* U40 = "40 CC(C7H16)CC - 60 CC(C11H24)CC (wt %) (n-heptane/n-undecane)";
constexpr const char* U25 = "25 CC(C7H16)CC - 75 CC(C11H24)CC (wt %) (n-heptane/n-undecane)";
constexpr const char* H75 = "75 CC(C7H16)CC - 25 CC(C16H34)CC (wt %) (n-heptane/n-hexadecane)";
constexpr const char* H50 = "50 CC(C7H16)CC - 50 CC(C16H34)CC (wt %) (n-heptane/n-hexadecane)";
constexpr const char* H25 = "25 CC(C7H16)CC - 75 CC(C16H34)CC (wt %) (n-heptane/n-hexadecane)";
constexpr const char* X20 = "20 CC(C6H14)CC - 80 CC(C16H34)CC (mol %) (n-hexane/n-hexadecane)";

const Case CASES[] = {
    // Conductivity at 293 K by mass fractions, with Filippov's correction:
    // n-heptane 0.1245 W/(m-K), n-undecane 0.1405, n-hexadecane 0.1465.
    {17012, U75, K, 1, -1, 293, 1.27e-3, 0.05},
    {17013, U50, K, 1, -1, 293, 1.30e-3, 0.05},
    {17014, U25, K, 1, -1, 293, 1.35e-3, 0.05},
    {17018, H75, K, 1, -1, 293, 1.27e-3, 0.05},
    {17019, H50, K, 1, -1, 293, 1.32e-3, 0.05},
    {17020, H25, K, 1, -1, 293, 1.39e-3, 0.05},
    // The same at 343 K: n-heptane 0.110, n-undecane 0.129, n-hexadecane
    // 0.136 W/(m-K).
    {17012, U75, K, 1, -1, 343.16, 1.13e-3, 0.06},
    {17019, H50, K, 1, -1, 343.16, 1.20e-3, 0.06},
    // n-Heptane (0.6838 g/cm^3 at 293 K, 0.658 at 323 K) and n-undecane
    // (0.7402, 0.718) mixed at their volumes: 0.7001 and 0.675 (70/30),
    // 0.7161 and 0.693 (40/60).
    {17168, U70, RHO, 1, 0, 293, 0.7001, 0.01},
    {17168, U70, RHO, 1, 0, 323.16, 0.675, 0.01},
    {17167, U40, RHO, 1, 0, 293, 0.7161, 0.01},
    {17167, U40, RHO, 1, 0, 323.16, 0.693, 0.01},
    // Volume expansion 1.24e-3 /K of n-heptane and 0.98e-3 /K of
    // n-undecane: 1.16e-3 (70/30) and 1.08e-3 /K (40/60) mixed.
    {17168, U70, CTE, 1, 0, 293, 1.16e-3 / 3, 0.05},
    {17167, U40, CTE, 1, 0, 293, 1.08e-3 / 3, 0.05},
    // Viscosity, the logarithmic rule on mole fractions: n-heptane 0.41
    // mPa-s at 293 K and 0.30 at 323 K, n-undecane 1.19 and 0.78: 0.55 and
    // 0.39 mPa-s (70/30), 0.74 and 0.52 (40/60).
    {17168, U70, VIS, 1, 0, 293, 0.55e-3, 0.06},
    {17168, U70, VIS, 1, 0, 323.16, 0.39e-3, 0.06},
    {17167, U40, VIS, 1, 0, 293, 0.74e-3, 0.06},
    {17167, U40, VIS, 1, 0, 323.16, 0.52e-3, 0.06},
    // Compressed to 60 MPa at 293 K, n-heptane's 0.727 g/cm^3 and
    // n-undecane's 0.772 mixed: 0.740 and 0.753.
    {17168, U70, RHO, 1, 4, 293, 0.740, 0.01},
    {17167, U40, RHO, 1, 4, 293, 0.753, 0.01},
    // 20 mol % n-hexane (0.6548 g/cm^3 at 298 K, 0.60 at 373 K) and 80 mol %
    // n-hexadecane (0.7699, 0.718): 0.758 and 0.705 g/cm^3; volume
    // expansion 1.01e-3 /K at 348 K (n-hexadecane's 0.96e-3, n-hexane's
    // 1.5e-3).
    {17675, X20, RHO, 1, 0, 298, 0.758, 0.01},
    {17675, X20, RHO, 1, 0, 373.16, 0.705, 0.015},
    {17675, X20, CTE, 1, 0, 348, 1.01e-3 / 3, 0.05},
    // Viscosity: n-hexane 0.31 mPa-s at 293 K and 0.17 at 373 K,
    // n-hexadecane 3.45 and 0.87; the logarithmic rule on mole fractions
    // gives 2.13 and 0.63 mPa-s, on mass fractions 2.80 and 0.76 (mixtures of
    // very unequal chains lie between): the mean of the two logarithms,
    // 2.44 and 0.69.
    {17675, X20, VIS, 1, 0, 293, 2.44e-3, 0.05},
    {17675, X20, VIS, 1, 0, 373.16, 0.69e-3, 0.1},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP12_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(25, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars of the class thin, expand and flow more easily as
// they warm; none goes below zero (dL/L does below its reference
// temperature, 293 K or 348 K, as it must).
TEST(OrganicHydrocarbonMixesP12_HandbookValues, SuppliedCurvesRunTheHandbookWay) {
  const std::vector<long> mine = {17168, 17167, 17675};
  for (int p : {RHO, VIS}) handbook().expectTrend(p, -1, 0, 1e4, {}, mine);
  for (int p : {DLL, CTE, MTE}) handbook().expectTrend(p, +1, 0, 1e4, {}, mine);
  const int supplied = expectSuppliedOfSign(mine, {RHO, DLL, CTE, MTE, VIS});
  // Four isobars of each of four and 13 viscosity ones twice; seven of each
  // of four and 34 viscosity ones of the n-hexane mixture.
  EXPECT_EQ(2 * (4 * 4 + 13) + 4 * 7 + 34, supplied);
}
