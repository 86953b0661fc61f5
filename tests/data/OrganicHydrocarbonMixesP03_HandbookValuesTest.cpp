// zDefineOrganicHydrocarbonMixesP03 against well-established values: the
// 40 and 60 mol % cyclohexane/n-octane liquids' density (ideal mixing of
// the pure liquids' volumes) at 293 K and 348 K, compressed (the Tait
// form), their viscosity (ln(viscosity) mixed by mole fraction) at 298 K and
// 348 K; and the supplied isobars of sound sign and trend.
#include <gtest/gtest.h>

#include "data/OrganicHydrocarbonMixesP00_Support.h"

namespace {

using HandbookCheck::Case;
using namespace HandbookCheck::Shorthand;
using OrganicHydrocarbonMixesTest::Isobars::handbook;
constexpr int VIS = DefinePropNames::VISCOSITY;

constexpr const char* CO40 = "40 CC(C6H12)CC - 60 CC(C8H18)CC (mol %) (cyclohexane/n-octane)";
constexpr const char* CO60 = "60 CC(C6H12)CC - 40 CC(C8H18)CC (mol %) (cyclohexane/n-octane)";

const Case CASES[] = {
    // Cyclohexane 0.7786 and n-octane 0.7025 g/cm^3 at 293 K, 0.7250 and
    // 0.6590 at 348 K, by weight fraction (32.94 and 52.50 wt %
    // cyclohexane).
    {17146, CO40, RHO, 1, 0, 293.15, 1 / (0.3294 / 0.7786 + 0.6706 / 0.7025), 0.004},
    {17146, CO40, RHO, 1, 0, 348.15, 1 / (0.3294 / 0.7250 + 0.6706 / 0.6590), 0.004},
    {17147, CO60, RHO, 1, 0, 293.15, 1 / (0.525 / 0.7786 + 0.475 / 0.7025), 0.004},
    {17147, CO60, RHO, 1, 0, 348.15, 1 / (0.525 / 0.7250 + 0.475 / 0.6590), 0.004},
    // Compressed at 293 K by 10.9 % at 160 MPa and 5.7 % at 60 MPa (Tait,
    // C 0.0894, B about 80 MPa).
    {17146, CO40, RHO, 1, 11, 293.15, 1.109 * 0.7244, 0.01},
    {17147, CO60, RHO, 1, 6, 293.15, 1.057 * 0.7386, 0.01},
    // The mean linear expansion from 293 K to 348 K, a third of the volume
    // expansion those densities give: 4.05e-4/K and 4.13e-4/K.
    {17146, CO40, MTE, 1, 0, 348.15, 4.05e-4, 0.05},
    {17147, CO60, MTE, 1, 0, 348.15, 4.13e-4, 0.05},
    // Cyclohexane 0.894 and n-octane 0.508 mPa-s at 298 K, 0.447 and 0.302
    // at 348 K, ln(viscosity) mixed by mole fraction: the measured
    // mixtures lie 5 % to 11 % below it, the negative excess viscosity of
    // cyclohexane with the n-alkanes.
    {17146, CO40, VIS, 1, 0, 298.15, 6.368e-4, 0.1},
    {17146, CO40, VIS, 1, 0, 348.15, 3.533e-4, 0.07},
    {17147, CO60, VIS, 1, 0, 298.15, 7.131e-4, 0.12},
    {17147, CO60, VIS, 1, 0, 348.15, 3.80e-4, 0.1},
};

}  // namespace

TEST(OrganicHydrocarbonMixesP03_HandbookValues, RoomAndElevatedTemperatureValuesAgree) {
  EXPECT_EQ(12, handbook().expectAgreeingUnsourced(CASES));
}

// The supplied isobars thin and expand as they warm; no density, mean
// expansion, slope or viscosity goes below zero.
TEST(OrganicHydrocarbonMixesP03_HandbookValues, SuppliedIsobarsRunTheHandbookWay) {
  const std::vector<long> uids = {17146, 17147};
  handbook().expectTrend(RHO, -1, 0, 1e4, {}, uids);
  handbook().expectTrend(DLL, +1, 0, 1e4, {}, uids);
  handbook().expectTrend(VIS, -1, 0, 1e4, {}, uids);
  int supplied = 0;
  handbook().forEachSuppliedCurve({RHO, DLL, MTE, CTE, VIS}, [&](const Material& m, int, int, int, const BlockOfData&) {
    if (m.getUniqueID() == 17146 || m.getUniqueID() == 17147) ++supplied;
  });
  // Each: 10 densities, dL/L, MTE and CTE; 15 and 18 viscosities.
  EXPECT_EQ(2 * 40 + 15 + 18, supplied);
}
